/*
 * Plays the bath activity with a simulated finger and checks its timing, sounds and visible
 * sprites. Two tests play the scene through; the others jump to one step with skipTo(), make a
 * gesture that misses, breaks off or goes on for long, and then look at what it left behind. A
 * step that must not have finished is recognised by inProgress() still being set.
 */
#include "activities/bath/bath_view.h"
#include "common/globals.h"
#include "support/scene_test.h"

namespace autoplay {
namespace {

using bath::Step;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Bath : public SceneTest {
protected:
    Bath() : SceneTest("BathView", {.character = 3}) {}

    void rubFor(int moves) {
        // A gesture must already be under way, because inProgress() is dereferenced. The aim is
        // worked out afresh for each move, so the finger follows a target that changes.
        for (; moves > 0; --moves) finger.rubAt(aimOf(rig, *steps().inProgress()));
    }
};

TEST_F(Bath, RunsItsStepsInOrderAndOnTime) {
    expectScript({
        {1, 1.0},  {3, 1.6},  {5, 1.6},  {7, 1.6},  {9, 6.5},     {11, 1.1}, {14, 0.8}, {16, 0.8}, {18, 2.8},
        {20, 2.0}, {23, 3.7}, {26, 3.7}, {29, 6.2}, {32, 1.1, 2}, {32, 3.4}, {35, 2.5}, {38, 5.4}, {41, 2.7},
        {44, 6.8}, {46, 2.7}, {49, 5.8}, {51, 1.5}, {53, 3.2},    {56, 5.7}, {59, 2.7}, {62, 5.1},
    });
    // Nothing may follow the last step of the script.
    EXPECT_FALSE(waitForStep(rig));
    EXPECT_EQ(timesHeard("HX_Full_Screen.mp3"), 1);
    EXPECT_EQ(timesHeard("cheer.mp3"), 1);
}

TEST_F(Bath, NextLeadsToTheFollowingLevel) {
    playCareScene(child);
    finger.tapImage("QZC_Next.png");
    rig.waitForNextScene();
    EXPECT_EQ(rig.screenName(), "LoadingScreen_Complete");
    // The loading screen opens whatever LEVEL_NO holds when its bar is full, so the number has to
    // be set by now.
    EXPECT_EQ(LEVEL_NO, 4);
}

TEST_F(Bath, TouchesThatMissOrComeTooEarlyChangeNothing) {
    skipTo(Step::FirstGaugeHalf);
    finger.tap({513, 572});
    EXPECT_FALSE(steps().TouchLock());
    EXPECT_TRUE(inSight(hand()));

    finger.tap({255, 572});
    // This tap comes while the first is still being acted on, so each sound below may be heard
    // only once.
    finger.tap({255, 572});
    EXPECT_THAT(journal.sounds(), ElementsAre("button_touch.mp3", "water_out.mp3"));
}

TEST_F(Bath, AToolLetGoEarlyFliesHomeAndIsOfferedAgain) {
    skipTo(Step::Sheet);
    EXPECT_THAT(hand().position(), IsAt(95, 45));
    finger.down({95, 80});
    finger.slideTo({120, 120});
    // The tool is drawn 100 above the finger, here at 120 + 100 = 220, so that the hand doesn't
    // cover it.
    EXPECT_THAT(positionOf(*seen("BBM_Sheet_Use_1.png")), IsAt(120, 220));
    EXPECT_TRUE(seen("BBM_Empty_Button.png"));

    finger.up();
    finger.tap({95, 80});  // Still on its way.
    waitForStep(rig);
    EXPECT_THAT(journal.sounds(), ElementsAre("button_touch.mp3", "ToolsBack.mp3"));
    EXPECT_THAT(hand().position(), IsAt(95, 55));
    EXPECT_TRUE(seen("BBM_Baby_Sheet_THumb.png"));
    EXPECT_FALSE(seen("BBM_Sheet_Use_1.png"));
}

TEST_F(Bath, ToysGoInAnyOrderButNeverToATakenPlace) {
    skipTo(Step::Toys);
    finger.down({384, 60});
    EXPECT_THAT(spritesInSight(Arrow), SizeIs(3));
    finger.slideTo({216, 197});
    finger.up();
    waitForStep(rig);
    // The toy has settled where it was drawn, 197 + 100 = 297, which makes this place taken.
    EXPECT_THAT(positionOf(*seen("BTM_ToyUse_2.png")), IsAt(216, 297));

    finger.tap({384, 60});  // Its thumbnail is used up.
    EXPECT_FALSE(steps().TouchLock());
    finger.down({184, 60});
    finger.slideTo({216, 197});
    // The second toy is over the taken place, so the gesture must stay open, with arrows on the
    // two free places only.
    EXPECT_NE(steps().inProgress(), nullptr);
    EXPECT_THAT(spritesInSight(Arrow), SizeIs(2));
}

TEST_F(Bath, RubbingKeepsItsWorkWhenLetGoAndRepeatsItsSoundOnlyAfterTheCooldown) {
    skipTo(Step::Brush);
    const Sprite& dirt = *seen("QZCB_Leg_Dust_1.png");
    beginGesture(child);
    rubFor(130);
    const auto scrubs = heardAt("brush_new.mp3");
    ASSERT_THAT(scrubs, SizeIs(3));
    // The rubbing has no pause, so the gap between two starts of the sound is the cooldown itself.
    EXPECT_THAT(scrubs[1] - scrubs[0], about(0.76));
    EXPECT_TRUE(flying("BCMTissueDust.plist"));

    finger.up();
    const int workedTo = dirt.opacity();
    // Shows that the rubbing did fade the dirt; otherwise the comparison after the second pick-up
    // would prove nothing.
    EXPECT_LT(workedTo, 200);
    EXPECT_TRUE(rig.audio().stopped("brush_new.mp3"));
    EXPECT_FALSE(flying("BCMTissueDust.plist"));
    EXPECT_THAT(spritesInSight(Arrow), IsEmpty());

    waitForStep(rig);
    beginGesture(child);
    rig.wait(1);
    EXPECT_EQ(dirt.opacity(), workedTo);
    EXPECT_THAT(positionOf(*seen("QZC_Progress_Bar_Down.png")), IsAt(40, 512));
}

TEST_F(Bath, BurstsInOneFrameAllPlayButShareOneWordOfPraise) {
    skipTo(Step::RubHand);
    playAndWait();
    EXPECT_EQ(timesHeard("tool_complete.mp3"), 31);

    // Far enough back that a clip heard at time 0 still passes: 0 - (-2) = 2, which is more than
    // 1.6.
    Seconds lastPraise = -2;
    for (int clip = 1; clip <= 24; ++clip) {
        for (const Seconds time : heardAt(numbered("vac_snd_%d.mp3", clip))) {
            // The clips are visited by number and not by time, so the difference can be negative,
            // hence abs(). One frame of tolerance is allowed.
            EXPECT_GE(std::abs(time - lastPraise), 1.6 - FrameInterval);
            lastPraise = time;
        }
    }
    // Fails if no praise was heard at all, because lastPraise would still be -2.
    EXPECT_GT(lastPraise, 0);
}

TEST_F(Bath, TheBabyKeepsItsEyesShutWhileItsBodyIsRubbed) {
    skipTo(Step::RubHand);
    beginGesture(child);
    // The condition is that the shut eyes are gone, so the wait has to run out: they stay shut for
    // the full 4 s.
    EXPECT_FALSE(rig.waitFor([] { return seen("BTM_Eyeblink_3.png") == nullptr; }, 4));
    finger.up();
    EXPECT_FALSE(seen("BTM_Eyeblink_3.png"));
}

}  // namespace
}  // namespace autoplay
