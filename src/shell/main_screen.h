#pragma once

#include "common/screen.h"
#include "shell/furniture.h"

namespace game {

/// The title screen. Play leads to the babies; the back key ends the app.
class MainScreen final : public Screen<MainScreen> {
public:
    void init();

private:
    void onTouchBegan(const Touch& touch);
    void play();

    Sprite* Background = nullptr;
    Sprite* MoreGame_Btn = nullptr;
    Sprite* Play_Btn = nullptr;
    PickBurst pickBurst_;
    bool leaving_ = false;
};

}  // namespace game
