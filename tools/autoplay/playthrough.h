#pragma once

#include <string>

#include "autoplay/child.h"

namespace autoplay {

/// In place of a screen's name: from launch through every level entry.
inline constexpr auto WholeGame = "all";

/// Goes straight to the screen with this class name, as if its level had been picked.
void openScreen(Rig& rig, const std::string& screen);

/// Plays that screen, or the whole game, to its end from wherever the game is now. Throws Stuck if it cannot.
void playThrough(Child& child, const std::string& screen);

}  // namespace autoplay
