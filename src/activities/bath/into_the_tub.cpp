/*
 * Puts the baby in the tub, undresses it, adds the gel and floats the toys. The carried baby is
 * swapped for the parts already lying in the tub, and its cloth and diaper are then dragged off as
 * separate sprites into the basket and the dustbin. The toys loop through awaitToy and floatToy
 * until none is left. ToolOut clears the things of one step before the next arrives.
 */
#include "activities/bath/bath_view.h"

namespace game::bath {
namespace {

constexpr Seconds ToyStagger = 0.1;

// All three parts last 0.7 seconds and the turn is a full 360 degrees, so the thing lands at its
// original angle.
Action tossTo(Vec2 point, float scale) {
    return Together(hopTo(point, 0.7), RotateBy(0.7, 360), ScaleTo(0.7, scale));
}

}  // namespace

void BathView::offerBaby(Seconds delay) {
    DropMarker->setPosition({384, 868});
    AuxMarker->setScale(4);
    // BabyShow comes first, so the baby in the tub is visible before the basket step drags its
    // cloth.
    offerCarriedBaby(Step::Baby, CarriedBaby, delay,
                     Sequence([this] { BabyShow(); }, thenBurstAt({381, 539}), thenCome(Arrival::Basket, 0.5)));
}

void BathView::BabyShow() {
    const Baby& baby = TubBaby;
    showAll({baby.WhiteEye, baby.Lens, baby.Body, baby.Cloth, baby.Flower, baby.Diaper, baby.BodyLower, baby.Face,
             baby.Normal});
    // EyeBlink is missing from the list above because openEyes hides it and lets the blink loop
    // show it.
    openEyes();
}

void BathView::offerBasket(Seconds delay) {
    // One above Back, so that part of the basket doesn't cover the cloth.
    DraggedCloth->setZOrder(Basket.Back->zOrder() + 1);
    slideIn(Basket.parts(), FromLeft, delay, [this] {
        // The cloth ends at scale 0.8 and stays visible, which is why Departure::Basket takes it
        // along.
        const Action toss = Sequence(tossTo({145, 95}, 0.8), thenBurstAt(Basket.Back->position()), Delay(1),
                                     thenOut(Departure::Basket));
        await(Drag{
            .step = Step::Clothes,
            .tool = standingFor(TubBaby.Cloth, DraggedCloth).withHome({384, 482}),
            .targets = Basket.Back,
            .hint = dragHint(TubBaby.Cloth, {50, 45}, Basket.Back, {35, 15}),
            .onDrop = startOn(DraggedCloth, toss),
        });
    });
}

void BathView::offerDustbin(Seconds delay) {
    // Above Front here, so the diaper is seen over the bin until the toss has shrunk it to
    // nothing.
    DraggedDiaper->setZOrder(Dustbin.Front->zOrder() + 1);
    slideIn(Dustbin.parts(), FromLeft, delay, [this] {
        await(Drag{
            .step = Step::Diaper,
            .tool = standingFor(TubBaby.Diaper, DraggedDiaper).withHome({384, 380}),
            .targets = Dustbin.Front,
            .hint = dragHint(TubBaby.Diaper, {50, 45}, Dustbin.Back, {35, 15}),
            .onDrop = [this] { throwDiaperAway(); },
        });
    });
}

void BathView::throwDiaperAway() {
    DraggedDiaper->run(
        Sequence(tossTo({120, 175}, 0), thenBurstAt(Dustbin.Back->position()), Delay(1), thenOut(Departure::Dustbin)));
    // Started beside the toss, not after it; 0.7 is also how long tossTo takes.
    Dustbin.wobble(0.7);
}

void BathView::offerGel(Seconds delay) {
    DropMarker->setPosition({384, 260});
    slideIn(GelThumb, FromLeft, delay, [this] {
        await(Drag{
            .step = Step::Gel,
            .tool = fromSlot(GelThumb, GelBottle),
            .hint = slotHint(GelThumb),
            .onDrop = [this] { pourGel(); },
        });
    });
}

void BathView::pourGel() {
    const Pour intoWater{.at = {495, 365},
                         .angle = -80,
                         .stream = GelParticle,
                         .meanwhile = Delay(1.5),
                         .then = thenBurstAt({384, 435})};
    GelBottle->run(Sequence(pour(intoWater), flyHome(), thenOut(Departure::Gel, 0.2)));
    dripSounds(4);
}

/// They begin once the bottle has hopped and tipped.
void BathView::dripSounds(int drops) {
    // With 4 drops the sounds start at about 1, 1.4, 1.8 and 2.2 seconds: one after the opening
    // delay, then three repeats.
    TimerNode->run(Sequence(Delay(1), Play("drop.mp3"), Repeat(Sequence(Delay(0.4), Play("drop.mp3")), drops - 1)));
}

void BathView::bringToys(Seconds delay) {
    // Counting from 1 starts the three toys 0.1, 0.2 and 0.3 seconds after the delay. No slide
    // carries the chain on; the timer below does.
    for (int number = 1; auto* thumb : ToyThumb)
        slideIn(thumb, FromJustBelow, delay + ToyStagger * number++, {}, "woosh.mp3");
    after(delay + 1.5, *Background, [this] { awaitToy(); });
}

/// Any toy may go to any free place.
void BathView::awaitToy() {
    // The check must precede the hint, which reads the front of both lists.
    if (toysLeft_.empty()) return ToolOut(Departure::Toys, 0);
    const Closure hint = dragHint(toysLeft_.front().Thumb, {25, -30}, freeToyTargets_.front());
    awaitAny(toysLeft_, [&](Toy toy) {
        return Drag{
            .step = Step::Toys,
            .tool = fromSlot(toy.Thumb, toy.InHand),
            .targets = freeToyTargets_,
            .hint = hint,
            .onPick = arrowsOver(freeToyTargets_),
            .onDrop = [this, toy] { floatToy(toy); },
        };
    });
}

void BathView::floatToy(Toy toy) {
    // The place is copied before its target leaves the list. Both lists are shortened before
    // awaitToy runs again, so neither this toy nor this place is offered twice.
    const Vec2 place = steps.target().position();
    std::erase(freeToyTargets_, &steps.target());
    std::erase(toysLeft_, toy);
    const auto dimThumb = [toy] { toy.Thumb->setOpacity(230); };
    // awaitToy comes last, so the next toy can't be picked until this one has landed.
    toy.InHand->run(Sequence(hopTo(place), thenBurstAt(place), dimThumb, squashPulse(), [this] { awaitToy(); }));
}

void BathView::takeToysAway(Seconds delay) {
    for (int number = 1; auto* thumb : ToyThumb)
        slideOut(thumb, FromJustBelow, delay + ToyStagger * number++, {}, "woosh.mp3");
    after(delay + 1.3, *Background, thenCome(Arrival::ShowerCap));
}

}  // namespace game::bath
