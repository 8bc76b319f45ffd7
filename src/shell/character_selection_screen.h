#pragma once

#include <optional>

#include "common/screen.h"
#include "shell/furniture.h"
#include "shell/rewards.h"

namespace game {

/// The choice of a baby. All but the first are locked until a rewarded video has been watched.
class CharacterSelectionScreen final : public Screen<CharacterSelectionScreen>, private VandrelRewardListener {
public:
    void init();

private:
    struct Baby {
        int number;
        Sprite* Char_Btn;
        RewardLock lock;
    };

    void addBaby(int number, Vec2 position);
    void onTouchBegan(const Touch& touch);
    void choose(const Baby& baby);
    void onUserEarnedReward() override;

    Sprite* Home_Btn = nullptr;
    Sprite* MoreGame_Btn = nullptr;
    Node* MoreGame_Guard = nullptr;
    PickBurst pickBurst_;
    std::vector<Baby> babies_;
    std::optional<VideoOffer> videoOffer_;
    bool choosing_ = true;
};

}  // namespace game
