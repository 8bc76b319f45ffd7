#pragma once

#include <span>

#include "activities/toolkit/nodes.h"

namespace game {

/// A creature's endless lap of a small rectangle, drawn by chance once, which begins and ends at `home`. Creatures with
/// an odd number go round clockwise, the others the opposite way.
Action wanderLoop(int number, Vec2 home);

/// Germs 1, 2, ... (there are six), each blinking and wandering about its home.
Sprites addGerms(Node& parent, std::span<const Vec2> homes, const Look& look = {});

}  // namespace game
