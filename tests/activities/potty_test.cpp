/*
 * Plays the potty scene from the old diaper to the baby back on the floor, and checks hints,
 * timing, drawing order, loops and particles. The full run walks through a table of steps, while
 * the other tests skip to one step and look closely at what happens during its gesture or just
 * after it. Several keep references or pointers to sprites across later steps, so those sprites
 * have to live on even while they cannot be seen.
 */
#include "activities/potty/toilet_view.h"
#include "support/scene_test.h"

namespace autoplay {
namespace {

using potty::Step;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Property;
using testing::SizeIs;

constexpr auto Diaper = "TM_Daiper_Toilet.png";
constexpr auto Foam = "TM_foam_3.png";
constexpr auto Drop = "LM_Drop.png";

auto allHaveOpacity(int opacity) {
    // The size is checked as well because Each() is satisfied by an empty list.
    return testing::AllOf(SizeIs(26), Each(Property(&Node::opacity, opacity)));
}

class Potty : public SceneTest {
protected:
    Potty() : SceneTest("ToiletView", {.character = 3}) {}
};

TEST_F(Potty, RunsItsStepsInOrderAndOnTime) {
    // Each step, where its hint begins, and the time from the end of its gesture to the next step.
    struct Line {
        int step;
        Vec2 hint;
        Seconds pause;
    };
    constexpr Line Script[]{
        {1, {397, 210}, 2.0},  {4, {427, 447}, 2.8},  {7, {419, 495}, 6.6},  {9, {115, 505}, 2.0},
        {12, {125, 75}, 0.5},  {14, {422, 297}, 1.0}, {17, {682, 679}, 1.0}, {20, {142, 674}, 1.5},
        {23, {130, 70}, 3.5},  {26, {419, 725}, 4.8}, {28, {418, 737}, 0.8}, {30, {678, 690}, 0.5},
        {33, {418, 737}, 4.8}, {35, {418, 737}, 1.8}, {37, {115, 90}, 3.4},
    };
    for (const auto& [step, hint, pause] : Script) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(waitForStep(rig));
        // The hand is compared before expectScript makes the gesture, which is why the script is
        // fed one line at a time. Checking the loops here also requires silence while the water is
        // left running between two steps.
        EXPECT_LT((hand().position() - hint).length(), 11);  // A drag hint may be a frame on its way.
        EXPECT_THAT(rig.audio().loops(), IsEmpty());
        expectScript({{step, pause}});
    }
    EXPECT_FALSE(waitForStep(rig));
    EXPECT_EQ(timesHeard("cheer.mp3"), 1);
}

TEST_F(Potty, TheDiaperIsOverTheLegsOnlyWhileItIsCarried) {
    skipTo(Step::OldDiaper);
    const Sprite &diaper = *seen(Diaper), &legs = *seen("TM_BodyLower_3.png");
    beginGesture(child);
    EXPECT_GT(diaper.zOrder(), legs.zOrder());
    finger.up();
    waitForStep(rig);
    EXPECT_LT(diaper.zOrder(), legs.zOrder());

    skipTo(Step::NewDiaper);
    playStep(child);
    rig.wait(1);
    // Compares addresses: the diaper put on must be the very sprite taken off earlier, and the
    // only one in sight.
    EXPECT_THAT(spritesInSight(Diaper), ElementsAre(&diaper));
    EXPECT_THAT(diaper.position(), IsAt(382, 437));
    EXPECT_THAT(diaper.scale(), IsAt(1, 1));
    EXPECT_LT(diaper.zOrder(), legs.zOrder());
}

TEST_F(Potty, TheBabyStrainsForSixSecondsAndThenSmilesAsBefore) {
    skipTo(Step::Potty);
    playStep(child);
    rig.wait(5.8);
    // The two looks, at 5.8 and 6.1 seconds, enclose the moment when the straining ends.
    EXPECT_THAT(seen("QZEM_pottygestureanimation.png")->position(), IsAt(387, 642));
    EXPECT_TRUE(flying("Poop.plist"));
    EXPECT_THAT(rig.audio().loops(), ElementsAre("TV_water_throw.mp3"));

    rig.wait(0.3);
    EXPECT_THAT(seen("TM_Normal_3.png")->position(), IsAt(387, 647));
    EXPECT_EQ(seen("TM_Normal_3.png")->rotation(), 0);
    EXPECT_FALSE(flying("Poop.plist"));
}

TEST_F(Potty, TheWipeTakes240MovesAndFallsSilentOffTarget) {
    skipTo(Step::Tissue);
    const auto wipe = [this](int moves) {
        // Swings between x 380 and 390, so that one move follows another over the same spot.
        for (; moves > 0; --moves) finger.jumpTo({moves % 2 == 0 ? 380.0F : 390.0F, 345});
    };
    beginGesture(child);
    wipe(100);
    EXPECT_TRUE(seen("QZCT_T_Paper.png") && seen(Arrow) && flying("BCMTissueDust.plist"));
    finger.jumpTo({700, 100});
    EXPECT_TRUE(rig.audio().stopped("HS_towel_rub.mp3"));
    EXPECT_FALSE(flying("BCMTissueDust.plist"));

    finger.up();
    waitForStep(rig);
    EXPECT_FALSE(seen(Arrow) || seen("QZCT_Paper_Use.png"));
    beginGesture(child);
    // The work done before the finger was lifted still counts: 100 and 139 make 239 moves, which
    // leave the step at 10, and one more completes the 240. The jump off target must not have
    // counted, or the step would end too early.
    wipe(139);
    EXPECT_EQ(steps().StepNo(), 10);
    wipe(1);
    EXPECT_EQ(steps().StepNo(), 11);
}

TEST_F(Potty, TheWaterRunsOnInSilenceUntilTheTapIsShut) {
    skipTo(Step::OpenToWet);
    EXPECT_FALSE(seen("TM_BodyLower_3.png") || seen(Diaper));
    playStep(child);
    EXPECT_THAT(rig.audio().loops(), ElementsAre("screw.mp3"));
    rig.wait(1);
    EXPECT_THAT(rig.audio().loops(), ElementsAre("BV_pipe_water.mp3"));
    waitForStep(rig);
    EXPECT_TRUE(flying("tapWater.plist"));
    playAndWait();
    EXPECT_FALSE(flying("tapWater.plist"));
}

TEST_F(Potty, FoamDriesItsOwnDropAndTheRinseBringsTheDropsBack) {
    skipTo(Step::Soap);
    // Found by name and not by sight, since the foam is still transparent. One move turns the
    // first foam from 0 to 1 and its drop from 255 to 254, while the last drop stays as it was.
    // When the soaping is done the foam is opaque, but the drops stop at 10 and do not vanish.
    const auto foam = spritesNamed(Foam), drops = spritesNamed(Drop);
    EXPECT_THAT(drops, allHaveOpacity(255));
    beginGesture(child);
    finger.jumpTo({60, 230});  // The soap's edge reaches the first spot, and not its drop.
    EXPECT_EQ(foam.front()->opacity(), 1);
    EXPECT_EQ(drops.front()->opacity(), 254);
    EXPECT_EQ(drops.back()->opacity(), 255);

    finishGesture(child);
    EXPECT_THAT(foam, allHaveOpacity(255));
    EXPECT_THAT(drops, allHaveOpacity(10));
    EXPECT_EQ(timesHeard("tool_complete.mp3"), 26);

    skipTo(Step::Towel);
    EXPECT_THAT(foam, allHaveOpacity(0));
    EXPECT_THAT(drops, allHaveOpacity(255));
}

TEST_F(Potty, EndsWithOneBabyOnTheFloorOfThePottyRoom) {
    playCareScene(child);
    for (const auto* image : {"THM_BG.png", "TM_Soap.png", "QZTM_Tap_2.png", Foam, Drop}) EXPECT_FALSE(seen(image));
    ASSERT_THAT(spritesInSight("TM_Face_3.png"), SizeIs(1));
    EXPECT_THAT(positionOf(*seen("TM_Face_3.png")), IsAt(384, 530));

    const auto eyelidsOverThePotty = [] {
        return std::ranges::any_of(spritesInSight("TM_Blink_3.png"),
                                   [](const Sprite* eyelids) { return positionOf(*eyelids).y > 700; });
    };
    // A blink shows only now and then, so one look would prove little. For three seconds no
    // eyelids may appear above y 700; those of the baby on the floor, whose face is at y 530, are
    // allowed.
    EXPECT_FALSE(rig.waitFor(eyelidsOverThePotty, 3));
}

}  // namespace
}  // namespace autoplay
