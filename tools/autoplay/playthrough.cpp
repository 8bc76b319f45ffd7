/*
 * Opens one screen or starts from launch, and plays on, marking each played screen in the child's
 * finished set. In a whole run that set drives the loop, which plays whatever screen is running
 * and stops once no level is left.
 */
#include "autoplay/playthrough.h"

#include "autoplay/players/players.h"
#include "common/globals.h"

namespace autoplay {
namespace {

constexpr Seconds Celebration = 2;

/// Returns whether the screen is still there, showing Next.
bool playRunningScreen(Child& child) {
    const Player& player = playerOf(child.rig.screenName());
    // Has to be made before play(), since it compares with the scene count of this moment.
    const auto left = sceneChange();
    player.play(child);
    child.finished.insert(player.screen);
    if (const auto loops = child.rig.audio().loops(); !loops.empty()) {
        throw Stuck(player.screen + " leaves " + loops.front() + " playing");
    }
    if (left()) return false;
    child.rig.wait(Celebration);
    return true;
}

void playWholeGame(Child& child) {
    constexpr int MostScreens = 100;
    for (int screens = 0; nextLevelFor(child) != nullptr; ++screens) {
        if (screens == MostScreens) throw Stuck(nextLevelFor(child)->screen + " is never reached");
        // A screen that has already gone needs no Next, and after the last level the loop's
        // condition ends the run.
        if (!playRunningScreen(child) || nextLevelFor(child) == nullptr) continue;
        child.finger.tapImage("QZC_Next.png");
        child.rig.waitForNextScene();
    }
}

}  // namespace

void openScreen(Rig& rig, const std::string& screen) {
    if (screen == WholeGame) return;
    const Player& player = playerOf(screen);
    if (player.level > 0) {
        LEVEL_NO = player.level;
    } else if (screen == "LoadingScreen_Complete") {
        LEVEL_NO = SceneTable.begin()->first;
    }
    // Raises the 0 of a fresh rig to 1 and keeps a higher number.
    SubLevelScreen_No = std::max(SubLevelScreen_No, 1);
    rig.open(player.open);
}

void playThrough(Child& child, const std::string& screen) {
    if (screen == WholeGame) {
        playWholeGame(child);
    } else {
        playRunningScreen(child);
    }
    child.rig.journal().record(Journal::Kind::Done);
}

}  // namespace autoplay
