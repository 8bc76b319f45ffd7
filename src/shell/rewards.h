#pragma once

#include <string>
#include <vector>

#include "bridges/vandrel.h"
#include "common/prelude.h"
#include "engine/button.h"

/// Things that stay locked until a rewarded video has been watched for them.
namespace game {

class RewardLock {
public:
    /// `key` counts the rewards in the store; `marks` show that the thing is locked.
    RewardLock(std::string key, bool openFromTheStart, std::vector<Node*> marks);

    [[nodiscard]] bool locked() const;
    /// Opens it for good, and ends the wait for the reward.
    void takeReward();

private:
    void hideMarks();

    std::string key_;
    std::vector<Node*> marks_;
};

/// The pop-up that offers the video, over a dimmer that keeps touches from the rest of the screen.
class VideoOffer {
public:
    struct Style {
        std::string picture;
        Vec2 watchPosition;
        std::string tapSound;
    };

    /// The buttons do nothing while `guard` is busy. `listener` is registered when the video is asked for.
    VideoOffer(Node& screen, const Style& style, Node& guard, VandrelRewardListener& listener);
    VideoOffer(const VideoOffer&) = delete;
    VideoOffer& operator=(const VideoOffer&) = delete;

    void open(const Closure& whenShown);

private:
    bool close();

    Node& guard_;
    std::string tapSound_;
    Button* Dimmer_Btn;
    Layer* Popup_Layer;
};

}  // namespace game
