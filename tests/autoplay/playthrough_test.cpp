#include "autoplay/playthrough.h"

#include <gmock/gmock.h>

#include <sstream>

#include "autoplay/monkey.h"
#include "autoplay/players/players.h"

namespace autoplay {
namespace {

using testing::IsEmpty;

struct Run {
    std::string screen;
    Rig::Options options;
    Child::Habits habits;
    Seconds monkey = 0;
};

void expectFinished(const Run& run) {
    Rig rig(run.options);
    Child child(rig, run.habits);
    openScreen(rig, run.screen);
    if (run.monkey > 0) monkeyAround(child, run.screen, run.monkey, run.options.seed);
    playThrough(child, run.screen);
    EXPECT_THAT(rig.journal().texts(Journal::Kind::Missing), IsEmpty());
}

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const Player& player : players()) names.push_back(player.screen);
    return names;
}

class EveryScreen : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(screenNames()), [](const auto& each) { return each.param; });

TEST_P(EveryScreen, IsFinishedWithEachBabyWithAndWithoutABanner) {
    for (const int character : {1, 2, 3, 4}) {
        for (const int banner : {0, 100}) {
            SCOPED_TRACE(testing::Message() << "baby " << character << ", banner " << banner);
            expectFinished({GetParam(), {.character = character, .seed = 1U + character + banner, .banner = banner}});
        }
    }
}

TEST_P(EveryScreen, IsFinishedByAChildWhoLetsGoEarlyAndOpensTheExitPopUpAtEveryStep) {
    expectFinished({GetParam(), {.character = 2, .banner = 60}, {.letsGo = true, .interrupts = true}});
}

TEST_P(EveryScreen, CanStillBeFinishedAfterAMonkey) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        expectFinished({.screen = GetParam(), .options = {.seed = seed}, .monkey = 40.0 * seed});
    }
}

TEST(WholeGame, IsPlayedFromLaunchThroughEveryLevel) {
    expectFinished({WholeGame, {.character = 3}});
}

TEST(WholeGame, RepeatsExactlyForTheSameSeed) {
    const auto transcript = [](std::uint32_t seed) {
        std::ostringstream text;
        expectFinished({.screen = WholeGame, .options = {.seed = seed, .echo = &text}, .monkey = 60});
        return text.str();
    };
    const std::string first = transcript(7);
    EXPECT_TRUE(first == transcript(7));
    EXPECT_FALSE(first == transcript(8));
}

}  // namespace
}  // namespace autoplay
