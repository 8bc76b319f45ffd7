/*
 * Declares a screen whose buttons arrive locked, are unlocked together and allow one pick.
 */
#pragma once

#include <vector>

#include "common/screen.h"
#include "shell/furniture.h"

namespace game {

/// The list of the ten level entries.
class LevelScreen final : public Screen<LevelScreen> {
public:
    void init();

private:
    void addLevelButtons();
    void unlock();
    void onTouchBegan(const Touch& touch);
    void pick(int level, Sprite& button);
    static void Change_Scene();

    Sprite* Background = nullptr;
    Sprite* Home_Btn = nullptr;
    Sprite* MoreGame_Btn = nullptr;
    // In level order, so index 0 is level 1.
    std::vector<Sprite*> levelButtons_;
    PickBurst pickBurst_;
    // True during the entrance and again after a pick.
    bool InputLock = true;
};

}  // namespace game
