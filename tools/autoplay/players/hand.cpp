#include "autoplay/players/hand.h"

#include "autoplay/players/care.h"

namespace autoplay {
namespace {

constexpr Seconds HintRound = 2.1;  // Every motion of the hand has come round by then.
constexpr int MostRoundsToAndFro = 10;

Vec2 fingertip(const Rig& rig) {
    return rig.layer().toWorld().apply(handOf(rig).position() + Hints::Fingertip);
}

/// The first thing awaited whose box holds the point, as the game tries them; null if there is none.
const Node* handleUnder(const Rig& rig, Vec2 point) {
    const auto awaited = stepsOf(rig).awaited();
    const auto under =
        std::ranges::find_if(awaited, [&](const Gesture& each) { return boxOf(handleOf(each)).contains(point); });
    return under == awaited.end() ? nullptr : &handleOf(*under);
}

/// Any work on a spot changes this sum.
int opacityOf(const Nodes& spots) {
    int sum = 0;
    for (const Node* spot : spots) sum += spot->opacity();
    return sum;
}

void trace(Finger& finger, const HandWay& way) {
    for (const Vec2 point : way.points) finger.slideTo(point);
}

/// Such a hand may swing wider than the tool is, so the finger joins it on its way.
void followToAndFro(Child& child, const HandWay& way, int step) {
    const StepMachine& steps = stepsOf(child.rig);
    beginGesture(child);
    for (int round = 0; steps.inProgress() != nullptr; ++round) {
        if (round == MostRoundsToAndFro) giveUp(child.rig, step, "the hand's rubbing does not finish it");
        trace(child.finger, way);
    }
}

/// The hand shows where to rub. The rest is left to the child.
void followOntoSpots(Child& child, const HandWay& way, const Rub& rub) {
    const StepMachine& steps = stepsOf(child.rig);
    const int before = opacityOf(rub.spots);
    trace(child.finger, way);
    if (opacityOf(rub.spots) == before) giveUp(child.rig, rub.step.value, "the hand leads past every spot");
    if (!steps.overlap(steps.tool().tip(), *rub.spots.front())) child.rubsOvershot.insert(rub.step.value);
}

void followOneWay(Child& child, const HandWay& way, int step) {
    const StepMachine& steps = stepsOf(child.rig);
    child.finger.down(way.points.front());
    if (steps.StepNo() != step + 1) giveUp(child.rig, step, "the hand sets out beside the tool");
    if (const auto* const rub = std::get_if<Rub>(steps.inProgress())) return followOntoSpots(child, way, *rub);
    trace(child.finger, way);
    if (steps.inProgress() != nullptr) giveUp(child.rig, step, "the hand stops short");
}

}  // namespace

const Sprite& handOf(const Rig& rig) {
    return rig.screen<CareScene>()->hintHand();
}

Vec2 waitForPointing(Rig& rig) {
    const auto pointedAt = [&] { return handleUnder(rig, fingertip(rig)); };
    const auto pointing = [&] {
        return handOf(rig).opacity() > 0 && DesignFrame.contains(fingertip(rig)) && pointedAt() != nullptr;
    };
    if (!rig.waitFor(pointing, HintRound)) giveUp(rig, stepsOf(rig).StepNo(), "the hand points at nothing");
    return wellInside(*pointedAt(), fingertip(rig));
}

HandWay watchHand(Rig& rig) {
    const auto fading = [&] { return handOf(rig).opacity() < Opaque; };
    HandWay way{.toAndFro = !rig.waitFor(fading, HintRound)};
    rig.waitUntil(std::not_fn(fading), "the hand to set out", HintRound);
    way.points.push_back(fingertip(rig));
    for (const Seconds end = rig.now() + HintRound; !fading() && rig.now() < end;) {
        rig.frame();
        way.points.push_back(fingertip(rig));
    }
    return way;
}

void followHand(Child& child) {
    const StepMachine& steps = stepsOf(child.rig);
    const int step = steps.StepNo();
    const bool shown = handOf(child.rig).busy();
    if (!shown) child.stepsWithoutHand.insert(step);
    if (!shown || std::holds_alternative<Tap>(steps.awaited().front())) return beginGesture(child);

    const HandWay way = watchHand(child.rig);
    way.toAndFro ? followToAndFro(child, way, step) : followOneWay(child, way, step);
}

}  // namespace autoplay
