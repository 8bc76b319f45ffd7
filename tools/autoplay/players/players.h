#pragma once

#include <string>
#include <vector>

#include "autoplay/child.h"
#include "shell/scene_table.h"

namespace autoplay {

/// How to open a screen and how to play it.
struct Player {
    std::string screen;
    SceneFactory open;
    /// Plays from whatever state the screen is in, until it shows Next for good or another takes its place.
    void (*play)(Child&);
    /// The level entry that the screen belongs to; 0 for the shell's own.
    int level = 0;
};

/// The shell's screens, then the activities' in the order of their level entries.
const std::vector<Player>& players();
/// Throws std::invalid_argument if there is none.
const Player& playerOf(const std::string& screen);
/// The first screen of an activity that the child has not finished; null when there is none.
const Player* nextLevelFor(const Child& child);

void waitOut(Child& child);
void playMainScreen(Child& child);
void playCharacterSelection(Child& child);
void playLevelScreen(Child& child);
void playPageSelection(Child& child);
void playPainting(Child& child);
void playDressup(Child& child);

}  // namespace autoplay
