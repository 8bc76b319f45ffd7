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

/// Picks the baby that is chosen already, after its video if it is locked.
void playCharacterSelection(Child& child) {
    const std::string baby = forBaby("CSS_Char_%d.png");
    child.rig.wait(1);
    if (seen("BCS_CM_Popup_1.png") == nullptr) child.finger.tapImage(baby);
    child.rig.wait(0.4);
    if (seen("BCS_CM_Popup_1.png") != nullptr) {
        child.rig.wait(1);
        child.finger.tapImage("BCS_CM_Popup_1.png");
        child.rig.wait(1);
        child.finger.tapImage(baby);
    }
    child.rig.waitForNextScene();
}

/// Picks the first entry that has not been played.
void playLevelScreen(Child& child) {
    child.rig.wait(3);
    child.finger.tapImage(numbered("BM_LevelScreen_%d.png", nextLevelFor(child)->level));
    child.rig.waitForNextScene();
}

}  // namespace autoplay
