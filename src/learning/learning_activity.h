#pragma once

#include "activities/toolkit/activity_scene.h"
#include "shell/furniture.h"

namespace game::learning {

/// The playroom from which one of the four learning games is chosen. It shows Next from the start.
class LearningActivity final : public Screen<LearningActivity, ActivityScene> {
public:
    LearningActivity() : Screen({.background = "BPMPlay_BG.png", .keepsTextures = true}) {}

    void init();

private:
    struct GameButton {
        Sprite* sprite;
        Closure openGame;
    };

    void addGameButton(Vec2 at, const Closure& openGame);
    void onTouchBegan(const Touch& touch);

    std::vector<GameButton> buttons_;
    PickBurst ChoiceParticle;
    bool chosen_ = false;
};

}  // namespace game::learning
