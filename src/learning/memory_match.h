#pragma once

#include <optional>

#include "activities/toolkit/activity_scene.h"
#include "bridges/view_scale.h"

namespace game::learning {

/// Six pairs of toys hide under twelve boxes, of which the child lifts two at a time.
class MemoryMatch final : public Screen<MemoryMatch, ActivityScene> {
public:
    MemoryMatch() : Screen({.background = "LMM_BG.png"}) {}

    void init();

    /// Whether taps are refused: during the opening, while a turn is being decided, and in the finale.
    [[nodiscard]] bool TouchLock() const { return TouchLock_; }

private:
    struct Slot {
        Vec2 toyPlace, boxPlace;
        Sprite* Toy;
        Sprite* CoverBox;
        /// The same for the two slots whose toys match.
        int pair;
        bool open = false;
    };

    /// A box comes and goes this far above its place, and waits this far to one side.
    static constexpr Vec2 BoxLift{0, 200};
    static constexpr Vec2 ToTheRight{800, 0};
    static constexpr int EffectZ = 15;

    static Action boxWobble(Seconds pauseBefore);
    static Tween toyHop(Seconds duration, Vec2 to);

    // memory_opening.cpp
    void deal();
    void toy_come();
    void dropBoxes();

    // memory_turns.cpp
    void onTouchBegan(const Touch& touch);
    static void lift(Slot& slot, Vec2 wayOut);
    void toy_match(Slot& first, Slot& second);
    void keepPair(const Slot& first, const Slot& second);
    void toy_reset(Slot& first, Slot& second);

    // memory_finale.cpp
    void view_done();
    void dance();
    void takeBow();

    void endHopTune();

    /// In the order in which the toys hop: along the top row, back along the middle one, and along the bottom one.
    std::vector<Slot> slots_;
    /// The slot that this turn has opened so far.
    Slot* firstOfTurn_ = nullptr;
    bool TouchLock_ = true;
    std::optional<MusicBreak> musicBreak_;
};

}  // namespace game::learning
