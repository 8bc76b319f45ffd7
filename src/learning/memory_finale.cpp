/*
 * Ends the game in three timed steps: view_done starts the music, dance schedules all of its swaps
 * up front, and takeBow follows the last one. Nothing here clears TouchLock_, which the last match
 * left set.
 */
#include "learning/learning_activity.h"
#include "learning/memory_match.h"

namespace game::learning {

void MemoryMatch::view_done() {
    loopSound("bg_21.mp3");
    after(0.5, *TimerNode, [this] {
        musicBreak_.emplace();
        dance();
    });
}

/// The first toy swaps its way to the end of the path and back again, which leaves every toy where it was.
void MemoryMatch::dance() {
    constexpr Seconds Beat = 0.6;
    std::vector<Sprite*> partners;
    for (std::size_t index = 1; index < slots_.size(); ++index) partners.push_back(slots_[index].Toy);
    for (std::size_t index = slots_.size() - 1; index > 0; --index) partners.push_back(slots_[index].Toy);

    // Starts a beat early so that the first swap falls at 0. Twelve toys give 22 partners, so the
    // last swap starts at 12.6 s and the bow follows at 13.1 s.
    Seconds start = -Beat;
    for (Sprite* partner : partners) {
        start += Beat;
        after(start, *TimerNode, [leader = slots_.front().Toy, partner] {
            leader->run(toyHop(0.4, partner->position()));
            partner->run(toyHop(0.4, leader->position()));
        });
    }
    after(start + 0.5, *TimerNode, [this] { takeBow(); });
}

void MemoryMatch::takeBow() {
    endHopTune();
    addParticles("paperparticle_new.plist", {384, 1024}, {.z = EffectZ})->setDuration(3.5);
    playSound("particle.mp3");
    playSound("cheer.mp3");
    for (const Slot& slot : slots_) slot.Toy->run(RepeatForever(JumpBy(0.5, {}, 15, 1)));
    returnTo(LearningActivity::createScene);
}

}  // namespace game::learning
