/*
 * Plays the memory game on the rig's clock and checks where the toys and boxes are, which sounds
 * are heard and when. The fixture waits for absolute times, taps toys by their number and reads
 * the board back as a list of toys along a path of twelve places. Tests of a turn skip the opening
 * first, which also empties the journal, so that only the sounds of the turn are compared. The
 * last test does without the fixture and plays a hundred seeded deals to their end.
 */
#include "learning/memory_match.h"

#include "autoplay/players/learning.h"
#include "support/scene_test.h"

namespace autoplay {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto Lift = "button_quenmaril_2.mp3";
constexpr auto Landing = "button_touch_Wood.mp3";
// The path runs right along the top row, left along the middle one and right along the bottom one,
// so neighbours in the list are neighbours on the screen. Index 8 is the bottom left place, {135,
// 171}.
constexpr Vec2 HopPath[]{{135, 789}, {304, 789}, {473, 789}, {642, 789}, {642, 480}, {473, 480},
                         {304, 480}, {135, 480}, {135, 171}, {304, 171}, {473, 171}, {642, 171}};

class Memory : public SceneTest {
protected:
    Memory() : SceneTest("MemoryMatch") {}

    // Takes a time on the rig's clock, not a duration: at 2, waitTill(3.6) waits 1.6.
    void waitTill(Seconds time) { rig.wait(time - rig.now()); }
    void skipOpening() {
        // The boxes land at about 5.9, so at 6.1 they can be opened and the landing sounds are
        // already in the journal that is cleared next.
        waitTill(6.1);
        journal.clear();
    }
    /// Returns the time of the second tap.
    Seconds open(int first, int second) {
        finger.tap(positionOf(toy(first)));
        const Seconds time = rig.now();
        finger.tap(positionOf(toy(second)));
        return time;
    }

    [[nodiscard]] bool locked() const { return rig.screen<learning::MemoryMatch>()->TouchLock(); }
    [[nodiscard]] bool musicHeard() const { return rig.audio().musicIsPlaying() && rig.audio().musicVolume() > 0; }

    /// The toy on each place of the path; 0 where none rests.
    static std::vector<int> layout() {
        std::vector<int> toys;
        for (const Vec2 place : HopPath) {
            toys.push_back(0);
            for (int number = 1; number <= 12; ++number) {
                // A toy counts as resting only within half a unit of the place, so one in mid-hop
                // leaves the 0 there.
                if ((toy(number).position() - place).length() < 0.5) toys.back() = number;
            }
        }
        return toys;
    }
    static const Sprite& boxOver(int number) {
        const auto boxes = spritesNamed("LMM_Box_");
        // The result of the search is dereferenced unchecked, so a box must still lie over the toy
        // when this is called.
        return **std::ranges::find_if(
            boxes, [&](const Sprite* box) { return box->boundingBox().contains(toy(number).position()); });
    }
};

TEST_F(Memory, OpensWithTheToysHoppingInAndTheBoxesDroppingOverThem) {
    waitTill(3.6);
    EXPECT_THAT(layout(), Each(0));
    EXPECT_THAT(heardAt("bg_21.mp3"), ElementsAre(about(0.1)));
    EXPECT_FALSE(musicHeard());

    waitTill(3.75);
    EXPECT_THAT(layout(), Each(testing::Gt(0)));
    EXPECT_THAT(rig.audio().loops(), IsEmpty());
    EXPECT_TRUE(musicHeard());

    waitTill(6.05);
    for (int number = 1; number <= 12; ++number) EXPECT_TRUE(isCovered(number));
    // Six pictures with two boxes each make the twelve boxes.
    for (const auto& picture : series("LMM_Box_%d.png", 6)) EXPECT_THAT(spritesInSight(picture), SizeIs(2));
    EXPECT_THAT(heardAt("pop_up_open.mp3"), AllOf(SizeIs(12), Each(about(5))));
    EXPECT_THAT(heardAt(Landing), AllOf(SizeIs(12), Each(about(5.9))));
}

TEST_F(Memory, TheMusicComesBackWhenTheGameIsLeftInMidTune) {
    waitTill(2);
    finger.backKey();
    child.closeExitPopUp();
    rig.wait(0.1);
    EXPECT_FALSE(musicHeard());

    finger.tapImage("QZC_Level_Button.png");
    finger.tapImage("BEM_Yes.png");
    ASSERT_EQ(rig.screenName(), "LevelScreen");
    EXPECT_TRUE(musicHeard());
}

TEST_F(Memory, NothingOpensBeforeTheBoxesHaveLanded) {
    waitTill(4);
    // Taps go round all twelve places until just before the landing at 5.9 or so.
    for (std::size_t taps = 0; rig.now() < 5.95; ++taps) finger.tap(HopPath[taps % 12]);
    EXPECT_EQ(timesHeard(Lift), 0);
}

TEST_F(Memory, ASlotOpensByItsUprightBoxAndOnlyOnce) {
    skipOpening();
    while (rig.now() < 9) {
        finger.tap({135, 40});     // Just under a box.
        finger.tap({219.5, 172});  // Between two, which wobble meanwhile.
    }
    EXPECT_EQ(timesHeard(Lift), 0);

    finger.tap({135, 278});  // Its very top.
    finger.tap({135, 172});
    rig.wait(1);
    EXPECT_EQ(timesHeard(Lift), 1);
    // Index 8 of the layout is the place at {135, 171}, whose box was tapped.
    EXPECT_FALSE(isCovered(layout()[8]));
    EXPECT_FALSE(locked());
}

TEST_F(Memory, APairStaysOpenAndItsBoxesLeaveToEitherSide) {
    skipOpening();
    // The boxes are looked up before the turn, while they still cover their toys; afterwards the
    // search would find none.
    const Sprite &first = boxOver(4), &second = boxOver(3);
    const Seconds start = open(4, 3);
    rig.waitUntil([&] { return !locked(); }, "the next turn");
    EXPECT_THAT(rig.now() - start, about(0.6));
    EXPECT_THAT(journal.sounds(), ElementsAre(Lift, Lift, "match_sound.mp3", "particle.mp3", "vac_snd_1.mp3"));

    rig.wait(3);
    EXPECT_LT(first.boundingBox().right(), 0);
    EXPECT_GT(second.boundingBox().left(), 768);
}

TEST_F(Memory, AWrongPairIsCoveredAgainAndNoThirdBoxOpensMeanwhile) {
    skipOpening();
    // The third toy is tapped until 1.4 and the empty corner after that, because a tap on the toy
    // as the lock opens at about 1.5 would start a new turn.
    const Seconds start = open(2, 3);
    while (locked()) finger.tap(rig.now() - start < 1.4 ? positionOf(toy(1)) : Vec2{});
    EXPECT_THAT(rig.now() - start, about(1.5));
    EXPECT_THAT(journal.sounds(), ElementsAre(Lift, Lift, AnyOf("try_again.mp3", "oooooo.mp3"), Landing));
    EXPECT_THAT(heardAt(Landing), ElementsAre(about(start + 1.3)));
    EXPECT_TRUE(isCovered(2) && isCovered(3));
    EXPECT_TRUE(rig.waitFor([&box = boxOver(2)] { return box.rotation() > 3; }, 1));
}

TEST_F(Memory, TheLastPairStartsADanceThatPutsEveryToyBack) {
    skipOpening();
    const auto dealt = layout();
    Seconds decided = 0;
    // An odd number and the next even one are a pair: 1 and 2, 3 and 4, up to 11 and 12.
    for (int number = 1; number < 12; number += 2) {
        decided = open(number, number + 1) + 0.6;
        rig.wait(0.6);
    }

    waitTill(decided + 8);
    auto farEnd = dealt;
    // Rotating by one puts every toy one place back on the path and the first toy on the last
    // place: 5, 9, 2 becomes 9, 2, 5.
    std::rotate(farEnd.begin(), farEnd.begin() + 1, farEnd.end());
    EXPECT_EQ(layout(), farEnd);
    EXPECT_FALSE(musicHeard());
    waitTill(decided + 14.55);
    EXPECT_EQ(layout(), dealt);
    waitTill(decided + 15);
    EXPECT_TRUE(flying("paperparticle_new.plist"));
    EXPECT_TRUE(musicHeard());

    rig.waitForNextScene();
    EXPECT_EQ(rig.screenName(), "LearningActivity");
    EXPECT_THAT(rig.now(), about(decided + 16.6));
    EXPECT_THAT(heardAt("bg_21.mp3"), ElementsAre(about(decided + 1)));
    EXPECT_THAT(heardAt("cheer.mp3"), ElementsAre(about(decided + 14.6)));
}

TEST(MemoryDeals, AHundredAreFinishedDespiteWrongGuesses) {
    std::set<std::size_t> wrongGuesses;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        Rig rig({.seed = seed});
        Child child(rig);
        openScreen(rig, "MemoryMatch");
        playMemoryMatch(child);
        const auto count = [&](const char* sound) { return rig.journal().count(Journal::Kind::Sound, sound); };
        ASSERT_EQ(rig.screenName(), "LearningActivity") << "seed " << seed;
        ASSERT_EQ(count("match_sound.mp3"), 6) << "seed " << seed;
        wrongGuesses.insert(count("try_again.mp3") + count("oooooo.mp3"));
    }
    // More than two different counts of wrong guesses show that the deals really differ in how
    // they are played.
    EXPECT_GT(wrongGuesses.size(), 2);
}

}  // namespace
}  // namespace autoplay
