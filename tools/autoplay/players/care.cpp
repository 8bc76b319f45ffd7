/*
 * Plays a care scene as a loop: wait until a step accepts touch, press on what it awaits, steer
 * the finger frame by frame until no gesture is in progress, then lift. The step machine is read
 * afresh on each pass, so the game's own state decides when a gesture is over. Scenes that stall,
 * go round in circles or end too soon raise Stuck with the screen and step.
 */
#include "autoplay/players/care.h"

#include "autoplay/players/hand.h"

namespace autoplay {
namespace {

constexpr Seconds LongestDrag = 5;

// Starts the work, lifts too soon, checks that the same step waits again, and presses anew so that
// finishGesture can carry on. If the gesture is already complete, there is nothing to interrupt
// and it returns.
void letGoEarly(Child& child) {
    const StepMachine& steps = stepsOf(child.rig);
    const Gesture* const gesture = steps.inProgress();
    if (gesture == nullptr) return;
    if (std::holds_alternative<Rub>(*gesture)) {
        for (int move = 0; move < 90 && steps.inProgress() != nullptr; ++move)
            child.finger.rubAt(aimOf(child.rig, *gesture));
    } else {
        child.finger.stepToward(child.finger.position() + Vec2{3, 0});
    }
    if (steps.inProgress() == nullptr) return;

    // While a gesture is under way the step number is one past the step that waited. Letting go
    // during step 8 must therefore lead back to step 7.
    const int waitingStep = steps.StepNo() - 1;
    child.finger.up();
    if (!waitForStep(child.rig) || steps.StepNo() != waitingStep)
        giveUp(child.rig, waitingStep, "it does not wait again");
    child.rig.wait(0.2);
    beginGesture(child);
}

}  // namespace

void giveUp(const Rig& rig, int step, const std::string& why) {
    throw Stuck(rig.screenName() + ", step " + std::to_string(step) + ": " + why);
}

const StepMachine& stepsOf(const Rig& rig) {
    return rig.screen<CareScene>()->stepMachine();
}

Vec2 aimOf(const Rig& rig, const Gesture& gesture) {
    const auto* const rub = std::get_if<Rub>(&gesture);
    // A rub aims at the first spot not yet finished, so the aim moves on as spots are completed. A
    // drag aims at its first target.
    const Node* const goal =
        rub != nullptr ? unfinished(rub->spots, rub->kind).front() : std::get<Drag>(gesture).targets.front();
    const Node& layer = rig.layer();
    // Subtracting the tip's offset puts the tip, not the finger, on the goal: a centre of (300,
    // 400) and an offset of (10, 50) give (290, 350).
    return layer.toWorld().apply(goal->boundingBoxIn(layer).centre() - stepsOf(rig).tool().tipOffset());
}

bool waitForStep(Rig& rig) {
    const auto ended = [&, replaced = sceneChange()] {
        // Replacement is tested first, because the care scene that the second test reads may then
        // be gone.
        return replaced() || inSight(rig.screen<CareScene>()->panel().nextButton());
    };
    rig.waitUntil([&] { return ended() || !stepsOf(rig).TouchLock(); }, "a step");
    // Asked again, since the wait ends for either reason. An ended scene wins over an unlocked
    // step.
    return !ended();
}

void beginGesture(Child& child) {
    Rig& rig = child.rig;
    child.finger.down(handOf(rig).busy() ? waitForPointing(rig)
                                         : boxOf(handleOf(stepsOf(rig).awaited().front())).centre());
}

void finishGesture(Child& child) {
    Rig& rig = child.rig;
    const StepMachine& steps = stepsOf(rig);
    const Seconds start = rig.now();
    // Fetched on each pass, because the finger's move lets a frame run that may finish the
    // gesture.
    while (const Gesture* const gesture = steps.inProgress()) {
        const bool rubbing = std::holds_alternative<Rub>(*gesture);
        const Seconds spent = rig.now() - start;
        // The time counts from the start of this call, not from the press.
        if (spent > (rubbing ? LongestRub : LongestDrag)) giveUp(rig, steps.StepNo(), "it takes too long");
        if (rubbing) {
            child.longestRub = std::max(child.longestRub, spent);
            child.finger.rubAt(aimOf(rig, *gesture));
        } else {
            child.finger.stepToward(aimOf(rig, *gesture));
        }
    }
    child.finger.up();
}

void playStep(Child& child) {
    child.pauseAtStep();
    child.habits.followsHand ? followHand(child) : beginGesture(child);
    if (child.habits.letsGo) letGoEarly(child);
    finishGesture(child);
}

void playUpTo(Child& child, StepNumber step) {
    while (waitForStep(child.rig)) {
        if (stepsOf(child.rig).StepNo() == step.value) return;
        playStep(child);
    }
    giveUp(child.rig, step.value, "the scene ended first");
}

void playCareScene(Child& child) {
    constexpr int MostSteps = 500;
    for (int played = 0; waitForStep(child.rig); ++played) {
        // Guards against a scene whose steps repeat for ever: after 500 played steps, one more
        // waiting step gives up.
        if (played == MostSteps) giveUp(child.rig, stepsOf(child.rig).StepNo(), "the steps go round in circles");
        playStep(child);
    }
}

}  // namespace autoplay
