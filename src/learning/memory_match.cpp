#include "learning/memory_match.h"

namespace game::learning {

void MemoryMatch::init() {
    stage().audio().stopAllEffects();
    deal();
    after(0.1, *TimerNode, [this] { toy_come(); });
    dropBoxes();
    listenToTouches(onTouchDown(Claim::Swallow, [this](const Touch& touch) { onTouchBegan(touch); }));
}

/// Each box has a pause of its own, so they drift out of step.
Action MemoryMatch::boxWobble(Seconds pauseBefore) {
    return RepeatForever(Sequence(Delay(pauseBefore), RotateTo(0.2, 4), RotateTo(0.2, -4), RotateTo(0.2, 0),
                                  Delay(stage().random().real(1, 2))));
}

Tween MemoryMatch::toyHop(Seconds duration, Vec2 to) {
    return JumpTo(duration, to, 80, 1);
}

void MemoryMatch::endHopTune() {
    stage().audio().stopAllEffects();
    musicBreak_.reset();
}

}  // namespace game::learning
