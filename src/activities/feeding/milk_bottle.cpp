/*
 * Leads through the making of a bottle of milk: uncap it, add water from a kettle, add a scoop of
 * powder from a tin, close both, shake the bottle and feed the baby. A step waits for one tap or
 * drag, and its action ends by calling the next method or by reporting an arrival or departure.
 * The scoop needs three gestures in a row, to the tin, into the powder and to the bottle, with the
 * in-hand sprite carrying the state from one to the next.
 */
#include "activities/feeding/eating_view.h"

namespace game::feeding {

void EatingView::bringBottle(Seconds delay) {
    slideIn(milk.Bottle.Body, FromLeft, delay, [this] {
        await(Tap{
            .step = Step::CapOff,
            .target = milk.Bottle.Cap,
            .hint = tapHint(milk.Bottle.Body, {30, 90}),
            .onTap = startOn(milk.Bottle.Cap,
                             Sequence(takeLidOff({-25, 50}, thenBurstOnIt()), thenCome(Arrival::MilkKettle))),
        });
    });
}

void EatingView::offerMilkKettle(Seconds delay) {
    // This place over the bottle also serves awaitPowderCarry, which sets no marker of its own.
    // The scoop's trip to the tin uses AuxMarker instead and so leaves DropMarker where it is.
    DropMarker->setPosition({234, 284});
    slideIn(milk.Kettle.Thumb, FromRight, delay, [this] {
        const Action fill = fillFromKettle(milk.Bottle, {355, 443}, milk.BottleWaterParticle,
                                           thenBurstAt(milk.Bottle.Body->position()));
        // The action is copied into the lambda, because fill is a local of a callback that has
        // already returned when the kettle is dropped.
        const auto pourIn = [this, fill] {
            milk.Kettle.InHand->run(Sequence(fill, flyHome(), thenOut(Departure::MilkKettle, 0.3)));
        };
        await(Drag{
            .step = Step::MilkKettle,
            .tool = milk.Kettle.tool(),
            .hint = dropHint(milk.Kettle.Thumb, {60, 30}, {40, -10}),
            .onDrop = pourIn,
        });
    });
}

void EatingView::bringTin(Seconds delay) {
    slideIn({milk.PowderBox.Body, milk.PowderSpoon.Thumb}, FromRight, delay, [this] {
        await(Tap{
            .step = Step::OpenTin,
            .target = milk.PowderBox.Lid,
            .hint = tapHint(milk.PowderBox.Body, {30, 70}),
            .onTap = startOn(milk.PowderBox.Lid,
                             Sequence(takeLidOff({-75, 15}, thenBurstOnIt()), thenCome(Arrival::PowderScoop))),
        });
    });
}

// The drag starts on the scoop lying on the table, but InHand stands for it from then on. The dip
// and the carry therefore act on InHand, and it stays over the tin after the hop until it is
// tapped.
void EatingView::offerPowderScoop() {
    const Scoop& scoop = milk.PowderSpoon;
    AuxMarker->setPosition({593, 238});
    await(Drag{
        .step = Step::ScoopToTin,
        .tool = standingFor(scoop.Thumb, scoop.InHand).heldAt(ScoopGrip),
        .targets = AuxMarker,
        .hint = dragHint(scoop.Thumb, PointAt, AuxMarker),
        .onDrop = startOn(scoop.InHand, Sequence(hopTo({643, 290}), [this] { awaitPowderDip(); })),
    });
}

void EatingView::awaitPowderDip() {
    const Scoop& scoop = milk.PowderSpoon;
    // The powder in the scoop is shown by the action handed to dipScoop, so it appears as part of
    // the dip and not on the tap itself.
    awaitTapOn(Step::DipPowder, scoop.InHand, TinHint,
               Sequence(dipScoop(thenShow(scoop.Fill)), [this] { awaitPowderCarry(); }));
}

void EatingView::awaitPowderCarry() {
    const Scoop& scoop = milk.PowderSpoon;
    // The burst's place is read while the step is being set up, not on the drop. That works
    // because the bottle stands still in between.
    const Action tip = tipPowder(scoop, {276, 397}, thenBurstAt(milk.Bottle.Body->position()));
    await(Drag{
        .step = Step::PowderToBottle,
        .tool = itself(scoop.InHand).heldAt(ScoopGrip),
        .hint = dropHint(scoop.InHand, {10, 10}),
        .onDrop = startOn(scoop.InHand, Sequence(tip, [this] { awaitTinClosing(); })),
    });
}

void EatingView::awaitTinClosing() {
    Sprite* const lid = milk.PowderBox.Lid;
    awaitTapOn(Step::CloseTin, lid, TinHint, Sequence(putLidOn(LidOnTin, thenBurstOnIt()), thenOut(Departure::Tin)));
}

void EatingView::takeTinAway(Seconds delay) {
    // The cap is asked for only in the slide's callback, when the tin and the scoop are out of the
    // way.
    slideOut({milk.PowderBox.Body, milk.PowderSpoon.Thumb}, FromRight, delay, [this] {
        awaitTapOn(Step::CapOn, milk.Bottle.Cap, PointBelow,
                   Sequence(putLidOn(CapOnBottle, thenBurstOnIt()), [this] { awaitBottleShaking(); }));
    });
}

void EatingView::awaitBottleShaking() {
    const MilkBottle& bottle = milk.Bottle;
    // The water is hidden only after the shaking, which leaves the milk as the bottle's content;
    // drinkMilk later fades that sprite out.
    awaitTapOn(Step::ShakeBottle, bottle.Body, PointBelow,
               Sequence(shakeMilk(bottle), thenHide(bottle.Water), [this] { offerBottle(); }));
}

void EatingView::offerBottle() {
    // The bottle's shadow is drawn on its front, which has another picture for when it is off the table.
    Tool bottle = itself(milk.Bottle.Body);
    bottle.take = [this] { milk.Bottle.Front->setImage("QZEM_Bottle_4.png"); };
    // A bottle that is put back needs the picture with which addMilk created its front, or it
    // would stand on the table without a shadow.
    bottle.putBack = [this] { milk.Bottle.Front->setImage("QZEM_Bottle_2.png"); };

    DropMarker->setPosition({387, 419});
    await(Drag{
        .step = Step::FeedBottle,
        .tool = bottle,
        .hint = {dropHint(milk.Bottle.Body, {10, 10}), dropHint(milk.Bottle.Body)},
        .onDrop = [this] { drinkMilk(); },
    });
}

void EatingView::drinkMilk() {
    // The fade runs on the milk sprite and does not hold up the sequence given to giveDrink. Its 2
    // s must therefore match the Delay(2) there, so that the milk is gone just when the cap gets
    // its usual picture back.
    const auto startSucking = [this] {
        milk.Bottle.Cap->setImage("QZEM_CapCUt.png");
        milk.Bottle.Milk->run(FadeOut(2));
    };
    const auto stopSucking = [this] { milk.Bottle.Cap->setImage("BSM_Cap.png"); };
    giveDrink({385, 287}, Sequence(startSucking, Delay(2), stopSucking), Departure::Bottle);
}

}  // namespace game::feeding
