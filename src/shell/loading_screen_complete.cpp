/*
 * Shows ads between two activities while a bar fills, then hands over to the activity for
 * LEVEL_NO. One timer carries the whole course: it first waits for the bar to slide in, then ticks
 * every 0.1 s, and at 100 percent is set once more to call Open_Level() half a second later. The
 * rectangle banner put up at the start comes down before the next scene opens.
 */
#include "shell/loading_screen_complete.h"

#include "bridges/ad_sponsor.h"
#include "bridges/vandrel.h"
#include "common/globals.h"
#include "common/motions.h"
#include "common/names.h"
#include "shell/furniture.h"
#include "shell/scene_table.h"

namespace game {
namespace {

/// Right-aligned in three characters, so that the sign stands still.
std::string percentText(float percent) {
    // The number may have three digits at most, or the unsigned subtraction below wraps. 7 becomes
    // two spaces and "7%", 100 becomes "100%" with no padding.
    const std::string digits = std::to_string(static_cast<int>(percent));
    return std::string(3 - digits.size(), ' ') + digits + '%';
}

}  // namespace

void LoadingScreen_Complete::init() {
    Vandrel::hideIconAd();
    Vandrel::hideBannerAds();
    Vandrel::showInterstitialAds();
    Vandrel::showRectangleBanner();
    Vandrel::removeVandrelRewardListener();

    addSprite("BEM_BG.png", ScreenCentre);
    MoreGame_Btn = addSprite("BEM_More-Game.png", {65, 55});
    MoreGame_Btn->run(pulseLoop(0.9));
    addProgress();
    addSprite("BEM_Title.png", {384, 445});
    addIconAd(*this, 10, {687, 91}, {687, 81});

    listenToTouches(onTouchDown(Claim::Swallow, [this](const Touch& touch) { onTouchBegan(touch); }));
    // The frame waits 0.5 s and slides for 0.2 s, so the fill starts just as it arrives.
    timer_.once(0.7, [this] { progressbar_fill_start(); });
}

void LoadingScreen_Complete::addProgress() {
    Sprite* const frame = addSprite("QZLM_Progressbar_1.png", {-500, 170});
    frame->run(Sequence(Delay(0.5), ElasticInOut(MoveTo(0.2, {384, 170}), 0.3)));
    Bar = addBarTo(*frame, "QZLM_Progressbar_2.png", ProgressBar::Fill::Rightward);

    const TextStyle style = percentStyle("Marker Felt.ttf", 37, {249, 245, 54}, {{235, 135, 52}, 4});
    Percent = add(std::make_unique<Label>("0", style), {382, 65}, Hidden);

    Loading = addSprite("QZLM_Loading_01.png", {393, 110}, Hidden);
    // Two actions run side by side: one reveals the sprite once, the other turns its frames
    // forever.
    Loading->run(Sequence(Delay(0.5), Show()));
    Loading->run(RepeatForever(Animate(series("QZLM_Loading_0%d.png", 4), 0.3)));

    // Arrives after 1.3 + 9 = 10.3 s, a little before the hundredth tick at about 0.7 + 10 = 10.7
    // s.
    addSprite("QZLM_Pro_1.png", {185, 225}, Hidden)->run(Sequence(Delay(1.3), Show(), MoveTo(9, {585, 225})));
}

void LoadingScreen_Complete::onTouchBegan(const Touch& touch) {
    if (!MoreGame_Btn->isUnder(touch)) return;
    Vandrel::showMoreApps();
    stage().audio().stopAllEffects();
    playSound("button_tap.mp3");
    MoreGame_Btn->run(Sequence(ScaleTo(0.1, 0.9), ScaleTo(0.1, 1)));
}

void LoadingScreen_Complete::progressbar_fill_start() {
    Percent->show();
    timer_.every(0.1, [this] { progress_done(); });
}

void LoadingScreen_Complete::progress_done() {
    // The condition holds from 51 percent on, so without RateAsked each later tick would ask
    // again.
    if (Bar->percent() > 50 && RateUsManage && !RateAsked) {
        RateAsked = true;
        AdSponsor::RateGame();
    }
    if (Bar->percent() < 100) {
        Bar->addPercent(1);
        Percent->setText(percentText(Bar->percent()));
    } else {
        Percent->hide();
        Loading->hide();
        timer_.once(0.5, Open_Level);
    }
}

void LoadingScreen_Complete::Open_Level() {
    // With no level chosen, this screen and its rectangle banner simply stay.
    if (LEVEL_NO == 0) return;
    Vandrel::hideRectangleBanner();
    Vandrel::showBannerAdsTop();
    Vandrel::removeVandrelRewardListener();
    openCurrentLevel();
}

}  // namespace game
