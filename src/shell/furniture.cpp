/*
 * Builds the buttons, motions, sparkles and ad frames that several screens share, and places the
 * host's icon ad. What has no place yet waits at Parking. The ad's centre lives in the globals
 * StoreiconadX and StoreiconadY, which must be set before showIconAdBelowBanner reads them.
 */
#include "shell/furniture.h"

#include "bridges/vandrel.h"
#include "common/globals.h"
#include "common/motions.h"

namespace game {
namespace {

constexpr float IconAdSide = 100;
// A banner of 20 pixels or less counts as none.
constexpr int LowestBannerPixels = 21;

}  // namespace

void clearAdsForMenu() {
    Vandrel::hideBannerAds();
    Vandrel::removeVandrelRewardListener();
}

Sprite* addMenuMoreGamesButton(Node& screen) {
    Sprite* const button = screen.addSprite("BEM_More-Game.png", {710, 965});
    button->run(squashLoop(1));
    return button;
}

Sprite* addHomeButton(Node& screen) {
    return screen.addSprite("QZM_Home_Button.png", {710, 870});
}

Sprite* addNextButton(Node& screen) {
    Sprite* const button = screen.addSprite("QZC_Next.png", Parking);
    button->run(pulseLoop(1.1));
    return button;
}

void openMoreGames(Node& guard, const std::string& sound) {
    // Checked before the sound, so a tap that is turned away is silent as well.
    if (!debounce(guard, 1)) return;
    playSound(sound);
    Vandrel::showMoreApps();
}

Action breatheLoop(Seconds eachWay) {
    // A jump by nothing with height -10 sinks and returns to its start, so the title does not
    // drift as the loop repeats. With eachWay 2, a round takes 4 seconds and dips twice.
    const Tween dip = JumpBy(eachWay, {}, -10, 1);
    return RepeatForever(Sequence(Together(ScaleTo(eachWay, 0.9), dip), Together(ScaleTo(eachWay, 1), dip)));
}

// Stopped and parked at once, so that nothing sparkles until playOver moves it and restarts it.
PickBurst::PickBurst(Node& screen, const std::string& description, float scale, Seconds duration)
    : particles_(screen.addParticles(description, Parking, {.z = 40, .scale = scale})->setDuration(duration)->stop()) {}

void PickBurst::playOver(const Node& button) const {
    // The position is copied as it is, so the button must be a direct child of the screen that
    // holds the particles.
    particles_->setPosition(button.position());
    particles_->restart();
}

void PickBurst::press(Node& button, const Action& then) const {
    playOver(button);
    // The idle loop would otherwise go on changing the button's scale against the press feedback.
    button.stopActions();
    button.run(Sequence(pressFeedback(), then));
}

TextStyle percentStyle(const std::string& font, int size, Color color, TextStyle::Outline outline) {
    return {.font = font,
            .size = size,
            .color = color,
            .bold = true,
            .italic = true,
            .outline = outline,
            .shadow = TextStyle::Shadow{{0, 0, 0}, {2, -2}}};
}

Sprite* addIconAdFrame(Node& screen, int z) {
    Sprite* const frame = screen.addSprite("I_Ad_UI.png", Parking, {.z = z});
    frame->run(pulseLoop(1.1));
    return frame;
}

void addIconAd(Node& screen, int z, Vec2 centre, Vec2 framePosition) {
    Sprite* const frame = addIconAdFrame(screen, z);
    // With no ad loaded the frame stays at Parking, so no empty frame is seen.
    if (!Vandrel::isIconADLoaded()) {
        Vandrel::hideIconAd();
        return;
    }
    frame->setPosition(framePosition);
    StoreiconadX = centre.x;
    StoreiconadY = centre.y;
    Vandrel::showIconAd(centre.x, centre.y, IconAdSide, IconAdSide);
}

void addMenuIconAd(Node& screen, int z) {
    addIconAd(screen, z, {80, 946}, {80, 935});
}

bool activityMayShowIconAd() {
    return Vandrel::isIconADLoaded() && Vandrel::getBannerHeight() >= LowestBannerPixels;
}

void showIconAdBelowBanner() {
    // The ad moves down by the banner's share of the device height. For a stored y of 940 and a
    // banner of 100 pixels on a height of 2000, the drop is 47 and the ad goes to 893. The stored
    // y is left alone, so repeated calls do not add up.
    const float drop = StoreiconadY * static_cast<float>(Vandrel::getBannerHeight()) / Device_Resosultion_Height;
    Vandrel::showIconAd(StoreiconadX, StoreiconadY - drop, IconAdSide, IconAdSide);
}

}  // namespace game
