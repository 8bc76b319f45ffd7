#pragma once

#include "common/screen.h"

namespace game {

/// The navigation buttons that lie over every activity. It also owns the back key there, and never keeps a touch from
/// the scene.
class coin_panal final : public Screen<coin_panal> {
public:
    void init();

    /// Brings the Next button onto the screen.
    void Enter_Next_Btn();

    // A scene may move these.
    Sprite* Level_Btn = nullptr;
    Sprite* MoreGame_Btn = nullptr;
    Sprite* IconAd_Frame = nullptr;

    [[nodiscard]] const Sprite& nextButton() const { return *Next_Btn; }

private:
    void placeIconAd();
    void onTouchesBegan(const Touch& touch);
    void Replace_Level();
    static void Replace_Next();

    Sprite* Next_Btn = nullptr;
    Node* KeyBack_Guard = nullptr;
    Node* MoreGame_Guard = nullptr;
    bool nextTaken_ = false;
    /// How many exit pop-ups have opened; a press of the level button counts only if none opened during it.
    int popUps_ = 0;
};

}  // namespace game
