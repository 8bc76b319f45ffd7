#pragma once

#include "autoplay/child.h"

namespace autoplay {

/// Opens the first game that the child has not finished. When there is none, it leaves the hub as it is.
void playLearningHub(Child& child);
/// Remembers only the toys that it has uncovered itself, so it guesses wrong on the way.
void playMemoryMatch(Child& child);

/// Of memory match, numbered from 1 to 12. Toys 1 and 2 are a pair, 3 and 4, and so on.
const Sprite& toy(int number);
/// Whether a box stands over that toy.
bool isCovered(int number);

}  // namespace autoplay
