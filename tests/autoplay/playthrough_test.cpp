/*
 * Plays the game's screens to their end with a simulated child and checks that nothing was missing
 * on the way. A Rig runs the game and keeps a journal, a Child acts on it through a finger, and
 * playThrough takes the child through one screen or the whole game. The parameterized tests repeat
 * this per screen with different babies, banners, seeds and habits. Others break off a gesture
 * half-way with the exit pop-up, feed in faulty scripts or compare the transcripts of two runs.
 */
#include "autoplay/playthrough.h"

#include <gmock/gmock.h>

#include <sstream>

#include "autoplay/monkey.h"
#include "autoplay/players/care.h"
#include "autoplay/players/players.h"
#include "autoplay/script.h"

namespace autoplay {
namespace {

using testing::IsEmpty;

// Fields left out of a run keep their defaults. The monkey's time is in seconds, and 0 means that
// the child starts on an untouched screen.
struct Run {
    std::string screen;
    Rig::Options options;
    Child::Habits habits;
    Seconds monkey = 0;
};

// The monkey comes after the screen is opened and before the child plays, so the child has to cope
// with whatever state it leaves. It shares the rig's seed, which makes a failing run repeatable
// from its options.
void expectFinished(const Run& run) {
    Rig rig(run.options);
    Child child(rig, run.habits);
    openScreen(rig, run.screen);
    if (run.monkey > 0) monkeyAround(child, run.screen, run.monkey, run.options.seed);
    playThrough(child, run.screen);
    EXPECT_THAT(rig.journal().texts(Journal::Kind::Missing), IsEmpty());
}

// Taken from the list of players, so a screen that gains a player is run through the tests below
// without being named here.
std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const Player& player : players()) names.push_back(player.screen);
    return names;
}

class EveryScreen : public testing::TestWithParam<std::string> {};
// The screen's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(screenNames()), [](const auto& each) { return each.param; });

TEST_P(EveryScreen, IsFinishedWithEachBabyWithAndWithoutABanner) {
    for (const int character : {1, 2, 3, 4}) {
        for (const int banner : {0, 100}) {
            SCOPED_TRACE(testing::Message() << "baby " << character << ", banner " << banner);
            // The seed differs in all eight runs: 2 to 5 without a banner, 102 to 105 with one.
            expectFinished({GetParam(), {.character = character, .seed = 1U + character + banner, .banner = banner}});
        }
    }
}

TEST_P(EveryScreen, IsFinishedByAChildWhoLetsGoEarlyAndOpensTheExitPopUpAtEveryStep) {
    expectFinished({GetParam(), {.character = 2, .banner = 60}, {.letsGo = true, .interrupts = true}});
}

/// A tall banner squeezes the scene, and on a box's very edge the game's test and the child's may then disagree. On
/// these seeds the hand that the child waits for after letting go crosses such an edge.
TEST_P(EveryScreen, IsFinishedByAChildWhoLetsGoEarlyUnderATallBanner) {
    for (const std::uint32_t seed : {4, 6, 8}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        expectFinished({GetParam(), {.seed = seed, .banner = 150}, {.letsGo = true}});
    }
}

TEST_P(EveryScreen, CanStillBeFinishedAfterAMonkey) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // The monkey gets 40, 80 and 120 seconds.
        expectFinished({.screen = GetParam(), .options = {.seed = seed}, .monkey = 40.0 * seed});
    }
}

/// Where a care scene's hand does less than lead all the way.
struct HandGaps {
    std::string screen;
    // Numbers of steps, as the child records them while it follows the hand.
    std::set<int> stepsWithoutHand, rubsOvershot;
};

/// Keeps the bytes of a case out of its test's name.
void PrintTo(const HandGaps& gaps, std::ostream* out) {
    *out << gaps.screen;
}

const HandGaps CareScenes[]{
    {.screen = "TeethCleaning", .rubsOvershot = {6}},
    {.screen = "ToiletView"},
    {.screen = "BathView"},
    {.screen = "EatingView"},
    {.screen = "SleepingView", .stepsWithoutHand = {42}},
    {.screen = "CastleView", .stepsWithoutHand = {16}},
    {.screen = "DoctorView", .stepsWithoutHand = {4, 15, 17, 19, 37}},
};

class EveryCareScene : public testing::TestWithParam<HandGaps> {};
INSTANTIATE_TEST_SUITE_P(, EveryCareScene, testing::ValuesIn(CareScenes),
                         [](const auto& each) { return each.param.screen; });

TEST_P(EveryCareScene, IsFinishedByAChildWhoFollowsTheHand) {
    // Four runs cover the four babies and both banner settings without trying every combination.
    for (const auto& [character, banner] : {std::pair{1, 100}, {2, 0}, {3, 0}, {4, 100}}) {
        SCOPED_TRACE(testing::Message() << "baby " << character << ", banner " << banner);
        Rig rig({.character = character, .banner = banner});
        Child child(rig, {.followsHand = true});
        openScreen(rig, GetParam().screen);
        playThrough(child, GetParam().screen);
        // Whole sets are compared, so a step that gains a hand fails the test just as one that
        // loses it does. The table has to be changed along with the scene.
        EXPECT_EQ(child.stepsWithoutHand, GetParam().stepsWithoutHand);
        EXPECT_EQ(child.rubsOvershot, GetParam().rubsOvershot);
    }
}

class EveryDraggingScene : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(, EveryDraggingScene,
                         testing::Values("TeethCleaning", "ToiletView", "BathView", "EatingView", "ColorMatching",
                                         "ConnectAlphabet", "JigsawPuzzle", "SleepingView", "CastleView", "DoctorView"),
                         [](const auto& each) { return each.param; });

TEST_P(EveryDraggingScene, CanBeLeftByTheExitPopUpInMidDrag) {
    for (const int dragsBefore : {0, 1, 2, 3}) {
        Rig rig;
        Child child(rig);
        openScreen(rig, GetParam());
        // The loop ends at a break with the finger still down, since finishGesture is then
        // skipped. Gestures that leave nothing in progress, such as taps, are played but not
        // counted. With dragsBefore at 2, two drags are finished and the third is left hanging.
        for (int drags = 0; waitForStep(rig); finishGesture(child)) {
            beginGesture(child);
            if (stepsOf(rig).inProgress() != nullptr && drags++ == dragsBefore) break;
        }
        child.finger.backKey();
        // A second finger has to press the button, because the child's own is still holding the
        // drag.
        Finger(rig, 1).tapImage("BEM_Yes.png");
        child.finger.slideTo(ScreenCentre);  // Still down, over a scene that is gone.
        child.finger.up();

        EXPECT_THAT(rig.audio().loops(), IsEmpty());
        ASSERT_EQ(rig.screenName(), "LevelScreen");
        // The late move and release must not have disturbed the new screen, so it is played to its
        // end.
        playThrough(child, "LevelScreen");
    }
}

/// The work that the spots of a rub and every bar of the scene show.
double workShown(const Gesture& gesture) {
    double sum = 0;
    if (const auto* const rub = std::get_if<Rub>(&gesture)) {
        for (const Node* spot : rub->spots) sum += spot->opacity();
    }
    for (const ProgressBar* bar : all<ProgressBar>()) sum += bar->percent();
    return sum;
}

TEST_P(EveryDraggingScene, LetsGoOfWhatIsHeldWhenTheExitPopUpOpens) {
    for (const int gesturesBefore : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "after " << gesturesBefore << " drags or rubs");
        Rig rig;
        Child child(rig);
        openScreen(rig, GetParam());
        const StepMachine& steps = stepsOf(rig);
        for (int gestures = 0; waitForStep(rig); finishGesture(child)) {
            beginGesture(child);
            if (steps.inProgress() != nullptr && gestures++ == gesturesBefore) break;
        }
        ASSERT_NE(steps.inProgress(), nullptr);
        // A copy, because inProgress() is null once the pop-up opens, while the moves and
        // comparisons below still need the gesture.
        const Gesture held = *steps.inProgress();
        // The step number has already moved on while a gesture is in progress. Letting go must
        // bring it back by one, so that the same step waits again.
        const int waitingStep = steps.StepNo() - 1;
        const Vec2 aim = aimOf(rig, held);
        const double workDone = workShown(held);

        child.finger.backKey();
        EXPECT_EQ(steps.inProgress(), nullptr);
        // Whatever is heard from here on was caused by moves under the pop-up.
        rig.journal().clear();
        for (int move = 0; move < 600; ++move) {  // Long enough for any drag, and for the longest stir.
            // Had the gesture not been let go, these moves would carry it on to its aim and show
            // in the sounds, the step or the work compared below.
            std::holds_alternative<Rub>(held) ? child.finger.rubAt(aim) : child.finger.stepToward(aim);
        }
        EXPECT_THAT(rig.journal().sounds(), IsEmpty());
        EXPECT_EQ(steps.StepNo(), waitingStep);
        // Exact equality suits these doubles, since nothing may have changed the values that are
        // summed.
        EXPECT_EQ(workShown(held), workDone);

        child.finger.up();
        child.closeExitPopUp();
        ASSERT_TRUE(waitForStep(rig));
        EXPECT_EQ(steps.StepNo(), waitingStep);
        EXPECT_EQ(workShown(held), workDone);
    }
}

TEST(Script, IsRefusedIfItTakesAShotWithoutACameraOrNamesNoFinger) {
    // The last script names a proper finger in its first line, so the complaint has to come from
    // "two", which is no number.
    for (const auto& [text, complaint] : {std::pair{"wait 0.1\nshot splash\n", "--shots"},
                                          {"down 10 10 0\n", "finger"},
                                          {"tap 10 10 2\nup two\n", "finger"}}) {
        Rig rig;
        std::istringstream script(text);
        // The null is the camera that the shot would need.
        EXPECT_THAT([&] { playScript(rig, script, nullptr); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(complaint)))
            << text;
    }
}

TEST(WholeGame, IsPlayedFromLaunchThroughEveryLevel) {
    expectFinished({WholeGame, {.character = 3}});
}

TEST(WholeGame, RepeatsExactlyForTheSameSeed) {
    // The monkey's minute is included, so its choices have to follow from the seed as well.
    const auto transcript = [](std::uint32_t seed) {
        std::ostringstream text;
        expectFinished({.screen = WholeGame, .options = {.seed = seed, .echo = &text}, .monkey = 60});
        return text.str();
    };
    const std::string first = transcript(7);
    // Comparing inside EXPECT_TRUE keeps two transcripts of a whole game out of the failure
    // message.
    EXPECT_TRUE(first == transcript(7));
    // Without this, a transcript that was empty or ignored the seed would pass the line above.
    EXPECT_FALSE(first == transcript(8));
}

}  // namespace
}  // namespace autoplay
