/*
 * Plays the beach activity with a simulated finger: sorting litter, shovelling sand, building a
 * castle, then spray, swatter and bandages. The tests carry things from fixed points to right,
 * wrong or used-up places and compare the sounds, the sprites and the way the hint hand points.
 * carry() leaves the finger down so that an unfinished gesture can be examined, while
 * carryAndWait() lifts it and lets the result play out.
 */
#include "activities/beach/castle_view.h"
#include "support/scene_test.h"

namespace autoplay {
namespace {

using beach::Step;

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto Sparkle = "indication_particle.plist";
constexpr Vec2 Slot{675, 70};

class Beach : public SceneTest {
protected:
    Beach() : SceneTest("CastleView", {.character = 3}) {}

    /// The finger jumps, so that the tool meets nothing on the way.
    void carry(Vec2 from, Vec2 to) {
        finger.down(from);
        finger.jumpTo(to);
    }

    void carryAndWait(Vec2 from, Vec2 to) {
        carry(from, to);
        finger.up();
        waitForStep(rig);
    }

    /// Where the hint hand's fingertip sets out, and where it arrives.
    std::pair<Vec2, Vec2> handEnds() {
        // The way must hold at least one point, as front() and back() are taken without a check.
        const HandWay way = watchHand(rig);
        return {way.points.front(), way.points.back()};
    }

    // The sparkle's sound gives its starting times; whether one is up at the moment is asked with
    // flying().
    [[nodiscard]] std::vector<Seconds> sparkleTimes() const { return heardAt("magical_stars.mp3"); }
};

TEST_F(Beach, RunsItsStepsInOrderAndOnTime) {
    // Steps 4 and 7 alternate twice before each 10, and that whole round comes twice. This is the
    // two scoops per pile that a later test plays by hand.
    expectScript({
        {1, 1.8, 7}, {1, 3.8},     {4, 2.0},  {7, 1.7},  {4, 2.0},  {7, 1.7},  {10, 2.2},    {4, 2.0},
        {7, 1.7},    {4, 2.0},     {7, 1.7},  {10, 4.2}, {13, 3.7}, {16, 2.9}, {18, 1.0, 2}, {18, 4.3},
        {21, 2.8},   {24, 1.5, 6}, {24, 3.5}, {27, 2.8}, {30, 1.5}, {30, 2.5},
    });
    EXPECT_FALSE(waitForStep(rig));
    EXPECT_EQ(steps().StepNo(), 32);
    EXPECT_EQ(timesHeard("cheer.mp3"), 1);
    EXPECT_THAT(positionOf(*seen("DM_Happy_3.png")), IsAt(387, 362));
    EXPECT_THAT(spritesInSight("BCPM_Bandge_Use.png"), SizeIs(2));
    EXPECT_FALSE(seen("BCM_Mud.png"));
}

TEST_F(Beach, LitterIsRefusedOnlyWhenLetGoOverTheWrongBin) {
    skipTo(Step::Litter);
    // There is no bin at this point, so the piece goes home without a refusal.
    carryAndWait({67, 544}, {500, 600});
    EXPECT_THAT(journal.sounds(), ElementsAre("button_touch.mp3", "ToolsBack.mp3"));

    journal.clear();
    // Each piece is let go over the other one's bin: the first belongs near x = 105, the second
    // near x = 305.
    carryAndWait({67, 544}, {330, 50});
    carryAndWait({380, 301}, {80, 50});
    EXPECT_THAT(journal.sounds(), ElementsAre("button_touch.mp3", aRefusal(), "ToolsBack.mp3", "button_touch.mp3",
                                              aRefusal(), "ToolsBack.mp3"));
    EXPECT_THAT(positionOf(*seen("BCM_Garbage_1.png")), IsAt(67, 544));
    EXPECT_THAT(positionOf(*seen("BCM_Garbage_4.png")), IsAt(380, 301));
}

TEST_F(Beach, LitterGoesInAnyOrderAndTheHandShowsTheRightBin) {
    // Halfway between the bins, (105 + 305) / 2 = 205, so a piece let go here meets its own bin
    // whichever that is.
    constexpr Vec2 OverBothBins{205, 50};
    skipTo(Step::Litter);
    for (const Vec2 piece : {Vec2{485, 420}, {67, 544}, {197, 424}}) carryAndWait(piece, OverBothBins);
    // Only two pieces are left. The fingertip starts 5 left of and 25 above the piece at {578,
    // 477}, which gives {573, 502}, and ends over that piece's bin.
    EXPECT_THAT(handEnds(), testing::Pair(IsAt(573, 502), IsAt(105, 170)));
    carryAndWait({578, 477}, OverBothBins);
    EXPECT_THAT(handEnds(), testing::Pair(IsAt(375, 326), IsAt(305, 170)));
    finger.tap({485, 420});  // It is gone.
    EXPECT_FALSE(steps().TouchLock());
}

TEST_F(Beach, LitterSparklesWhileTheChildHesitates) {
    const Seconds opened = rig.now();
    rig.wait(19.1);
    // The first sparkle comes after 10 s and the next 9 s later, so at 19.1 s the second has just
    // begun.
    EXPECT_THAT(sparkleTimes(), ElementsAre(about(opened + 10), about(opened + 19)));
    EXPECT_TRUE(flying(Sparkle));

    // Touching a piece cuts the sparkle short and starts the waiting again, now for 3 s.
    finger.tap({67, 544});
    const Seconds released = rig.now();
    EXPECT_FALSE(flying(Sparkle));
    EXPECT_TRUE(rig.audio().stopped("magical_stars.mp3"));
    rig.wait(7);
    EXPECT_THAT(sparkleTimes().back(), about(released + 3));
    // This sparkle began 3 s after the release and is 4 s old here. The end of the one cut short
    // would have fallen within that time, so it must have been dropped along with it.
    EXPECT_TRUE(flying(Sparkle)) << "the sparkle that was cut short must not end this one";
    rig.wait(0.2);
    EXPECT_FALSE(flying(Sparkle));

    carryAndWait({67, 544}, {105, 50});
    const Seconds sorted = rig.now();
    rig.wait(3);
    // After a sorted piece the wait is shorter, 2.5 s.
    EXPECT_THAT(sparkleTimes().back(), about(sorted + 2.5));

    skipTo(Step::EmptyShovel);
    // Longer than the 10 s that brought the first sparkle, so silence shows that only the litter
    // step sparkles.
    rig.wait(12);
    EXPECT_THAT(sparkleTimes(), IsEmpty());
}

TEST_F(Beach, APileLastsTwoScoopsAndTheFullShovelWaitsBesideIt) {
    constexpr Vec2 AtRightPile{596, 203};
    skipTo(Step::EmptyShovel);
    for (int scoop = 0; scoop < 2; ++scoop) {
        carryAndWait(beach::ShovelHome, AtRightPile);
        // The full shovel is picked up beside the pile and let go over nothing, so it has to
        // return there and not to ShovelHome.
        carryAndWait({661, 323}, {600, 600});
        EXPECT_THAT(positionOf(*seen("BCM_shovel_1.png")), IsAt(661, 323));
        playAndWait();
    }
    playAndWait();
    EXPECT_THAT(spritesInSight("BCM_Sand_Use_2.png"), SizeIs(2));
    EXPECT_FALSE(seen("BCM_bucket_2.png"));
    // Two scoops have used this pile up, so the shovel finds nothing and the gesture stays open.
    carry(beach::ShovelHome, AtRightPile);
    EXPECT_NE(steps().inProgress(), nullptr);
}

TEST_F(Beach, TheSprayWorksOnlyOnTheBabyAndBringsOutTheInsects) {
    constexpr Vec2 OnBaby{490, 290};
    skipTo(Step::Spray);
    const auto insects = spritesNamed("BCPM_Insect");
    ASSERT_THAT(insects, SizeIs(7));
    carry(Slot, OnBaby);
    finger.rubAt(OnBaby, 19);
    EXPECT_TRUE(flying("BCMSprayParticle.plist"));
    EXPECT_TRUE(seen("BCM_Kill-insects_2.png"));
    EXPECT_THAT(positionOf(*seen("QZC_Progress_Bar_Down.png")), IsAt(35, 512));

    // Off the baby, 30 more moves must stop the spray and its sound and add nothing. The opacity
    // of 20 checked below therefore comes from the moves on the baby.
    finger.putAt(Slot);
    finger.rubAt(Slot, 30);
    EXPECT_FALSE(flying("BCMSprayParticle.plist"));
    EXPECT_TRUE(seen("BCM_Kill-insects_1.png"));
    EXPECT_TRUE(rig.audio().stopped("spray.mp3"));
    EXPECT_EQ(insects.front()->opacity(), 20);

    finishGesture(child);
    for (const Sprite* insect : insects) EXPECT_EQ(insect->opacity(), 240);
}

TEST_F(Beach, ArrowsAndHandOfferOnlyWhatIsLeft) {
    skipTo(Step::Swatter);
    playAndWait();
    beginGesture(child);
    // One of the seven insects has been swatted, which leaves six arrows.
    EXPECT_THAT(spritesInSight(Arrow), SizeIs(6));
    finishGesture(child);

    skipTo(Step::Bandage);
    carryAndWait(Slot, {380, 480});
    // The first place has its bandage, so the hand points to the other one.
    EXPECT_THAT(handEnds().second, IsAt(305, 363));
    // The same place again: a used one doesn't take the second bandage.
    carry(Slot, {380, 480});
    EXPECT_NE(steps().inProgress(), nullptr);
    EXPECT_THAT(spritesInSight(Arrow), SizeIs(1));
}

class EachCastle : public Beach, public testing::WithParamInterface<int> {};
// The end of the range is left out, so the castles are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Beach, EachCastle, testing::Range(1, 5));

TEST_P(EachCastle, IsBuiltFromItsOwnPartsInTurn) {
    const auto image = [](const std::string& kind, int part) {
        return numbered("BCM_Castle" + kind + "_%d_%d.png", GetParam(), part);
    };
    skipTo(Step::Design);
    finger.tapImage(numbered("BCM_Castle_%d.png", GetParam()));
    waitForStep(rig);
    // The parts go in order, so the third can't be picked up before the first.
    finger.tapImage(image("Thumb", 3));
    EXPECT_FALSE(steps().TouchLock());

    for (int part = 1; part <= 3; ++part) {
        const Rect thumbnail = boxOf(*seen(image("Thumb", part)));
        // The point is 2 inside the upper edge, the highest grip on the thumbnail. Even from there
        // a move of 1 must not count as arriving.
        const Vec2 topEdge{thumbnail.centre().x, thumbnail.top() - 2};
        carry(topEdge, topEdge + Vec2{1, 0});
        EXPECT_NE(steps().inProgress(), nullptr) << "it lands as it is picked up";
        EXPECT_TRUE(seen(image("Dummy", part)));
        finger.slideTo({384, 450});
        finger.up();
        waitForStep(rig);
        // Each stage replaces the one before, so only the current picture may be seen.
        for (int stage = 1; stage <= 3; ++stage) EXPECT_EQ(seen(image("Use", stage)) != nullptr, stage == part);
        EXPECT_FALSE(seen(image("Thumb", part)));
    }
    EXPECT_EQ(steps().StepNo(), 21);
    // The names are put together from numbers, so this catches a castle for which some picture
    // doesn't exist.
    EXPECT_THAT(journal.texts(Journal::Kind::Missing), IsEmpty());
}

}  // namespace
}  // namespace autoplay
