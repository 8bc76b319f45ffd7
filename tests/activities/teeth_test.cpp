/*
 * Plays the teeth cleaning scene, first the items and then the five tools, and checks what each
 * tool does to dirt, germs, sounds and the face. A tool is picked up at Slot and works at a point
 * away from the finger, so the tests aim by subtracting that offset from the target. skipToTool
 * brings a tool up untouched and with an empty journal; from there a test moves the finger itself
 * or lets playStep do it. Counts of moves matter, because dirt and germs wear off stroke by
 * stroke.
 */
#include "activities/teeth/teeth_cleaning.h"
#include "support/scene_test.h"

namespace autoplay {
namespace {

using teeth::Step;
using testing::ElementsAre;

// The values are part of the tools' image names, so Brush has to be 1 and the order must stay as
// it is.
enum ToolNumber { Brush = 1, Knocker, TongueCleaner, Glass, Spray };

constexpr Vec2 Slot{695, 275};
/// From the finger.
constexpr Vec2 ToBristles{-129, 130};

class Teeth : public SceneTest {
protected:
    Teeth() : SceneTest("TeethCleaning", {.character = 2}) {}

    void skipToTool(ToolNumber tool) {
        while (waitForStep(rig) && seen(numbered("ToolThumb_%d_TCM.png", tool)) == nullptr) playStep(child);
        journal.clear();
    }

    [[nodiscard]] std::vector<Seconds> heardSince(Seconds start, const std::string& sound) const {
        auto times = heardAt(sound);
        for (Seconds& time : times) time -= start;
        return times;
    }
};

TEST_F(Teeth, RunsItsStepsInOrderAndOnTime) {
    waitForStep(rig);
    EXPECT_THAT(rig.now(), about(1.7));
    expectScript({
        {1, 1.1, 2},
        {1, 2.6},
        {4, 4.4},
        {6, 2.7},
        {6, 2.2, 4},
        {6, 4.2},
        {6, 3.9},
        {6, 9.4},
        {6, 6.1},
    });
    EXPECT_FALSE(waitForStep(rig));
    EXPECT_EQ(timesHeard("cheer.mp3"), 1);
    EXPECT_TRUE(seen("Happy_Normal_2_TCM.png"));
}

TEST_F(Teeth, ItemsGoInAnyOrderButOnlyToTheirOwnPlace) {
    skipTo(Step::Items);
    finger.down({555, 90});
    finger.slideTo({371, 601});
    EXPECT_NE(steps().inProgress(), nullptr);
    finger.slideTo({372, 815});
    finger.up();
    waitForStep(rig);
    EXPECT_THAT(hand().position(), IsAt(225, 60));
    EXPECT_EQ(seen("ThumbUse_3_TCM.png")->rotation(), -122);

    finger.tap({555, 90});   // Taken.
    finger.tap({372, 815});  // Not to be squeezed yet.
    EXPECT_FALSE(steps().TouchLock());
    finger.down({215, 90});
    EXPECT_EQ(seen("ThumbUse_1_TCM.png")->rotation(), 0);
}

TEST_F(Teeth, TheHandLeadsTheToolAcrossTheDirtWhichThenGoesUnderAFingerThatKeepsToOnePlace) {
    for (const auto& [tool, sound] : {std::pair{Brush, "teeth_clean.mp3"}, std::pair{TongueCleaner, "broom1.mp3"}}) {
        skipToTool(tool);
        for (int picks = 1; waitForStep(rig) && std::holds_alternative<Rub>(steps().awaited().front()); ++picks) {
            // Bounds the loop: a spot that never came clean would leave the same rub awaited for
            // ever.
            ASSERT_LE(picks, 7) << "there are no more spots than that";
            journal.clear();
            followHand(child);
            EXPECT_EQ(timesHeard(sound), 1);
            const Vec2 aim = aimOf(rig, *steps().inProgress());
            finger.slideTo(aim);
            finger.rubAt(aim, 240);
            finger.up();
        }
    }
}

TEST_F(Teeth, TheToolCleansAndNotTheFingerThatHoldsIt) {
    for (const auto& [tool, dirt] :
         {std::pair{Brush, "YellowDust_2_TCM.png"}, std::pair{TongueCleaner, "Tongue_Dust_TCM.png"}}) {
        skipToTool(tool);
        const Sprite& spot = *seen(dirt);
        finger.down(Slot);
        finger.jumpTo(spot.position());
        // With the finger itself on the spot nothing may change. Moved back by the tip's offset,
        // so that the tip is on the spot, a single move takes one step off the opacity.
        EXPECT_EQ(spot.opacity(), Opaque) << dirt;
        finger.jumpTo(spot.position() - steps().tool().tipOffset());
        EXPECT_EQ(spot.opacity(), Opaque - 1) << dirt;
        finger.up();
    }
}

TEST_F(Teeth, TheSprayIsTakenByAFingerThatComesDownOnTheMouthFromAbove) {
    skipToTool(Spray);
    finger.down(Slot);
    finger.jumpTo({384, 432});
    EXPECT_EQ(steps().StepNo(), 8);
}

TEST_F(Teeth, AGermGivesUpAfterFiftyFiveStrokes) {
    skipToTool(Brush);
    finger.down(Slot);
    // Works out to (629, 430) for the finger. After 54 strokes the germ is still there, the 55th
    // drives it out, and 40 more on the same place must not do so again.
    const Vec2 ontoGerm2 = Vec2{500, 560} - ToBristles;
    finger.jumpTo(ontoGerm2, 54);
    EXPECT_EQ(timesHeard("germs_out.mp3"), 0);
    finger.jumpTo(ontoGerm2);
    EXPECT_EQ(timesHeard("germs_out.mp3"), 1);
    finger.jumpTo(ontoGerm2, 40);
    EXPECT_EQ(timesHeard("germs_out.mp3"), 1);
    EXPECT_FALSE(seen("germs_2_TCM.png"));
    EXPECT_TRUE(seen("germs_1_TCM.png"));
}

TEST_F(Teeth, GermsThatTheBrushMissedDoNotComeBack) {
    skipToTool(Brush);
    finger.down(Slot);
    for (const Vec2 bristles : {Vec2{185, 462}, Vec2{415, 650}, Vec2{450, 290}})
        finger.jumpTo(bristles - ToBristles, 240);
    // The wait below means something only if the brushing is finished and no germ was driven out
    // on the way, so both are asserted first.
    ASSERT_EQ(steps().StepNo(), 8);
    ASSERT_EQ(timesHeard("germs_out.mp3"), 0);
    const auto anyGerm = [] { return std::ranges::any_of(series("germs_%d_TCM.png", 3), seen); };
    EXPECT_FALSE(rig.waitFor(anyGerm, 12));
}

TEST_F(Teeth, AKnockOnTwoPiecesTakesOnlyTheFirst) {
    skipToTool(Knocker);
    finger.down(Slot);
    // The vector subtracted is the knocker's own offset, which puts the finger at (541, 238).
    // Piece 5 lies only 24 across and 8 down from the point that is hit, yet it must stay where it
    // is while piece 3 falls.
    finger.jumpTo(Vec2{370, 365} - Vec2{-171, 127}, 2);
    finger.up();
    waitForStep(rig);
    EXPECT_FALSE(seen("GreenDust_3_TCM.png"));
    EXPECT_THAT(positionOf(*seen("GreenDust_5_TCM.png")), IsAt(394, 357));
    EXPECT_EQ(timesHeard("tooth_fall_on_table.mp3"), 1);
}

TEST_F(Teeth, TheWaterIsInTheGlassFromThePickAndGoesHomeWithIt) {
    skipToTool(Glass);
    finger.down(Slot);
    EXPECT_THAT(positionOf(*seen("Water_TCM.png")), IsAt(695, 275));
    EXPECT_THAT(positionOf(*seen("Water_Glass_TCM.png")), IsAt(695, 275));
    finger.up();
    waitForStep(rig);
    EXPECT_FALSE(seen("Water_TCM.png"));
}

TEST_F(Teeth, DrinksGurglesAndIsSprayedOnTime) {
    skipToTool(Glass);
    playStep(child);
    // Lifting the finger took a frame, so this goes back to the moment of the gesture itself.
    Seconds hit = rig.now() - FrameInterval;
    waitForStep(rig);
    EXPECT_THAT(heardSince(hit, "WaterDrinkSnd.mp3"), ElementsAre(about(0.5)));
    EXPECT_THAT(heardSince(hit, "gurglingsound.mp3"), ElementsAre(about(3.7)));
    EXPECT_TRUE(rig.audio().stopped("gurglingsound.mp3"));

    playStep(child);
    hit = rig.now() - FrameInterval;
    waitForStep(rig);
    // The first spray comes after 0.8 seconds and the others at intervals of 0.6; the exact list
    // allows no fifth.
    EXPECT_THAT(heardSince(hit, "spray2.mp3"), ElementsAre(about(0.8), about(1.4), about(2.0), about(2.6)));
}

TEST_F(Teeth, TheFaceChangesOnlyWhileTheScreenIsWhite) {
    for (const auto& [tool, face] :
         {std::pair{TongueCleaner, "Face_Normal_2_TCM.png"}, std::pair{Glass, "Face_Large_2_TCM.png"},
          std::pair{Spray, "Face_Normal_2_TCM.png"}}) {
        skipToTool(tool);
        playStep(child);
        // Returns as soon as the new face is in sight, so the flash is examined at the moment of
        // the change, when it must be fully opaque to hide it.
        rig.waitUntil([image = face] { return seen(image) != nullptr; }, face);
        const Sprite* const flash = seen("White_Screen_ruvo_768.png");
        ASSERT_TRUE(flash);
        EXPECT_EQ(flash->opacity(), Opaque);
    }
}

}  // namespace
}  // namespace autoplay
