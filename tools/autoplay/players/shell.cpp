/*
 * Gets the child through the shell's screens: the loading screens are waited out, and the main and
 * level screens are left by one tap.
 */
#include "autoplay/players/players.h"
#include "common/names.h"

namespace autoplay {

void waitOut(Child& child) {
    child.rig.waitForNextScene();
}

void playMainScreen(Child& child) {
    child.rig.wait(1);
    child.finger.tapImage("BM_Play_Button.png");
    child.rig.waitForNextScene();
}

void playCharacterSelection(Child& child) {
    child.unlockAndOpen(forBaby("CSS_Char_%d.png"));
}

/// Picks the first entry that has not been played.
void playLevelScreen(Child& child) {
    child.rig.wait(3);
    // Some level must still be unfinished here; playWholeGame() makes sure of that before each
    // screen.
    child.finger.tapImage(numbered("BM_LevelScreen_%d.png", nextLevelFor(child)->level));
    child.rig.waitForNextScene();
}

}  // namespace autoplay
