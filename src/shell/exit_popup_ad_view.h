#pragma once

#include "common/screen.h"

namespace game {

/// Asks whether to leave the activity for the level list. The game and its sounds are paused for as long as it is open,
/// and go on however it ends: also when its scene is replaced under it. While it is open no touch reaches the scene,
/// and one that is down as it opens is taken from the scene, so that lifting that finger does nothing under it.
class Exit_PopUp_Ad_View final : public Screen<Exit_PopUp_Ad_View> {
public:
    ~Exit_PopUp_Ad_View() override { resumeGame(); }

    void init();

private:
    void addButton(const std::string& image, float x, const Closure& action);
    void pauseGame();
    void resumeGame();

    void Yes_touchEvent();
    void No_touchEvent();
    static void More_touchEvent();

    bool pausing_ = false;
};

}  // namespace game
