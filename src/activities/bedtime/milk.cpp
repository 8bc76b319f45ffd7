/*
 * Takes the child through mixing a bottle of milk in a popup: cap off, water in, tin lid off, a
 * spoon of powder, both lids back on, and a shake. Each method sets up one tap or drag and ends by
 * starting the next, some through an Arrival and some by a direct call. DropMarker is shared by
 * the drags and must be moved before each of them is set up. The last step closes the popup and
 * leads on to the full bottle.
 */
#include "activities/bedtime/sleeping_view.h"

namespace game::bedtime {
namespace {

constexpr Vec2 BottleBurst{384, 384};

}  // namespace

void SleepingView::offerEmptyBottle(Seconds delay) {
    slideIn(BottleThumb, IntoSlot, delay, [this] {
        // The popup starts to open at the tap itself, and the thumbnail's pulse plays alongside
        // it.
        awaitTapOn(Step::OpenPopup, BottleThumb, {35, -5}, Sequence([this] { openMilkPopup(); }, squashPulse()));
    });
}

void SleepingView::openMilkPopup() {
    MilkPopup.backdrop->run(FadeIn(0.5));
    // The cap is offered only once the layer has reached full size and its place; the backdrop
    // fades in beside it on its own.
    MilkPopup.layer->run(
        Sequence(Play(ZoomInSound), Together(BackOut(ScaleTo(0.5, 1)), hopTo({0, 0})), thenCome(Arrival::Cap)));
}

void SleepingView::offerCap() {
    awaitTapOn(Step::CapOff, MixBottle.Cap, PointBelow,
               Sequence(takeLidOff({261, 38}, thenBurstOnIt()), thenCome(Arrival::Kettle)));
}

void SleepingView::offerKettle() {
    DropMarker->setPosition({387, 478});
    // Built now but run at the drop, after this method has returned, so the closure below takes a
    // copy of it.
    const Action fill = fillFromKettle(MixBottle, {508, 660}, KettleWater, thenBurstAt(BottleBurst));
    await(Drag{
        .step = Step::Kettle,
        .tool = standingFor(KettleThumb, Kettle),
        .hint = dropHint(KettleThumb),
        .onDrop = [=, this] { Kettle->run(Sequence(fill, flyHome(), Delay(0.3), thenCome(Arrival::TinLid))); },
    });
}

void SleepingView::offerTinLid() {
    awaitTapOn(Step::LidOff, PowderTin.Lid, TinHint,
               Sequence(takeLidOff({88, -65}, thenBurstOnIt()), thenCome(Arrival::EmptySpoon)));
}

void SleepingView::offerEmptySpoon() {
    DropMarker->setPosition({167, 522});
    // After the drop the spoon stays over the tin instead of flying home. The next tap is
    // therefore on the spoon in the hand, and offerFullSpoon drags that same sprite with the same
    // grip.
    await(Drag{
        .step = Step::SpoonToTin,
        .tool = standingFor(Spoon.Thumb, Spoon.InHand).heldAt(ScoopGrip),
        .hint = dropHint(Spoon.Thumb),
        .onDrop = startOn(Spoon.InHand, Sequence(hopTo({216, 584}), [this] { offerScooping(); })),
    });
}

void SleepingView::offerScooping() {
    // The powder shows during the dip, so the spoon is already full when the next drag is offered.
    awaitTapOn(Step::Scoop, Spoon.InHand, TinHint,
               Sequence(dipScoop(thenShow(Spoon.Fill)), thenCome(Arrival::FullSpoon)));
}

void SleepingView::offerFullSpoon() {
    // Moves the drop place from the tin to the bottle.
    DropMarker->setPosition({386, 481});
    const Action tip = tipPowder(Spoon, {428, 596}, thenBurstAt(BottleBurst));
    await(Drag{
        .step = Step::SpoonToBottle,
        .tool = itself(Spoon.InHand).heldAt(ScoopGrip),
        .hint = dropHint(Spoon.InHand, DragHintStart),
        .onDrop = startOn(Spoon.InHand, Sequence(tip, [this] { offerLidBack(); })),
    });
}

// The lids go back in the opposite order to their removal: the tin's first, then the bottle's cap,
// which must be on before the shaking.
void SleepingView::offerLidBack() {
    awaitTapOn(Step::LidOn, PowderTin.Lid, TinHint,
               Sequence(putLidOn(LidOnTin, thenBurstOnIt()), [this] { offerCapBack(); }));
}

void SleepingView::offerCapBack() {
    awaitTapOn(Step::CapOn, MixBottle.Cap, PointBelow,
               Sequence(putLidOn(CapOnBottle, thenBurstOnIt()), [this] { offerShaking(); }));
}

void SleepingView::offerShaking() {
    awaitTapOn(Step::Shake, MixBottle.Body, PointBelow,
               Sequence(shakeMilk(MixBottle), thenOut(Departure::MilkPopup, 0.2)));
}

void SleepingView::closeMilkPopup(Seconds delay) {
    // Changed at once, before the delay and the closing, so the thumbnail already shows the new
    // picture when the popup is gone.
    BottleThumb->setImage("BSM_Milk_Bottle_Thumb_2.png");
    MilkPopup.close({.delay = delay}, thenCome(Arrival::FullBottle));
}

}  // namespace game::bedtime
