/*
 * Pauses the stage under a pop-up and swaps the activity's ads for a rectangle banner. Yes opens
 * LevelScreen; No brings the icon ad and top banner back and removes the pop-up; the more-games
 * button leaves it open. Both answers resume the game, and so does the destructor, with pausing_
 * making sure it happens once.
 */
#include "shell/exit_popup_ad_view.h"

#include <utility>

#include "bridges/vandrel.h"
#include "common/globals.h"
#include "engine/button.h"
#include "shell/furniture.h"
#include "shell/level_screen.h"

namespace game {
namespace {

void restoreIconAd() {
    if (!activityMayShowIconAd()) return;
    // Zero or less means that no place is stored. The far-off value that LevelScreen stores passes
    // this test, and the ad is then asked for beyond the screen.
    if (StoreiconadX > 0) {
        showIconAdBelowBanner();
    } else {
        Vandrel::hideIconAd();
    }
}

}  // namespace

void Exit_PopUp_Ad_View::init() {
    pauseGame();
    Vandrel::hideIconAd();
    Vandrel::hideBannerAds();
    Vandrel::showRectangleBanner();
    Vandrel::removeVandrelRewardListener();

    setGlobalZOrder(100);
    add(std::make_unique<Button>("BEM_BG.png", Button::WhenPressed::StaysTheSame), ScreenCentre);
    addSprite("BEM_Text.png", {382.999146, 210});
    addButton("BEM_Yes.png", 135, [this] { Yes_touchEvent(); });
    addButton("BEM_No.png", 633, [this] { No_touchEvent(); });
    addButton("BEM_More-Game.png", 384, More_touchEvent);
    addSprite("BEM_Title.png", {384, 470});
    // Squeezed below a banner, the background leaves a strip of the window bare. A touch there must not reach the
    // scene either.
    listenToTouches({.began = [](const Touch&) { return Claim::Swallow; }});
}

void Exit_PopUp_Ad_View::addButton(const std::string& image, float x, const Closure& action) {
    add(std::make_unique<Button>(image), {x, 80.000183})->on(Button::Event::Began, action);
}

void Exit_PopUp_Ad_View::pauseGame() {
    pausing_ = true;
    // While this is set, coin_panal does not open a second pop-up.
    open_check = 1;
    stage().audio().pauseAll();
    stage().pause();
    stage().input().cancelTouches();
}

void Exit_PopUp_Ad_View::resumeGame() {
    // The flag is cleared as it is read. After Yes or No the destructor's call returns here, so it
    // cannot undo a pause that began later.
    if (!std::exchange(pausing_, false)) return;
    open_check = 0;
    stage().audio().resumeAll();
    stage().resume();
}

void Exit_PopUp_Ad_View::Yes_touchEvent() {
    // Done before resuming, so that the activity's paused effects are not heard again, and before
    // the tap sound, which it would cut off.
    stage().audio().stopAllEffects();
    playSound(Tap_Sound);
    resumeGame();
    Vandrel::showInterstitialAds();
    Vandrel::hideRectangleBanner();
    openScreen<LevelScreen>();
}

void Exit_PopUp_Ad_View::No_touchEvent() {
    resumeGame();
    playSound(Tap_Sound);
    restoreIconAd();
    Vandrel::showBannerAdsTop();
    Vandrel::hideRectangleBanner();
    remove();
}

void Exit_PopUp_Ad_View::More_touchEvent() {
    Vandrel::showMoreApps();
    playSound(Tap_Sound);
}

}  // namespace game
