#pragma once

#include "common/prelude.h"

/// Motions that recur all over the game.
namespace game {

/// 0.6 s of jelly wobble.
Action squashPulse();
/// The idle motion of a button: a squash pulse and a pause, for ever.
Action squashLoop(Seconds pause);
/// The same for one button among several: each call draws pauses of its own, so that they pulse out of step.
Action randomSquashLoop();
/// To `scale` and back, once a second, for ever.
Action pulseLoop(float scale);
/// 0.4 s of swelling and settling.
Action pressFeedback();
/// For the sprite of a baby's closed eyes.
Action blinkLoop();

/// Goes to the parking position at once.
Action Park();

/// Lets something happen at most once in a while: says whether `guard` is idle, and if so makes it busy for that long.
bool debounce(Node& guard, Seconds duration);

}  // namespace game
