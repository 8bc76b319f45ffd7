/*
 * Builds an activity's navigation buttons and acts on their touches. The level button and the back
 * key both end in Replace_Level, which opens the exit pop-up unless open_check is set. The next
 * button moves LEVEL_NO on and opens the loading screen.
 */
#include "shell/coin_panal.h"

#include "bridges/vandrel.h"
#include "common/globals.h"
#include "common/motions.h"
#include "shell/exit_popup_ad_view.h"
#include "shell/furniture.h"
#include "shell/loading_screen_complete.h"

namespace game {

void coin_panal::init() {
    KeyBack_Guard = add(std::make_unique<Node>());
    MoreGame_Guard = add(std::make_unique<Node>());
    Level_Btn = addSprite("QZC_Level_Button.png", {75, 955});
    MoreGame_Btn = addSprite("QZC_More-Game.png", {180, 955});
    MoreGame_Btn->run(pulseLoop(1.1));
    Next_Btn = addNextButton(*this);
    IconAd_Frame = addIconAdFrame(*this, 50);
    placeIconAd();

    listenToTouches(onTouchDown(Claim::Share, [this](const Touch& touch) { onTouchesBegan(touch); }));
    listenToBackKey([this] {
        if (debounce(*KeyBack_Guard, 2)) Replace_Level();
    });
}

void coin_panal::placeIconAd() {
    if (!activityMayShowIconAd()) {
        Vandrel::hideIconAd();
        return;
    }
    IconAd_Frame->setPosition({685, 930});
    // Kept for showIconAdBelowBanner, which the exit pop-up also uses to bring the ad back to this
    // place.
    StoreiconadX = 685;
    StoreiconadY = 940;
    showIconAdBelowBanner();
}

void coin_panal::Enter_Next_Btn() {
    Next_Btn->setPosition(NextButtonPlace);
}

void coin_panal::onTouchesBegan(const Touch& touch) {
    if (pressed(Level_Btn, touch)) {
        playSound(Tap_Sound);
        // The closure keeps the count from the moment of the press. If the back key opens a pop-up
        // during the animation, 0 becomes 1 and the press is dropped, even if that pop-up has
        // closed again.
        Level_Btn->run(Sequence(pressFeedback(), [this, popUps = popUps_] {
            if (popUps == popUps_) Replace_Level();
        }));
    } else if (MoreGame_Btn->isUnder(touch) && !MoreGame_Guard->busy()) {
        openMoreGames(*MoreGame_Guard, Tap_Sound);
    } else if (Next_Btn->isUnder(touch) && !nextTaken_) {
        // Never cleared, so that a second tap during the animation cannot skip a level.
        nextTaken_ = true;
        playSound(Tap_Sound);
        Next_Btn->run(Sequence(pressFeedback(), Replace_Next));
    }
}

void coin_panal::Replace_Level() {
    if (open_check != 0) return;
    ++popUps_;
    add(Exit_PopUp_Ad_View::create(), {}, {.z = 100});
}

void coin_panal::Replace_Next() {
    // The last level leads back to the first: with ten levels, 9 gives 10 and 10 gives 1.
    LEVEL_NO = LEVEL_NO < LevelCount ? LEVEL_NO + 1 : 1;
    openScreen<LoadingScreen_Complete>();
}

}  // namespace game
