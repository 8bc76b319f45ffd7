#include "autoplay/players/learning.h"

#include "learning/memory_match.h"

namespace autoplay {
namespace {

constexpr int ToyCount = 12;

int twinOf(int number) {
    return number % 2 == 1 ? number + 1 : number - 1;
}

/// The covered toys, in the order in which a child reads the shelves.
std::vector<int> coveredToys() {
    std::vector<int> covered;
    for (int number = 1; number <= ToyCount; ++number) {
        if (isCovered(number)) covered.push_back(number);
    }
    std::ranges::sort(covered, {}, [](int number) {
        const Vec2 place = toy(number).position();
        return std::pair(-place.y, place.x);
    });
    return covered;
}

/// The twin of the toy that is showing, if the child knows where that is; else one that it has not seen yet; else any.
int nextGuess(const std::set<int>& known) {
    const auto covered = coveredToys();
    for (const int number : covered) {
        if (known.contains(number) && !isCovered(twinOf(number))) return number;
    }
    const auto unknown = std::ranges::find_if(covered, [&](int number) { return !known.contains(number); });
    return unknown != covered.end() ? *unknown : covered.at(0);
}

/// Returns false if the scene ends first.
bool waitForTurn(Rig& rig) {
    const auto ended = sceneChange();
    rig.waitUntil([&] { return ended() || !rig.screen<learning::MemoryMatch>()->TouchLock(); }, "a turn");
    return !ended();
}

}  // namespace

const Sprite& toy(int number) {
    return *spritesNamed(numbered("LMM_TOY_%d.png", number)).front();
}

bool isCovered(int number) {
    return std::ranges::any_of(spritesNamed("LMM_Box_"), [place = toy(number).position()](const Sprite* box) {
        return (box->position() - place).length() < 5;
    });
}

void playLearningHub(Child& child) {
    for (int number = 1; const auto* game : {"ColorMatching", "ConnectAlphabet", "JigsawPuzzle", "MemoryMatch"}) {
        const std::string button = numbered("BPMPlay_Level_0%d.png", number++);
        if (child.finished.contains(game)) continue;
        child.pauseAtStep();
        child.finger.tapImage(button);
        return child.rig.waitForNextScene();
    }
}

void playMemoryMatch(Child& child) {
    constexpr int MostTaps = 4 * ToyCount;
    std::set<int> known;
    for (int taps = 0; waitForTurn(child.rig); ++taps) {
        if (taps == MostTaps) throw Stuck("MemoryMatch: the turns go round in circles");
        child.pauseAtStep();
        const int guess = nextGuess(known);
        child.finger.tap(positionOf(toy(guess)));
        known.insert(guess);
    }
}

}  // namespace autoplay
