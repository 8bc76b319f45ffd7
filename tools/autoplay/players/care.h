#pragma once

#include "activities/toolkit/care_scene.h"
#include "autoplay/child.h"

/// Plays any scene that is made of the toolkit's gestures.
namespace autoplay {

/// Longer than this, a rub outlasts a small child's patience.
inline constexpr Seconds LongestRub = 40;

/// Waits for the next step. Returns false if the scene ends first: by showing Next, or by being replaced.
bool waitForStep(Rig& rig);
/// Presses where the hint hand points, or on the first thing awaited if there is no hand.
void beginGesture(Child& child);
/// Carries the drag or rub that is under way to its end, and lifts the finger.
void finishGesture(Child& child);
/// Both, with the child's habits.
void playStep(Child& child);
/// Plays until that step waits.
void playUpTo(Child& child, StepNumber step);

void playCareScene(Child& child);

/// Throws Stuck.
[[noreturn]] void giveUp(const Rig& rig, int step, const std::string& why);

/// The running care scene's.
const StepMachine& stepsOf(const Rig& rig);
/// Where the finger must be for the tool in hand to work.
Vec2 aimOf(const Rig& rig, const Gesture& gesture);

}  // namespace autoplay
