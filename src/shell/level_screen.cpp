/*
 * Flies the level buttons in one after another and then lets one be picked. InputLock blocks picks
 * until unlock() runs, and pick() sets it again for the rest of the visit. The chosen number goes
 * into LEVEL_NO, and after the burst Change_Scene switches the ads and opens the level.
 */
#include "shell/level_screen.h"

#include <array>

#include "bridges/vandrel.h"
#include "common/globals.h"
#include "common/motions.h"
#include "common/names.h"
#include "shell/character_selection_screen.h"
#include "shell/main_screen.h"
#include "shell/scene_table.h"

namespace game {
namespace {

struct Entrance {
    Vec2 home;
    Vec2 from;  ///< Where the button starts, seen from its home.
};

constexpr Vec2 Above{0, 1000}, Left{-1000, 0}, Right{1000, 0}, Below{0, -1000};
// The order is the level number: the first entry is level 1 and takes image 1.
constexpr std::array<Entrance, LevelCount> Entrances{{
    {{250, 892}, Above},
    {{518, 892}, Above},
    {{130, 640}, Left},
    {{384, 640}, Left},
    {{635, 640}, Left},
    {{130, 380}, Right},
    {{384, 380}, Right},
    {{635, 380}, Right},
    {{250, 130}, Below},
    {{518, 130}, Below},
}};

constexpr float FarOffScreen = 2000000;

}  // namespace

void LevelScreen::init() {
    clearAdsForMenu();
    Background = addSprite("BM_LevelScreen_BG.png", ScreenCentre);
    Home_Btn = addHomeButton(*this);
    MoreGame_Btn = addMenuMoreGamesButton(*this);
    addLevelButtons();
    // The tenth button waits 0.1 + 9 * 0.2 = 1.9 seconds and lands at 2.1, so by 2.5 all are in
    // place. A longer entrance needs a longer delay here, or the idle loops would start on buttons
    // still in flight.
    Background->run(Sequence(Delay(2.5), [this] { unlock(); }));
    pickBurst_ = PickBurst(*this, "completeParticlesV4.plist", 1.2, 0.8);
    addMenuIconAd(*this, 10);

    listenToTouches(onTouchDown(Claim::Share, [this](const Touch& touch) { onTouchBegan(touch); }));
    listenToBackKey(openScreen<MainScreen>);
}

void LevelScreen::addLevelButtons() {
    for (int level = 1; const auto& [home, from] : Entrances) {
        // At scale 0 the button is invisible until its turn comes.
        Sprite* const button = addSprite(numbered("BM_LevelScreen_%d.png", level), home + from, {.scale = 0});
        button->run(Sequence(Delay(0.1 + (level - 1) * 0.2),
                             Together(JumpTo(0.2, home, 25, 1), RotateBy(0.2, 360), ScaleTo(0.2, 1))));
        levelButtons_.push_back(button);
        ++level;
    }
}

void LevelScreen::unlock() {
    InputLock = false;
    // The argument grows from 0.5 for level 1 to 5 for level 10, so no two buttons get the same
    // loop.
    for (int level = 1; auto* button : levelButtons_) button->run(squashLoop(level++ * 0.5));
}

void LevelScreen::onTouchBegan(const Touch& touch) {
    // Home does not look at InputLock, so it answers even while the buttons are flying in.
    if (pressed(Home_Btn, touch)) {
        playSound("starTouch.mp3");
        Home_Btn->run(Sequence(pressFeedback(), openScreen<CharacterSelectionScreen>));
    }
    if (MoreGame_Btn->isUnder(touch)) openMoreGames(*Background, "starTouch.mp3");
    for (int level = 1; auto* button : levelButtons_) {
        // pick() sets InputLock, which also stops the rest of this loop from picking a second
        // button.
        if (!InputLock && button->isUnder(touch)) pick(level, *button);
        ++level;
    }
}

void LevelScreen::pick(int level, Sprite& button) {
    InputLock = true;
    playSound(Pick_Sound);
    // Stored before the burst, because Change_Scene is static and is handed no level.
    LEVEL_NO = level;
    pickBurst_.press(button, Sequence(Delay(0.6), Change_Scene));
}

void LevelScreen::Change_Scene() {
    StoreiconadX = FarOffScreen;  // Or the exit pop-up would bring this screen's icon ad back inside the activity.
    Vandrel::hideIconAd();
    Vandrel::showBannerAdsTop();
    Vandrel::showInterstitialAds();
    openCurrentLevel();
}

}  // namespace game
