/*
 * These tests check the screens around the levels: the splash, the menus, the choice of baby and
 * level, and the counting screen between levels. Each opens a screen in a rig with a simulated
 * clock, touches it or lets time pass, then compares the next screen's name, the time taken and
 * the journalled host calls. Globals such as LEVEL_NO and CharacterSelection carry the choice from
 * one screen to the next, so tests read them and sometimes set them.
 */
#include <cmath>

#include "bridges/vandrel.h"
#include "common/globals.h"
#include "engine/label.h"
#include "platform/console_log.h"
#include "platform/file_store.h"
#include "support/scene_test.h"
#include "support/scratch_folder.h"

namespace autoplay {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

std::size_t calls(Rig& rig, const std::string& call) {
    return rig.journal().count(Journal::Kind::Host, call);
}

// The time runs from this call, not from the opening of the current screen, so whatever a test has
// already waited or spent on taps must be taken off the expected value.
Seconds timeToNextScene(Rig& rig) {
    const Seconds start = rig.now();
    rig.waitForNextScene();
    return rig.now() - start;
}

TEST(Splash, TakesAMinuteUnlessAnInterstitialLoads) {
    // A loaded ad ends the splash after 1.5 + 99 * 0.05 = 6.45 s and one query. Without one, the
    // app asks 59 times before giving up at 60.5 s. Half a frame of tolerance pins the exact
    // frame.
    for (const auto& [loaded, duration] : {std::pair{false, 60.5}, {true, 1.5 + 99 * 0.05}}) {
        Rig rig({.interstitialLoaded = loaded});
        EXPECT_NEAR(timeToNextScene(rig), duration, FrameInterval / 2);
        EXPECT_EQ(rig.screenName(), "MainScreen");
        EXPECT_EQ(calls(rig, "AppOpenMethod"), 1);
        EXPECT_EQ(calls(rig, "isLoadinterstitialAd"), loaded ? 1 : 59);
    }
}

TEST(Splash, StandsStillInTheBackground) {
    Rig rig;
    rig.wait(3);
    rig.application().enterBackground();
    rig.wait(20);
    rig.application().enterForeground();
    // The 3 s before the background and these 3.45 s make up the 6.45 s of a splash with a loaded
    // ad, so the 20 s in between added nothing.
    EXPECT_THAT(timeToNextScene(rig), about(3.45));
}

TEST(Splash, StandsStillForATimeThatIsNoFiniteNumberOfAtLeastZero) {
    Rig rig;
    rig.wait(3);
    // The element type is spelled out because the list mixes float, int and double, from which
    // none could be deduced. Each value must leave the clock as it was, or the remaining 3.45 s
    // would change.
    for (const Seconds time : std::initializer_list<Seconds>{NAN, INFINITY, -INFINITY, -1, -1e-9}) {
        rig.application().advance(time);
    }
    EXPECT_THAT(timeToNextScene(rig), about(3.45));
}

TEST(Restart, KeepsUnlockedBabiesAndAsksForARatingFromTheSecondLaunchOn) {
    const ScratchFolder folder;
    platform::ConsoleLog log;
    // The folder outlives both passes while the rig and its store are rebuilt, so what the second
    // launch knows has come from the file.
    for (const bool firstLaunch : {true, false}) {
        Rig rig({.store = std::make_shared<platform::FileStore>(folder / "store", log)});
        Child child(rig);
        rig.waitForNextScene();
        playThrough(child, "MainScreen");
        // The first launch unlocks one baby by video, so the second starts with 3 - 1 = 2 locks
        // and opens the same baby without another video.
        EXPECT_THAT(spritesInSight("QZMUI_Lock_C.png"), SizeIs(firstLaunch ? 3 : 2));
        child.unlockAndOpen("CSS_Char_3.png");
        EXPECT_EQ(rig.screenName(), "LevelScreen");
        EXPECT_EQ(CharacterSelection, 3);
        EXPECT_EQ(calls(rig, "RewardVideoAD"), firstLaunch ? 1 : 0);

        openScreen(rig, "LoadingScreen_Complete");
        const Seconds opened = rig.now();
        rig.waitForNextScene();
        const auto asked = rig.journal().times(Journal::Kind::Host, "Review_Popup");
        if (firstLaunch) {
            EXPECT_THAT(asked, IsEmpty());
        } else {
            // The request is timed from the opening of this screen, since the rig's clock has been
            // running since the launch.
            EXPECT_THAT(asked, ElementsAre(about(opened + 5.9)));
        }
    }
}

TEST(Menus, TheBackKeyAndHomeLeadUp) {
    struct Case {
        const char *from, *button, *to;
    };
    // A null button stands for the back key. On LevelScreen the two differ: the key goes to the
    // main screen, the button only one step up. LoadingScreen_Complete ignores the key.
    for (const auto& [from, button, to] : {Case{"CharacterSelectionScreen", nullptr, "MainScreen"},
                                           {"CharacterSelectionScreen", "QZM_Home_Button.png", "MainScreen"},
                                           {"LevelScreen", nullptr, "MainScreen"},
                                           {"LevelScreen", "QZM_Home_Button.png", "CharacterSelectionScreen"},
                                           {"LoadingScreen_Complete", nullptr, "LoadingScreen_Complete"}}) {
        Rig rig;
        Finger finger(rig);
        openScreen(rig, from);
        button != nullptr ? finger.tapImage(button) : finger.backKey();
        rig.wait(0.5);
        EXPECT_EQ(rig.screenName(), to) << "from " << from;
        EXPECT_FALSE(rig.application().wantsToQuit());
    }
}

TEST(Menus, MoreGamesIsDebouncedOnlyWhereAChildWaits) {
    struct Case {
        const char *screen, *button;
        std::size_t opened;
    };
    for (const auto& [screen, button, opened] : {Case{"MainScreen", "BEM_More-Game.png", 2},
                                                 {"CharacterSelectionScreen", "BEM_More-Game.png", 2},
                                                 {"LevelScreen", "BEM_More-Game.png", 2},
                                                 {"BathView", "QZC_More-Game.png", 2},
                                                 {"LoadingScreen_Complete", "BEM_More-Game.png", 3}}) {
        Rig rig;
        openScreen(rig, screen);
        // Three taps follow one another after pauses of 3, 0.8 and 0.3 s. A count of 2 means that
        // one was swallowed; LoadingScreen_Complete accepts all three.
        for (const Seconds pause : {3.0, 0.8, 0.3}) {
            rig.wait(pause);
            Finger(rig).tapImage(button);
        }
        EXPECT_EQ(calls(rig, "moreApps"), opened) << screen;
    }
}

TEST(Menus, ShowALoadedIconAdInWindowPixels) {
    Rig rig({.iconAdLoaded = true, .window = {1536, 2048}});
    openScreen(rig, "MainScreen");
    EXPECT_THAT(rig.journal().hostCalls(), ElementsAre("hideBanner", "isIconLoaded", "showIconAd 60 56 200 200"));
    EXPECT_THAT(positionOf(*seen("I_Ad_UI.png")), IsAt(80, 935));
}

class Title : public SceneTest {
protected:
    Title() : SceneTest("MainScreen") {}
};

TEST_F(Title, PlayActsOnce) {
    rig.wait(0.5);
    finger.tap({395, 210});
    finger.tap({395, 210});
    // Three frames of the 0.4 s have already passed when timing starts after both taps. A second
    // tap that acted would also add a second sound.
    EXPECT_THAT(timeToNextScene(rig), about(0.4 - 3 * FrameInterval));
    EXPECT_THAT(journal.sounds(), ElementsAre("magical_sound_5.mp3"));
}

TEST_F(Title, TheBackKeyEndsTheApp) {
    finger.backKey();
    EXPECT_TRUE(rig.application().wantsToQuit());
}

class Babies : public SceneTest {
protected:
    Babies() : SceneTest("CharacterSelectionScreen") {}

    // The wait lets the pop-up arrive before a test touches anything else.
    void offerVideoFor(const std::string& baby) {
        finger.tapImage(baby);
        rig.wait(0.4);
    }
};

TEST_F(Babies, ThePopUpKeepsTouchesFromTheScreenUntilItIsCancelled) {
    offerVideoFor("CSS_Char_2.png");
    finger.tapImage("QZM_Home_Button.png");
    finger.tap({100, 600});
    rig.wait(1);
    // Tapping the locked baby already selected number 2. A touch that got through at (100, 600)
    // would have changed this to 1, as the same point does below once the pop-up is gone.
    EXPECT_EQ(CharacterSelection, 2);

    finger.tapImage("BCS_Can_Button.png");
    rig.wait(0.4);
    EXPECT_EQ(calls(rig, "RewardVideoAD"), 0);
    EXPECT_THAT(spritesInSight("QZMUI_Lock_C.png"), SizeIs(3));
    finger.tap({100, 600});
    EXPECT_THAT(timeToNextScene(rig), about(0.6));
    EXPECT_EQ(CharacterSelection, 1);
}

TEST_F(Babies, OnlyAnEarnedRewardOpensOneAndOnlyOnce) {
    using enum Vandrel::RewardNews;
    // The host is kept from rewarding the video itself, so that the test can post each piece of
    // news in turn.
    rig.host().script.rewardsVideos = false;
    offerVideoFor("CSS_Char_4.png");
    finger.tapImage("BCS_CM_Popup_1.png");
    finger.tapImage("BCS_CM_Popup_1.png");
    EXPECT_EQ(calls(rig, "RewardVideoAD"), 1);

    // Only Earned unlocks: the stored value goes from 0 to 1 and the shadows from 3 to 2. The
    // repeated Earned must leave both as they are.
    for (const auto& [news, rewards] : {std::pair{Loaded, 0}, {FailedToLoad, 0}, {Earned, 1}, {Earned, 1}}) {
        Vandrel::postRewardNews(news);
        rig.frame();
        EXPECT_EQ(stage().store().integer("Selection_LockOpen_4"), rewards);
        EXPECT_THAT(spritesInSight("QZMUI_Shadow_C.png"), SizeIs(3 - rewards));
    }
}

class Levels : public SceneTest {
protected:
    Levels() : SceneTest("LevelScreen") {}
};

TEST_F(Levels, TheFirstPickAfterTheFlyInStartsItsLevelWithAds) {
    rig.wait(2.4);
    // At 2.4 s the tap is still ignored, so LEVEL_NO stays 0; 0.1 s later a tap counts.
    finger.tap({384, 640});
    EXPECT_EQ(LEVEL_NO, 0);

    rig.wait(0.1);
    journal.clear();
    finger.tap({130, 640});
    finger.tap({384, 640});
    // The second that leads to the level runs from the first of the two taps, three frames of
    // which are gone by now. The second tap neither restarts it nor picks another level.
    EXPECT_THAT(timeToNextScene(rig), about(1 - 3 * FrameInterval));
    EXPECT_EQ(rig.screenName(), "BathView");
    EXPECT_THAT(journal.hostCalls(),
                ElementsAre(HideIconAd, "bannerAdTop", "interstitialAd", "isIconLoaded", HideIconAd, "bannerHeight"));
}

class BetweenLevels : public SceneTest {
protected:
    // The level is set after the base class constructor has run; a test may still overwrite it
    // before the count ends.
    BetweenLevels() : SceneTest("LoadingScreen_Complete") { LEVEL_NO = 3; }
};

TEST_F(BetweenLevels, CountsToAHundredUnderAdsAndOpensTheLevel) {
    EXPECT_THAT(journal.hostCalls(), ElementsAre(HideIconAd, "hideBanner", "interstitialAd", "showRectangleBanner 1",
                                                 "isIconLoaded", HideIconAd));
    // Times are absolute, so each pass waits only for the difference from the clock. The count
    // gains one percent every 0.1 s: from 0.85 to 5.85 s it goes from 1 to 51. Numbers are padded
    // to three places, except for the opening "0".
    for (const auto& [time, text] : {std::pair{0.75, "0"}, {0.85, "  1%"}, {5.85, " 51%"}, {10.75, "100%"}}) {
        rig.wait(time - rig.now());
        EXPECT_EQ(all<Label>().front()->text(), text);
    }
    journal.clear();
    rig.waitForNextScene();
    EXPECT_NEAR(rig.now(), 11.3, FrameInterval / 2);
    EXPECT_EQ(rig.screenName(), "BathView");
    EXPECT_THAT(journal.hostCalls(),
                ElementsAre("rectangleBannerHide", "bannerAdTop", "isIconLoaded", HideIconAd, "bannerHeight"));
}

TEST_F(BetweenLevels, StaysWhenNoLevelWasEverPicked) {
    LEVEL_NO = 0;
    // Fifteen seconds is well past the 11.3 s at which the screen would have moved on with a level
    // set.
    rig.wait(15);
    EXPECT_EQ(rig.screenName(), "LoadingScreen_Complete");
    EXPECT_THAT(journal.hostCalls(), testing::Not(Contains("bannerAdTop")));
}

}  // namespace
}  // namespace autoplay
