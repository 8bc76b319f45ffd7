#pragma once

#include "common/screen.h"
#include "engine/label.h"

namespace game {

/// The screen between two activities: it shows ads while a bar fills, then opens the activity for LEVEL_NO.
class LoadingScreen_Complete final : public Screen<LoadingScreen_Complete> {
public:
    void init();

private:
    void addProgress();
    void onTouchBegan(const Touch& touch);
    void progressbar_fill_start();
    void progress_done();
    static void Open_Level();

    Sprite* MoreGame_Btn = nullptr;
    ProgressBar* Bar = nullptr;
    Label* Percent = nullptr;
    Sprite* Loading = nullptr;
    bool RateAsked = false;
    Timer timer_{*this};
};

}  // namespace game
