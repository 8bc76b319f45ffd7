#pragma once

#include "common/screen.h"
#include "engine/label.h"

namespace game {

/// The splash: a bedtime story under the blanket, and a bar that fills while the host loads its first ad.
class Loading_Screen final : public Screen<Loading_Screen> {
public:
    void init();

private:
    void addBed();
    void addStoryWorld();
    void addStars();
    void addPlanets();
    void addReader();
    void addTitle();
    void addSpiders();
    void addBar();

    void Star_Particle_Method();
    void fillEvery(Seconds interval);
    void AdLoad();
    void progress_done();
    void finish();

    Sprite* DreamEyes = nullptr;
    Sprite* MoreGame_Btn = nullptr;
    ProgressBar* Bar = nullptr;
    Label* Number = nullptr;
    int ProgressCount = 0;
    Timer starTimer_{*this}, fillTimer_{*this}, adPoll_{*this};
};

}  // namespace game
