/*
 * Checks the calls between the game and its host: answers that arrive as text, rewards that arrive
 * from other threads, and the banner's height. The rig plays the host, with answers scripted by
 * the tests.
 */
#include <climits>
#include <thread>

#include "bridges/vandrel.h"
#include "support/scene_test.h"

namespace autoplay {
namespace {

TEST(Vandrel, ReadsTheHostsAnswersStrictly) {
    Rig rig;
    auto& answers = rig.host().script.answers;
    // Only the exact text "YES" counts, without regard for what else might mean it.
    for (const auto& [text, loaded] : {std::pair{"YES", true}, {"yes", false}, {"YES ", false}, {"", false}}) {
        answers["isIconLoaded"] = answers["isLoadinterstitialAd"] = text;
        EXPECT_EQ(Vandrel::isIconADLoaded(), loaded) << text;
        EXPECT_EQ(Vandrel::isInterstitalADLoaded(), loaded) << text;
    }
    // Leading blanks and anything after the digits are passed over. No digits give 0, and a number
    // too large for an int stops at INT_MAX.
    for (const auto& [text, height] :
         {std::pair{"48", 48}, {" 48px", 48}, {"", 0}, {"px", 0}, {"99999999999", INT_MAX}}) {
        answers["bannerHeight"] = text;
        EXPECT_EQ(Vandrel::getBannerHeight(), height) << text;
    }
}

struct Listener final : VandrelRewardListener {
    void onUserEarnedReward() override { rewardedOn.push_back(std::this_thread::get_id()); }
    std::vector<std::thread::id> rewardedOn;
};

TEST(Vandrel, ARewardFromAnyThreadReachesWhoeverListensInTheNextFrame) {
    Rig rig;
    // The temporary jthread joins at the end of its statement, so the news is posted before the
    // next frame runs.
    const auto earnOnAnotherThread = [] { std::jthread([] { Vandrel::postRewardNews(Vandrel::RewardNews::Earned); }); };
    Listener replaced;
    Vandrel::setVandrelRewardListener(&replaced);
    earnOnAnotherThread();
    {
        const auto current = std::make_unique<Listener>();
        Vandrel::setVandrelRewardListener(current.get());
        rig.frame();
        EXPECT_THAT(current->rewardedOn, testing::ElementsAre(std::this_thread::get_id()));
    }
    earnOnAnotherThread();
    rig.frame();  // The listener is gone.
    // The listener that was replaced stays out of it, even after its successor is gone.
    EXPECT_THAT(replaced.rewardedOn, testing::IsEmpty());
}

class BannerSqueeze : public SceneTest {
protected:
    BannerSqueeze() : SceneTest("BathView", {.window = {1536, 2048}}) {}
};

TEST_F(BannerSqueeze, HappensOnceWhenABannerIsReportedAndTouchesStillLand) {
    rig.wait(2.5);
    EXPECT_EQ(boxOf(rig.layer()).top(), 1024);
    for (const char* height : {"512", "100"}) {
        // The window has two pixels to a unit, so 512 pixels take 256 of the 1024 units and leave
        // 768. The later report of 100 must not change the layer again.
        rig.host().script.answers["bannerHeight"] = height;
        rig.wait(1);
        EXPECT_EQ(boxOf(rig.layer()).bottom(), 0);
        EXPECT_EQ(boxOf(rig.layer()).top(), 768);
    }
    finger.tap({304, 762});  // Where the water button was.
    EXPECT_FALSE(steps().TouchLock());
    // The button moved down with the layer, by 768 / 1024 = 0.75.
    finger.tap({304, 762 * 0.75});
    EXPECT_TRUE(steps().TouchLock());
    // Squeezing must not start the music again.
    EXPECT_EQ(timesHeard("BackgroundHarlune.mp3"), 1);
}

}  // namespace
}  // namespace autoplay
