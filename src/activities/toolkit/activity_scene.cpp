/*
 * Sets up what the scenes share and provides the bursts, the praise, the celebration and the way
 * out. A burst plays its chime each time, but a word of praise only when the last one has had its
 * time. Delayed steps go through `after`, which runs them as an action on a node.
 */
#include "activities/toolkit/activity_scene.h"

#include <array>

#include "bridges/vandrel.h"
#include "bridges/view_scale.h"

namespace game {
namespace {

constexpr int PraiseClips = 24;
constexpr Seconds PraiseLength = 1.6;

}  // namespace

ActivityScene::ActivityScene(const Setting& setting) : burstSound_(setting.burstSound) {
    if (!setting.keepsTextures) stage().assets().forgetImages();
    // Set before the panel and the background are made, so that their pictures are already looked
    // up this way.
    stage().assets().searchFirst(forBaby("baby%d"));

    CoinPanal = add(coin_panal::create(), {}, {.z = setting.panelZ});
    if (setting.arrangePanel) setting.arrangePanel(*CoinPanal);
    viewScale(*this);
    Vandrel::removeVandrelRewardListener();

    Background = addSprite(setting.background, ScreenCentre);
    EndParticle = addParticles("View_End.plist", ScreenCentre, {.z = OverlayZ})->setDuration(2)->stop();
    TimerNode = add(std::make_unique<Node>());
}

void ActivityScene::ToolCompleteParticle(Vec2 point, float scale, Seconds delay, const std::string& description) {
    // Stopped, so that nothing shows before the delay is over. The burst is its own timer, so
    // bursts with different delays do not share one.
    Particles* const burst = addParticles(description, point, {.z = OverlayZ, .scale = scale})->stop();
    after(delay, *burst, [this, burst] {
        burst->restart();
        playSound(burstSound_);
        Appriciation_Sound();
    });
}

void ActivityScene::Appriciation_Sound() {
    if (!debounce(*Background, PraiseLength)) return;
    // Counts only words that are played, from 1 to 24 and round again: 23 gives 24, and 24 gives
    // 1.
    PraiseCount = PraiseCount % PraiseClips + 1;
    stage().log().line("game", numbered("Appriciation_Sound-->%d", PraiseCount));
    playSound(numbered("vac_snd_%d.mp3", PraiseCount));
}

void ActivityScene::WrongItemPut_Sound() {
    playSound(stage().random().oneOf(std::array{"Noo.mp3", "Oho.mp3", "no.mp3", "ohono.mp3"}));
}

void ActivityScene::celebrate() {
    EndParticle->restart();
    playSound("HX_Full_Screen.mp3");
    playSound("cheer.mp3");
}

void ActivityScene::ViewComplete() {
    celebrate();
    CoinPanal->Enter_Next_Btn();
}

Closure ActivityScene::thenComplete(Seconds delay) {
    return [=, this] { after(delay, *TimerNode, [this] { ViewComplete(); }); };
}

void ActivityScene::returnTo(SceneFactory menu) {
    // `menu` is captured by value and called only after the 2 s, so the next scene is not built
    // during the celebration.
    after(2, *TimerNode, [menu] {
        stage().audio().stopAllEffects();
        stage().replaceScene(menu());
    });
}

void after(Seconds delay, Node& timer, const Closure& then) {
    timer.run(Sequence(Delay(delay), then));
}

}  // namespace game
