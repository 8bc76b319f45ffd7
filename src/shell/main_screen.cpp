/*
 * Puts up the title menu and sorts its touches: Play leads on to the character selection, the
 * other button to more games. The first press on Play sets leaving_, which is not cleared here, so
 * further presses during the burst can't open the next screen twice.
 */
#include "shell/main_screen.h"

#include "common/motions.h"
#include "shell/character_selection_screen.h"

namespace game {

void MainScreen::init() {
    clearAdsForMenu();
    Background = addSprite("BM_BG.png", ScreenCentre);
    MoreGame_Btn = addMenuMoreGamesButton(*this);
    addSprite("BM_Title.png", {384, 820})->run(breatheLoop(1));
    Play_Btn = addSprite("BM_Play_Button.png", {395, -790});
    // Rises from y = -790 to 210, and only then starts its endless squashing.
    Play_Btn->run(Sequence(BackInOut(MoveBy(0.5, {0, 1000})), squashLoop(1)));
    pickBurst_ = PickBurst(*this, "completeParticlesV4.plist", 1, 0.8);
    addSprite("QZM_Main_Screen_Blink.png", {396, 427}, Hidden)->run(blinkLoop());
    addMenuIconAd(*this, 10);

    listenToTouches(onTouchDown(Claim::Swallow, [this](const Touch& touch) { onTouchBegan(touch); }));
    listenToBackKey([] { stage().quit(); });
}

void MainScreen::onTouchBegan(const Touch& touch) {
    if (Play_Btn->isUnder(touch) && !leaving_) play();
    if (MoreGame_Btn->isUnder(touch)) openMoreGames(*Background, "starTouch.mp3");
}

void MainScreen::play() {
    leaving_ = true;
    playSound(Pick_Sound);
    pickBurst_.press(*Play_Btn, openScreen<CharacterSelectionScreen>);
}

}  // namespace game
