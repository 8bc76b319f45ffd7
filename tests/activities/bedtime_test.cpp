/*
 * Plays the bedtime activity with a simulated finger, from mixing the milk to the music box, and
 * checks what is seen and heard. Several tests stop halfway, with the spoon full, the bottle half
 * drunk or a cheek already kissed, because there the picture depends on what was done before. The
 * last two follow the lullaby and the sleep that comes after it.
 */
#include "activities/bedtime/sleeping_view.h"
#include "support/scene_test.h"

namespace autoplay {
namespace {

using bedtime::Step;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Vec2 Slot{685, 75};

class Bedtime : public SceneTest {
protected:
    Bedtime() : SceneTest("SleepingView", {.character = 4}) {}

    // The finger must already be down; this moves it and lets go.
    void dragTo(Vec2 point) {
        finger.slideTo(point);
        finger.up();
    }
};

TEST_F(Bedtime, RunsItsStepsInOrderAndOnTime) {
    expectScript({
        {1, 6.2},
        {4, 0.5},
        {6, 1.0},
        {8, 4.3},
        {11, 1.0},
        {13, 0.5},
        {16, 1.0},
        {18, 1.8},
        {21, 1.1},
        {23, 1.1},
        {25, 3.1},
        {27, 5.3},
        {30, 2.5},
        {33, 2.5},
        {36, 2.2, 2},
        {36, 4.2},
        {39, 1.5},
        {42, 20.8},
    });
    EXPECT_FALSE(waitForStep(rig));
    EXPECT_EQ(timesHeard("cheer.mp3"), 1);
    // Three kisses are given and each is heard twice.
    EXPECT_EQ(timesHeard("kissingsound.mp3"), 6);
}

TEST_F(Bedtime, AFullSpoonLetGoEarlyGoesBackOntoTheTinWithItsPowder) {
    skipTo(Step::SpoonToBottle);
    beginGesture(child);
    dragTo({150, 850});
    waitForStep(rig);
    // Letting go early doesn't undo the scoop: the step is still to be done, and the spoon waits
    // with its powder.
    EXPECT_EQ(steps().StepNo(), 18);
    EXPECT_THAT(positionOf(*seen("BSM_Mikl_Spoon_Use_2.png")), IsAt(216, 584));
    EXPECT_TRUE(seen("BSM_Mikl_Spoon_Use_4.png"));
    EXPECT_FALSE(seen("BSM_Mikl_Spoon_Thumb.png"));
}

TEST_F(Bedtime, TheBottleStaysFullUntilTheBabyHasHeldAndEmptiedIt) {
    skipTo(Step::Feed);
    finger.tap(Slot);
    // A tap picks the bottle up and lets it go at once, so it has to come back full.
    waitForStep(rig);
    EXPECT_TRUE(seen("BSM_Milk_Bottle_Thumb_2.png"));

    playStep(child);
    rig.wait(1.5);
    EXPECT_TRUE(seen("BSM_Baby_4_1.png") && seen("BSM_Baby_4_2.png"));
    // After 1.5 s the milk is half faded, 255 / 2 = 127 with a margin of 6. The further 1.6 s
    // below go just past the end of the fade.
    EXPECT_NEAR(seen("UFM_Milk_Use_2.png")->opacity(), 127, 6);
    rig.wait(1.6);
    EXPECT_TRUE(seen("BSM_Milk_Bottle_Thumb.png") && seen("DM_Happy_4.png"));
    waitForStep(rig);
    EXPECT_TRUE(seen("DM_Body_4.png") && seen("DM_Normal_4.png"));
    EXPECT_FALSE(seen("BSM_Baby_4_1.png"));
}

TEST_F(Bedtime, KissesGoInAnyOrderButNeverTwiceToOnePlace) {
    constexpr Vec2 UnderRightCheek{483, 333};
    skipTo(Step::Kiss);
    finger.down(Slot);
    EXPECT_THAT(spritesInSight(Arrow), SizeIs(3));
    dragTo(UnderRightCheek);
    waitForStep(rig);
    // The kiss is drawn 80 above the finger: 333 + 80 = 413.
    EXPECT_THAT(positionOf(*seen("PMS_Kiss.png")), IsAt(483, 413));
    EXPECT_THAT(watchHand(rig).points.back(), IsAt(286, 412));

    finger.down(Slot);
    finger.slideTo(UnderRightCheek);
    // The cheek is already kissed, so the step stays at 37, begun but not finished, and only the
    // two free places have arrows.
    EXPECT_EQ(steps().StepNo(), 37);
    EXPECT_THAT(spritesInSight(Arrow), SizeIs(2));
    finger.up();
    EXPECT_THAT(spritesInSight(Arrow), IsEmpty());
}

TEST_F(Bedtime, OnlyATapOnTheLidPlaysTheLullabyAndNoPraiseFollowsIt) {
    skipTo(Step::PlayMusic);
    EXPECT_THAT(seen(Arrow)->position(), IsAt(384, 120));
    // Four points round the lid, on each of which the tap must leave the step, the sounds and the
    // arrow as they were.
    for (const Vec2 elsewhereOnTheBox : {Vec2{460, 40}, {300, 30}, {330, 120}, {384, 175}}) {
        finger.tap(elsewhereOnTheBox);
        EXPECT_EQ(steps().StepNo(), 42) << elsewhereOnTheBox.x << ", " << elsewhereOnTheBox.y;
    }
    EXPECT_THAT(journal.sounds(), IsEmpty());
    EXPECT_TRUE(seen(Arrow));

    finger.tap({420, 85});
    EXPECT_FALSE(seen(Arrow));
    rig.wait(9.9);
    // The twentieth note is due about 10 s after the tap, so it is looked for just before and just
    // after.
    EXPECT_FALSE(seen("BSM_Tone_Music_20.png"));
    rig.wait(0.3);
    EXPECT_THAT(positionOf(*seen("BSM_Tone_Music_20.png")), IsAt(384, 120));

    rig.wait(5);
    EXPECT_THAT(journal.sounds(), ElementsAre("button_touch.mp3", "music_box_shorter.mp3", "tool_complete.mp3"));
    // Once the tune is over no sound may go on looping, and the box must stand straight again.
    EXPECT_THAT(rig.audio().loops(), IsEmpty());
    EXPECT_EQ(seen("BSM_Music.png")->rotation(), 0);
}

TEST_F(Bedtime, TheBabySleepsOnUnderTheLamp) {
    playCareScene(child);
    EXPECT_EQ(seen("PSM_Lamp_Night.png")->opacity(), Opaque);
    // The wait looks for either sign of sleep to go missing, so it has to run out: both last the
    // full 6 s.
    EXPECT_FALSE(rig.waitFor([] { return seen("DM_Blixk_4.png") == nullptr || !flying("sleeping_node.plist"); }, 6));
}

}  // namespace
}  // namespace autoplay
