/*
 * Builds the shared motions out of engine actions. Random pauses are drawn while an action is
 * being built, so every round of a loop repeats the same ones.
 */
#include "common/motions.h"

namespace game {

Action squashPulse() {
    return Sequence(ScaleTo(0.1, 0.8, 1), ScaleTo(0.1, 1, 0.8), ScaleTo(0.1, 1, 1), ScaleTo(0.1, 1.1, 0.9),
                    ScaleTo(0.1, 0.9, 1), ScaleTo(0.1, 1, 1));
}

Action squashLoop(Seconds pause) {
    return RepeatForever(Sequence(squashPulse(), Delay(pause)));
}

Action randomSquashLoop() {
    const Seconds before = stage().random().whole(1, 3);
    const Seconds after = stage().random().whole(2, 3);
    return RepeatForever(Sequence(Delay(before), squashPulse(), Delay(after)));
}

Action pulseLoop(float scale) {
    return RepeatForever(Sequence(ScaleTo(0.5, scale), ScaleTo(0.5, 1)));
}

Action pressFeedback() {
    return Sequence(BackOut(ScaleTo(0.2, 1.1)), BackOut(ScaleTo(0.2, 1)));
}

Action blinkLoop() {
    // Shows the sprite for 0.7 s, then hides it for 2 s: the last delay and the first of the next
    // round.
    return RepeatForever(Sequence(Delay(1), Show(), Delay(0.7), Hide(), Delay(1)));
}

Action Park() {
    return Place(Parking);
}

// Any other motion of `guard` refuses the call too.
bool debounce(Node& guard, Seconds duration) {
    if (guard.busy()) return false;
    guard.run(Delay(duration));
    return true;
}

}  // namespace game
