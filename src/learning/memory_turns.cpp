/*
 * Plays the turns. The first tap lifts a box, and the second lifts another and locks touches until
 * toy_match has compared the two. A match leaves both slots open and goes on to the next turn or
 * the finale, while a mismatch closes them again. Timers hold on to slots by reference and
 * iterator, so slots_ must not change size during play.
 */
#include <array>
#include <utility>

#include "learning/memory_match.h"

namespace game::learning {

void MemoryMatch::onTouchBegan(const Touch& touch) {
    if (TouchLock_) return;
    // Against the upright box: the bounds of a wobbling one reach over its neighbour.
    const auto slot = std::ranges::find_if(slots_, [point = fromWorld(touch.point)](const Slot& each) {
        return !each.open && Rect::around(each.boxPlace, each.CoverBox->size()).contains(point);
    });
    if (slot == slots_.end()) return;

    if (firstOfTurn_ == nullptr) {
        lift(*slot, -ToTheRight);
        firstOfTurn_ = &*slot;
    } else {
        lift(*slot, ToTheRight);
        TouchLock_ = true;
        // The two moves in lift take 0.6 s. The exchange empties firstOfTurn_, so the next tap
        // counts as a first one.
        after(0.6, *TimerNode, [this, slot] { toy_match(*std::exchange(firstOfTurn_, nullptr), *slot); });
    }
}

void MemoryMatch::lift(Slot& slot, Vec2 wayOut) {
    slot.open = true;
    playSound("button_quenmaril_2.mp3");
    slot.Toy->run(Sequence(squashPulse(), Delay(0.4), squashPulse()));
    const Vec2 above = slot.boxPlace + BoxLift;
    slot.CoverBox->run(Sequence(MoveTo(0.3, above), MoveTo(0.3, above + wayOut)));
}

void MemoryMatch::toy_match(Slot& first, Slot& second) {
    for (Sprite* box : {first.CoverBox, second.CoverBox}) {
        // The wobble never ends by itself, and toy_reset would otherwise start a second one beside
        // it.
        box->stopActions();
        box->setRotation(0);
    }
    if (first.pair == second.pair) return keepPair(first, second);
    playSound(stage().random().oneOf(std::array{"oooooo.mp3", "try_again.mp3"}));
    after(0.2, *TimerNode, [this, &first, &second] { toy_reset(first, second); });
}

void MemoryMatch::keepPair(const Slot& first, const Slot& second) {
    playSound("match_sound.mp3");
    playSound("particle.mp3");
    for (const Vec2 place : {first.boxPlace, second.boxPlace})
        addParticles("completeParticles.plist", place, {.z = EffectZ})->setDuration(1);
    Appriciation_Sound();

    // Matched slots stay open, so all open means all pairs found, and the lock stays on for the
    // finale.
    if (std::ranges::all_of(slots_, &Slot::open)) {
        after(1, *TimerNode, [this] { view_done(); });
    } else {
        TouchLock_ = false;
    }
}

void MemoryMatch::toy_reset(Slot& first, Slot& second) {
    for (Slot* slot : {&first, &second}) {
        slot->open = false;
        slot->CoverBox->run(Sequence(MoveTo(0.3, slot->boxPlace + BoxLift), MoveTo(0.3, slot->boxPlace)));
        slot->CoverBox->run(boxWobble(stage().random().real(0.5, 1)));
    }
    // The boxes need 0.6 s to land, so the lock outlasts them.
    TimerNode->run(Sequence(Delay(0.5), Play("button_touch_Wood.mp3"), Delay(0.2), [this] { TouchLock_ = false; }));
}

}  // namespace game::learning
