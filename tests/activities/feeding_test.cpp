/*
 * Plays the feeding scene, from cooking to the last spoonful, and checks step order, timing,
 * sounds and the places of its sprites. Most tests skip to one step and then either let playStep
 * make the right gesture or move the finger by hand to make an incomplete one. While a gesture is
 * being worked on, inProgress() is not null; TouchLock() shows whether the scene has taken the
 * touch and is busy answering it. The `stir` helper builds on the first of these to measure how
 * long a stirring step lasts.
 */
#include "activities/feeding/script.h"
#include "engine/trail.h"
#include "support/scene_test.h"

namespace autoplay {
namespace {

using feeding::Step;
using testing::ElementsAre;
using testing::SizeIs;

class Feeding : public SceneTest {
protected:
    explicit Feeding(int banner = 0) : SceneTest("EatingView", {.character = 2, .banner = banner}) {}

    /// Stirs on the spot, lifting the finger once on the way, and returns after how many moves each picture showed.
    /// The last number is that of the move which finished the work.
    std::vector<int> stir(Vec2 point, const std::vector<std::string>& pictures) {
        constexpr int MoveBeforePause = 7;
        std::vector<int> moves;
        finger.down(point);
        int move = 0;
        // Ends when the scene takes the work as done; the limit of 1000 stops a stir that never
        // finishes. Since the finger is put down again before this check, a spoon that was not
        // picked up again after the pause would end the loop at move 7.
        while (steps().inProgress() != nullptr && move < 1000) {
            finger.stepToward(point + Vec2{static_cast<float>(++move % 2), 0});
            // Looks only for the next picture in the list, so each is noted once, at the move that
            // first showed it. For the eggs that gives 2, 128, 254 and 380, and 480 is added at
            // the end.
            if (moves.size() < pictures.size() && seen(pictures[moves.size()])) moves.push_back(move);
            if (move != MoveBeforePause) continue;
            finger.up();
            finger.down(point);
        }
        finger.up();
        moves.push_back(move);
        return moves;
    }
};

class FeedingUnderABanner : public Feeding {
protected:
    FeedingUnderABanner() : Feeding(100) {}
};

// Step numbers go back where a pair is repeated: 25 and 27 come three times, and only the last 27
// takes 4.2 seconds instead of 2. The final step is played by hand below, because no step follows
// it.
TEST_F(Feeding, RunsItsStepsInOrderAndOnTime) {
    waitForStep(rig);
    EXPECT_THAT(rig.now(), about(2));
    // clang-format off
    expectScript({
        {1, 4.19}, {3, 6.2}, {5, 6.2}, {7, 0.5}, {9, 3.8},
        {11, 0}, {13, 1}, {15, 0}, {17, 5}, {19, 0.5}, {21, 0}, {23, 4},
        {25, 1}, {27, 2}, {25, 1}, {27, 2}, {25, 1}, {27, 4.2},

        {30, 2}, {32, 6.3}, {35, 1}, {37, 0.5}, {40, 1}, {42, 1.8}, {45, 2.1}, {47, 1.1}, {49, 2.4}, {51, 5.3},

        {54, 2}, {56, 5.1}, {56, 5.1}, {56, 4.1}, {59, 1.1}, {62, 4}, {64, 3.6}, {66, 6.3},

        {69, 6.3}, {72, 1.1}, {74, 0.5}, {77, 1}, {79, 1.5}, {77, 1}, {79, 1.5}, {82, 3.1}, {84, 0},
        {86, 1}, {88, 2}, {86, 1}, {88, 2}, {86, 1}, {88, 5.2},

        {91, 0.8}, {94, 2}, {97, 0.7}, {99, 0.7}, {101, 1}, {103, 0.8}, {106, 0.8}, {109, 2}, {112, 2}, {115, 5.4},
        {117, 1.2}, {119, 2}, {117, 1.2}, {119, 2}, {117, 1.2},
    });
    // clang-format on
    playStep(child);
    // Read after the finger was lifted, so it may be a frame late; about() allows two and a half.
    const Seconds lastSpoonful = rig.now();
    EXPECT_FALSE(waitForStep(rig));
    EXPECT_THAT(heardAt("cheer.mp3"), ElementsAre(about(lastSpoonful + 3.7)));
    EXPECT_EQ(timesHeard("eat_real.mp3"), 9);
    EXPECT_EQ(timesHeard("ToolCome.mp3"), 45);  // Things that slide together share one.
}

TEST_F(FeedingUnderABanner, TheHandAndTheBurstFindALidThatLiesOnTheTable) {
    skipTo(Step::CapOn);
    EXPECT_THAT(hand().position(), IsAt(144, 127));
    playStep(child);
    rig.wait(0.6);
    auto bursts = all<Particles>();
    std::erase_if(bursts, [](const Particles* each) { return each->description() != "All_tool_final_pa.plist"; });
    EXPECT_THAT(bursts.back()->position(), IsAt(235, 307));
}

TEST_F(Feeding, TheEggsTakeFourHundredAndEightyStirsAndThePorridgeAHundredAndTwentyTwo) {
    skipTo(Step::StirEgg);
    EXPECT_THAT(stir({150, 220}, series("Mix_%d_EM.png", 4)), ElementsAre(2, 128, 254, 380, 480));
    // The finger went down twice during the stir, and neither press may make the sound of picking
    // something up.
    EXPECT_EQ(timesHeard("button_touch.mp3"), 0);
    EXPECT_FALSE(seen("Egg_Use_EM.png"));

    skipTo(Step::StirPorridge);
    EXPECT_THAT(stir({425, 210}, series("QZEM_Mix_cerelac_%d.png", 3)), ElementsAre(1, 41, 81, 122));
    EXPECT_FALSE(seen("QZEM_cerelac_1.png"));
    rig.wait(0.3);
    EXPECT_FALSE(seen("QZC_Progress_Bar_Down.png"));
}

TEST_F(Feeding, AStirringSpoonStaysInItsBowl) {
    const auto expectCorners = [&](Step step, const std::string& image, Vec2 bottomLeft, Vec2 topRight) {
        skipTo(step);
        const Sprite& spoon = *seen(image);
        finger.down(spoon.position());
        // Both targets lie far outside the bowl, so the spoon must stop at opposite corners of its
        // range while the finger goes on. For the eggs that range is 103 wide and 40 high.
        finger.slideTo({10, 10});
        EXPECT_THAT(spoon.position(), IsAt(bottomLeft.x, bottomLeft.y));
        finger.slideTo({700, 700});
        finger.up();
        EXPECT_THAT(spoon.position(), IsAt(topRight.x, topRight.y));
        EXPECT_FALSE(steps().TouchLock());
    };
    expectCorners(Step::StirEgg, "Spoon_1_EM.png", {116, 208}, {219, 248});
    expectCorners(Step::StirPorridge, "QZEM_Spoon.png", {362, 193}, {469, 222});
}

TEST_F(Feeding, WhatIsLetGoEarlyGoesBackAsItWas) {
    const struct {
        Step step;
        std::string image;
        Vec2 home;
    } cases[]{
        {Step::Egg, "Egg_EM.png", {620, 145}},
        {Step::IntoOven, "Mix_4_EM.png", {605, 165}},
        {Step::OutOfOven, "Bowl_2_EM.png", {239, 163}},
        {Step::FeedOmelette, "Spoon_3_EM.png", {435, 211}},
        {Step::PowderToBottle, "BSM_Mikl_Spoon_Use_2.png", {643, 290}},
        {Step::FeedBottle, "QZEM_Bottle_2.png", {235, 195}},
        {Step::Plate, "FruitPlate_01_EM.png", {595, 140}},
        {Step::MixerLidOn, "Mixer_3_EM.png", {395, 115}},
        {Step::FeedJuice, "Glass_1_EM.png", {385, 145}},
        {Step::CerealToBowl, "QZEM_Spoon_3Cerelac.png", {645, 333}},
        {Step::FeedPorridge, "QZEM_Spoon_2.png", {425, 230}},
    };
    // One run of the scene serves all the cases, and skipTo plays forward, so the rows have to
    // stay in the order of the steps. A gesture let go early leaves its step open, and the next
    // skip goes on from there.
    for (const auto& [step, image, home] : cases) {
        SCOPED_TRACE(image);
        skipTo(step);
        beginGesture(child);
        finger.stepToward(finger.position() + Vec2{0, -20});
        finger.up();
        waitForStep(rig);
        EXPECT_THAT(journal.sounds(), ElementsAre("button_touch.mp3", "ToolsBack.mp3"));
        // Stops the test here if the sprite is missing, because the next line dereferences it.
        ASSERT_TRUE(seen(image));
        EXPECT_THAT(positionOf(*seen(image)), IsAt(home.x, home.y));
    }
}

TEST_F(Feeding, TheOvenBakesUntilItsButtonIsPressedAgain) {
    skipTo(Step::OvenOn);
    finger.tap({223, 138});  // The door.
    EXPECT_FALSE(steps().TouchLock());
    finger.tap({405, 200});  // Beside the button, but near enough.
    // Eight seconds without a touch show that the baking does not end by itself.
    rig.wait(8);
    EXPECT_TRUE(flying("QZEM_SteamParticle.plist"));
    EXPECT_THAT(rig.audio().loops(), ElementsAre("oven_bake.mp3"));

    playStep(child);
    EXPECT_FALSE(flying("QZEM_SteamParticle.plist"));
    EXPECT_THAT(rig.audio().loops(), ElementsAre());
}

TEST_F(Feeding, TheBabyHoldsItsDrinkAndSmilesUntilTheBottleIsGone) {
    skipTo(Step::FeedBottle);
    playStep(child);
    rig.wait(1.5);
    for (const auto* image : {"QZEM_Body_2.png", "QZEM_Hand_2.png", "EM_NMouth_2.png", "QZEM_CapCUt.png"}) {
        EXPECT_TRUE(seen(image)) << image;
    }
    // Now 3.5 seconds after the gesture: the drinking pose has given way to the smile, which in
    // turn must be gone when the next step opens.
    rig.wait(2);
    EXPECT_TRUE(rig.audio().stopped("baby_suck_milk.mp3"));
    EXPECT_TRUE(seen("EM_Body_2.png") && seen("QZEM_Happy_2.png"));
    EXPECT_FALSE(seen("QZEM_Hand_2.png") || seen("QZEM_Milk.png") || seen("QZEM_Water.png"));
    waitForStep(rig);
    EXPECT_TRUE(seen("EM_NMouth_2.png"));
}

TEST_F(Feeding, ASwipeThatStopsShortCutsNothingAndStartsAfresh) {
    skipTo(Step::HalveApple);
    finger.drag({568, 253}, {568, 110});
    EXPECT_TRUE(inSight(hand()));
    EXPECT_TRUE(seen("QZEM_Apple_1.png"));

    // Had the short swipe been remembered, a touch at its end could complete it. Three presses may
    // make only two sounds, as this one is not the start of a swipe. The full swipe then runs from
    // 320 down to 100 and must cut the apple without help from the first.
    finger.tap({568, 110});  // Where the last one ended.
    finger.down({568, 320});
    finger.slideTo({568, 100});
    EXPECT_TRUE(seen("QZEM_Apple_2.png"));
    EXPECT_EQ(timesHeard("button_touch.mp3"), 2);
    EXPECT_THAT(all<Trail>(), SizeIs(1));
}

}  // namespace
}  // namespace autoplay
