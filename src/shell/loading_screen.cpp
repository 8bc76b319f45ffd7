/*
 * Assembles the splash picture, slides in a bar and counts it from 0 to 100, then opens the main
 * screen. Two timers drive the count: one asks once a second whether an interstitial has loaded,
 * the other adds a percent per tick. When the poll succeeds it stops itself and the ticks speed
 * up, so the bar gets to 100 with or without an ad.
 */
#include "shell/loading_screen.h"

#include "bridges/ad_sponsor.h"
#include "bridges/vandrel.h"
#include "common/globals.h"
#include "shell/furniture.h"
#include "shell/main_screen.h"

namespace game {
namespace {

constexpr Seconds SlowFill = 0.6;  // Per percent, until an interstitial has loaded.
// A whole bar takes 100 * 0.6 = 60 s at the slow rate and 100 * 0.05 = 5 s at this one.
constexpr Seconds FastFill = 0.05;
constexpr Vec2 BarPosition{414, 96};

}  // namespace

void Loading_Screen::init() {
    addBed();
    addStoryWorld();
    addReader();
    addTitle();
    addSpiders();
    addBar();
    starTimer_.every(1.7, [this] { Star_Particle_Method(); });
    listenToTouches(onTouchDown(Claim::Share, [this](const Touch& touch) {
        if (!MoreGame_Btn->isUnder(touch)) return;
        playSound("button_press.mp3");
        Vandrel::showMoreApps();
    }));
}

void Loading_Screen::addBar() {
    const auto start = [this] {
        fillEvery(SlowFill);
        adPoll_.every(1, [this] { AdLoad(); });
    };
    addSprite("Load_progressBar_back.png", {-384, 246})->run(Sequence(BackInOut(MoveTo(0.5, BarPosition)), start));
    Bar = add(std::make_unique<ProgressBar>("Load_progress_bar.png", ProgressBar::Fill::Rightward), BarPosition);
    Number = add(std::make_unique<Label>("0%", percentStyle("arial.ttf", 40, {255, 0, 0}, {{255, 255, 0}, 5})),
                 {397.39, 45}, {.scale = 0});
}

// ProgressCount is left alone, so a change of pace carries on from the percent reached.
void Loading_Screen::fillEvery(Seconds interval) {
    fillTimer_.every(interval, [this] { progress_done(); });
}

void Loading_Screen::AdLoad() {
    if (!Vandrel::isInterstitalADLoaded()) return;
    adPoll_.cancel();
    fillEvery(FastFill);
}

void Loading_Screen::progress_done() {
    ++ProgressCount;
    Bar->setPercent(static_cast<float>(ProgressCount));
    Number->setScale(1);
    Number->setText(std::to_string(ProgressCount));
    if (ProgressCount >= 100) finish();
}

void Loading_Screen::finish() {
    // The poll is still running here if the bar filled before an interstitial had loaded.
    adPoll_.cancel();
    fillTimer_.cancel();
    AdSponsor::AppOpenMethod();

    constexpr auto LaunchedBefore = "FirstTimeRateUs";
    // The run that finds no flag only writes it; a later one finds it and sets RateUsManage, which
    // LoadingScreen_Complete checks before it asks for a rating.
    if (stage().store().boolean(LaunchedBefore)) {
        RateUsManage = true;
    } else {
        stage().store().setBoolean(LaunchedBefore, true);
    }
    openScreen<MainScreen>();
}

}  // namespace game
