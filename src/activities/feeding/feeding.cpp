/*
 * Feeds the baby, by spoon or from a vessel. For a spoon meal, serve stores the details in meal_,
 * then dipping and feeding alternate until three spoonfuls are eaten and the meal's departure is
 * asked for. A drink is a single run of actions on the vessel being held.
 */
#include "activities/feeding/eating_view.h"

namespace game::feeding {
namespace {

constexpr int Spoonfuls = 3;
constexpr int LaughClips = 4;

Action swallow() {
    // The last two actions put the hidden bite back in place at full size, ready for the next
    // spoonful.
    return Sequence(Show(), Together(MoveTo(1, {382, 435}), ScaleTo(1, 0)), Hide(), Place(BitePlace), ScaleTo(0.1, 1));
}

}  // namespace

void EatingView::serve(Meal next) {
    meal_ = std::move(next);
    // The same counter holds the scoops of cereal, so it must be cleared before a meal.
    DoneCount = 0;
    baby.MouthBite->setImage(meal_.bite);
    awaitDip();
}

void EatingView::awaitDip() {
    awaitTapOn(meal_.dipStep, meal_.spoon.held, meal_.tapHint,
               Sequence(RotateTo(0.5, -15), Play("DT_Cream.mp3"), meal_.fill, RotateTo(0.5, 0),
                        thenCome(Arrival::ToTheMouth)));
}

void EatingView::awaitSpoonful() {
    DropMarker->setPosition({382, 421});
    await(Drag{
        .step = meal_.feedStep,
        .tool = meal_.spoon,
        .hint = dropHint(meal_.spoon.held, meal_.dragHint, {40, -10}),
        .onDrop = [this] { feedSpoonful(); },
    });
}

void EatingView::feedSpoonful() {
    const auto bite = [this] {
        smile();
        playSound("eat_real.mp3");
        baby.MouthBite->run(swallow());
    };
    const auto swallowed = [this] {
        closeMouth();
        burstAt(DropMarker->position(), 0.8);
    };
    // Counted at the drop, before the spoon moves. Counts 1 and 2 lead to another dip, and 3 to
    // the departure.
    const Closure goOn = ++DoneCount < Spoonfuls ? [this] { awaitDip(); } : thenOut(meal_.departure, 0.2);
    // The one-second delay covers the bite's way down, so the mouth closes as it vanishes.
    meal_.spoon.held->run(
        Sequence(hopTo({440, 411}), meal_.empty, bite, Delay(1), swallowed, flyHome(), Play("BabyLaugh_4.mp3"), goOn));
}

void EatingView::giveDrink(Vec2 at, const Action& meanwhile, Departure departure) {
    const auto takeHold = [this] {
        closeMouth();
        baby.Body->setImage(forBaby("QZEM_Body_%d.png"));
        baby.Hand->show();
    };
    const auto letGo = [this] {
        smile();
        burstAt(DropMarker->position());
        baby.Body->setImage(forBaby("EM_Body_%d.png"));
        baby.Hand->hide();
    };
    const auto laugh = [] { playSound(numbered("BabyLaugh_%d.mp3", stage().random().whole(1, LaughClips))); };
    smile();
    // Uses the tool of the current step, so this must be called while the vessel's own drag is
    // still that step.
    steps.tool().held->run(Sequence(hopTo(at), takeHold, withSound("baby_suck_milk.mp3", meanwhile), letGo, flyHome(),
                                    thenOut(departure, 0.3), laugh));
}

void EatingView::smile() const {
    baby.Mouth->setImage(forBaby("QZEM_Happy_%d.png"));
}

void EatingView::closeMouth() const {
    baby.Mouth->setImage(forBaby("EM_NMouth_%d.png"));
}

}  // namespace game::feeding
