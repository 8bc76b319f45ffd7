/*
 * Shows the four learning games as buttons and opens the one that is touched. Each button keeps
 * the closure that opens its screen, and the touch handler hands that closure to a particle burst
 * on the chosen button.
 */
#include "learning/learning_activity.h"

#include "learning/color_matching.h"
#include "learning/connect_alphabet.h"
#include "learning/jigsaw_puzzle.h"
#include "learning/memory_match.h"

namespace game::learning {

void LearningActivity::init() {
    CoinPanal->Enter_Next_Btn();
    addGameButton({180, 575}, openScreen<ColorMatching>);
    addGameButton({588, 575}, openScreen<ConnectAlphabet>);
    addGameButton({180, 205}, openScreen<JigsawPuzzle>);
    addGameButton({588, 205}, openScreen<MemoryMatch>);
    ChoiceParticle = PickBurst(*this, "completeParticlesV4.plist", 1, 0.5);
    listenToTouches(onTouchDown(Claim::Share, [this](const Touch& touch) { onTouchBegan(touch); }));
}

void LearningActivity::addGameButton(Vec2 at, const Closure& openGame) {
    // The image number comes from how many buttons exist already, so the order of the calls in
    // init decides which game gets which picture. The first gets BPMPlay_Level_01.png.
    Sprite* const sprite = addSprite(numbered("BPMPlay_Level_0%d.png", static_cast<int>(buttons_.size()) + 1), at);
    sprite->run(randomSquashLoop());
    buttons_.push_back({sprite, openGame});
}

void LearningActivity::onTouchBegan(const Touch& touch) {
    const auto button =
        std::ranges::find_if(buttons_, [&](const GameButton& each) { return each.sprite->isUnder(touch); });
    // Once a game is chosen, further touches are ignored, so a second one cannot be opened as
    // well.
    if (chosen_ || button == buttons_.end()) return;
    chosen_ = true;
    playSound(Pick_Sound);
    ChoiceParticle.press(*button->sprite, button->openGame);
}

}  // namespace game::learning
