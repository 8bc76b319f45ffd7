#pragma once

#include <optional>

#include "activities/toolkit/activity_scene.h"
#include "shell/furniture.h"
#include "shell/rewards.h"

namespace game::colouring {

/// The choice of a page to paint. All but the first two are locked until a rewarded video has been watched.
class ColouringPages_Selection final : public Screen<ColouringPages_Selection, ActivityScene>,
                                       private VandrelRewardListener {
public:
    ColouringPages_Selection();

    void init();

private:
    struct Page {
        int number;
        Sprite* PageThumb;
        RewardLock lock;
    };

    void addPage(int number, Vec2 home);
    void onTouchesBegan(const Touch& touch);
    void choose(const Page& page);
    void onUserEarnedReward() override;

    std::vector<Page> pages_;
    PickBurst OpenBurst;
    std::optional<VideoOffer> VideoPopup;
};

}  // namespace game::colouring
