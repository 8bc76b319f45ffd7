/*
 * These tests play the BathView screen by simulated touch and check what its buttons, exit pop-up
 * and icon ad do. The fixture opens the screen, and a test then moves play to the step it needs,
 * taps, and lets the rig's clock run. Results are read from the global open_check, the stage, the
 * audio and the journal of host calls, which is cleared just before the part under test.
 */
#include "activities/bath/bath_view.h"
#include "common/globals.h"
#include "support/scene_test.h"

namespace autoplay {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Vec2 LevelButton{75, 955}, NextButton{285, 955};

class Panel : public SceneTest {
protected:
    Panel() : SceneTest("BathView") {}

    // A closed pop-up has to undo three things together: the global flag, the stage's pause and
    // the music's pause.
    void expectRunning() {
        EXPECT_EQ(open_check, 0);
        EXPECT_FALSE(stage().paused());
        EXPECT_TRUE(rig.audio().musicIsPlaying());
    }
};

TEST_F(Panel, TheExitPopUpHoldsTheSceneUntilNo) {
    playUpTo(child, bath::Step::Sheet);
    finger.tap(LevelButton);
    rig.wait(0.3);
    journal.clear();
    // The journal is emptied 0.3 s after the tap, so the calls expected here must fall between 0.3
    // and 0.45 s.
    rig.wait(0.15);
    EXPECT_THAT(journal.hostCalls(), testing::IsSupersetOf({HideIconAd, "hideBanner", "showRectangleBanner 1"}));
    EXPECT_TRUE(rig.audio().paused());

    const Vec2 handAt = hand().position();
    finger.tap({30, 140});  // The thumbnail's corner, under the pop-up.
    finger.backKey();
    // Five seconds is long enough for the hand to move if its animation were still running.
    rig.wait(5);
    EXPECT_EQ(hand().position(), handAt);
    EXPECT_FALSE(steps().TouchLock());
    EXPECT_THAT(spritesInSight("BEM_No.png"), SizeIs(1));

    journal.clear();
    // Pressing without lifting is enough to answer No, and the checks follow with no wait in
    // between.
    finger.down({633, 80});
    EXPECT_THAT(journal.hostCalls(), ElementsAre("isIconLoaded", "bannerAdTop", "rectangleBannerHide"));
    expectRunning();
    EXPECT_NE(hand().position(), handAt);
    EXPECT_FALSE(seen("BEM_No.png"));
}

TEST_F(Panel, YesLeavesForTheLevelListAndEndsEveryLoop) {
    playUpTo(child, bath::Step::SecondGaugeFull);
    playStep(child);
    // A loop has to be sounding before the exit, or the later check for no loops would prove
    // nothing.
    rig.waitUntil([&] { return !rig.audio().loops().empty(); }, "the tap to run");
    finger.backKey();
    journal.clear();
    finger.tapImage("BEM_Yes.png");
    EXPECT_EQ(rig.screenName(), "LevelScreen");
    EXPECT_THAT(journal.hostCalls(),
                ElementsAre("interstitialAd", "rectangleBannerHide", "hideBanner", "isIconLoaded", HideIconAd));
    EXPECT_THAT(rig.audio().loops(), IsEmpty());
    expectRunning();
}

TEST_F(Panel, TheBackKeyRestsForTwoSecondsOfPlay) {
    finger.backKey();
    ASSERT_EQ(open_check, 1);
    rig.wait(5);
    child.closeExitPopUp();
    // Time under the pop-up does not count towards the rest, or the 5 s wait would have used it
    // up. After closing, 1.8 s is too soon, while 1.8 + 0.3 = 2.1 s lets the key open it again.
    for (const auto& [pause, opens] : {std::pair{1.8, 0}, {0.3, 1}}) {
        rig.wait(pause);
        finger.backKey();
        EXPECT_EQ(open_check, opens);
    }
}

TEST_F(Panel, ALevelPressThatTheBackKeyCutsShortOpensNoSecondPopUp) {
    finger.tap(LevelButton);
    // At 0.2 s the level button has not yet opened its pop-up, so the back key opens one first.
    // The pending press must then lapse, yet a new press has to work.
    rig.wait(0.2);
    finger.backKey();
    ASSERT_EQ(open_check, 1);
    rig.wait(1);
    child.closeExitPopUp();
    rig.wait(1);
    expectRunning();
    EXPECT_FALSE(seen("BEM_No.png"));

    finger.tap(LevelButton);
    rig.wait(0.5);
    EXPECT_EQ(open_check, 1);
}

TEST_F(Panel, NextActsOnceAndWrapsRoundAfterTheLastLevel) {
    playCareScene(child);
    LEVEL_NO = 10;
    finger.tap(NextButton);
    // If the second tap counted as well, the level would go from 10 to 1 and on to 2.
    finger.tap(NextButton);
    rig.wait(2);
    EXPECT_EQ(LEVEL_NO, 1);
}

TEST(TwoFingers, OnNextAndTheLevelButtonNeverLeaveTheGamePaused) {
    // Both orders of touch must end on the same screen with music playing, each in a rig of its
    // own.
    for (const auto& [first, second] : {std::pair{NextButton, LevelButton}, {LevelButton, NextButton}}) {
        Rig rig;
        Child child(rig);
        openScreen(rig, "BathView");
        playCareScene(child);
        Finger(rig, 1).putDown(first);
        Finger(rig, 2).putDown(second);
        rig.wait(1);
        child.closeExitPopUp();
        rig.wait(1);
        EXPECT_EQ(rig.screenName(), "LoadingScreen_Complete");
        EXPECT_TRUE(rig.audio().musicIsPlaying());
    }
}

TEST_F(Panel, ASceneReplacedUnderTheExitPopUpGoesOnAndCanOpenItAgain) {
    finger.backKey();
    openScreen(rig, "BathView");
    expectRunning();
    finger.backKey();
    EXPECT_TRUE(seen("BEM_Yes.png"));
}

TEST(IconAdInAnActivity, NeedsABannerAndSitsBelowIt) {
    for (const int banner : {20, 96}) {
        Rig rig({.banner = banner, .iconAdLoaded = true, .window = {1080, 1920}});
        Child child(rig);
        // With a banner of 20 the ad is given no size and placed at 1920, the window's height;
        // with 96 it gets a real rectangle.
        const char* const expected = banner == 20 ? "showIconAd 0 1920 0 0" : "showIconAd 892 151 140 187";
        openScreen(rig, "BathView");
        EXPECT_THAT(rig.journal().hostCalls(), Contains(expected));
        EXPECT_EQ(seen("I_Ad_UI.png") != nullptr, banner > 20);

        child.finger.backKey();
        rig.journal().clear();
        child.closeExitPopUp();
        // The journal was cleared under the pop-up, so a count of 1 means that closing it showed
        // the ad again.
        EXPECT_EQ(rig.journal().count(Journal::Kind::Host, expected), banner > 20 ? 1 : 0);
    }
}

}  // namespace
}  // namespace autoplay
