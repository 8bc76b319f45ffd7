/*
 * Builds the menu of babies and routes its touches. A pick stores the baby's number in
 * CharacterSelection; then an unlocked baby leads on to LevelScreen, while a locked one opens the
 * video offer. A reward goes to whichever baby CharacterSelection names when it arrives. choosing_
 * lets one pick through at a time.
 */
#include "shell/character_selection_screen.h"

#include <array>

#include "common/globals.h"
#include "common/motions.h"
#include "common/names.h"
#include "shell/level_screen.h"
#include "shell/main_screen.h"

namespace game {
namespace {

constexpr std::array<Vec2, BabyCount> BabyPositions{{{180, 575}, {588, 575}, {180, 205}, {588, 205}}};

}  // namespace

void CharacterSelectionScreen::init() {
    clearAdsForMenu();
    Sprite* const Background = addSprite("CSS_BG.png", ScreenCentre);
    Home_Btn = addHomeButton(*this);
    MoreGame_Btn = addMenuMoreGamesButton(*this);
    MoreGame_Guard = add(std::make_unique<Node>());
    addSprite("CSS_Text.png", {384, 835})->run(breatheLoop(2));
    pickBurst_ = PickBurst(*this, "completeParticlesV4.plist", 1.5, 0.5);
    for (int number = 1; const Vec2 position : BabyPositions) addBaby(number++, position);
    addMenuIconAd(*this, 0);
    // The listener base is private, so the conversion to it has to be made here, inside the class,
    // and not within emplace.
    VandrelRewardListener& listener = *this;
    videoOffer_.emplace(*this, VideoOffer::Style{"QZMUI_Character.png", {384, 315}, "Tap_Button.mp3"}, *Background,
                        listener);

    listenToTouches(onTouchDown(Claim::Share, [this](const Touch& touch) { onTouchBegan(touch); }));
    listenToBackKey(openScreen<MainScreen>);
}

void CharacterSelectionScreen::addBaby(int number, Vec2 position) {
    Sprite* const button = addSprite(numbered("CSS_Char_%d.png", number), position);
    button->run(randomSquashLoop());

    const Vec2 centre = button->size().centre();
    Sprite* const Shadow_Img = button->addSprite("QZMUI_Shadow_C.png", centre);
    Sprite* const Lock_Img = button->addSprite("QZMUI_Lock_C.png", centre + Vec2{0, 110});
    babies_.push_back(
        {number, button, {numbered("Selection_LockOpen_%d", number), number == 1, {Lock_Img, Shadow_Img}}});
}

void CharacterSelectionScreen::onTouchBegan(const Touch& touch) {
    if (pressed(Home_Btn, touch)) {
        playSound("Tap_Button.mp3");
        Home_Btn->run(Sequence(pressFeedback(), openScreen<MainScreen>));
    }
    if (MoreGame_Btn->isUnder(touch)) openMoreGames(*MoreGame_Guard, "Tap_Button.mp3");
    for (const Baby& baby : babies_) {
        // choosing_ is tested for each button because choose() clears it: one touch cannot pick
        // two babies.
        if (choosing_ && baby.Char_Btn->isUnder(touch)) choose(baby);
    }
}

void CharacterSelectionScreen::choose(const Baby& baby) {
    choosing_ = false;
    // Stored even for a locked baby, since onUserEarnedReward finds the baby to unlock by this
    // number.
    CharacterSelection = baby.number;
    playSound(Pick_Sound);
    if (baby.lock.locked()) {
        videoOffer_->open([this] { choosing_ = true; });
        return;
    }
    // choosing_ stays false on this path, so no other baby can be picked during the burst and the
    // delay.
    pickBurst_.press(*baby.Char_Btn, Sequence(Delay(0.2), openScreen<LevelScreen>));
}

void CharacterSelectionScreen::onUserEarnedReward() {
    // Numbers start at 1 and indices at 0: baby 3 is at index 2.
    babies_.at(CharacterSelection - 1).lock.takeReward();
}

}  // namespace game
