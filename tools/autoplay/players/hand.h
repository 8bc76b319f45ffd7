#pragma once

#include <vector>

#include "autoplay/child.h"

/// Reading a care scene's hint hand, and doing as it does.
namespace autoplay {

const Sprite& handOf(const Rig& rig);

/// Waits until the fingertip is on something that the step awaits, and says where to press it: there, or further in
/// from its edge.
Vec2 waitForPointing(Rig& rig);

/// Where the fingertip is in each frame of one round of a moving hand.
struct HandWay {
    std::vector<Vec2> points;
    /// It goes back and forth, and does not fade out at an end.
    bool toAndFro = false;
};
HandWay watchHand(Rig& rig);

/// Begins the awaited gesture and goes the hand's way, leaving the finger down. Throws Stuck unless that finishes a
/// drag or a rub to and fro, and does some of the work of any other rub.
void followHand(Child& child);

}  // namespace autoplay
