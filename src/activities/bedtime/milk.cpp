#include "activities/bedtime/sleeping_view.h"

namespace game::bedtime {
namespace {

constexpr Vec2 BottleBurst{384, 384};

// From a thing to the hand that taps it.
constexpr Vec2 BottleHint{35, -10};
constexpr Vec2 TinHint{35, 5};

}  // namespace

void SleepingView::offerEmptyBottle(Seconds delay) {
    slideIn(BottleThumb, IntoSlot, delay, [this] {
        awaitTapOn(Step::OpenPopup, BottleThumb, {35, -5}, Sequence([this] { openMilkPopup(); }, squashPulse()));
    });
}

void SleepingView::openMilkPopup() {
    MilkPopup.backdrop->run(FadeIn(0.5));
    MilkPopup.layer->run(
        Sequence(Play(ZoomInSound), Together(BackOut(ScaleTo(0.5, 1)), hopTo({0, 0})), thenCome(Arrival::Cap)));
}

void SleepingView::offerCap() {
    awaitTapOn(Step::CapOff, MixBottle.Cap, BottleHint,
               Sequence(takeLidOff({261, 38}, thenBurstOnIt()), thenCome(Arrival::Kettle)));
}

void SleepingView::offerKettle() {
    DropMarker->setPosition({387, 478});
    await(Drag{.step = Step::Kettle,
               .tool = standingFor(KettleThumb, Kettle),
               .hint = markerHint(KettleThumb),
               .onDrop = [this] {
                   Kettle->run(Sequence(fillFromKettle(MixBottle, {508, 660}, KettleWater, thenBurstAt(BottleBurst)),
                                        flyHome(), Delay(0.3), thenCome(Arrival::TinLid)));
               }});
}

void SleepingView::offerTinLid() {
    awaitTapOn(Step::LidOff, PowderTin.Lid, TinHint,
               Sequence(takeLidOff({88, -65}, thenBurstOnIt()), thenCome(Arrival::EmptySpoon)));
}

void SleepingView::offerEmptySpoon() {
    DropMarker->setPosition({167, 522});
    await(Drag{.step = Step::SpoonToTin,
               .tool = standingFor(Spoon.Thumb, Spoon.InHand).heldAt(ScoopGrip),
               .hint = markerHint(Spoon.Thumb),
               .onDrop = [this] {
                   Spoon.InHand->run(Sequence(hopTo({216, 584}), [this] { offerScooping(); }));
               }});
}

void SleepingView::offerScooping() {
    awaitTapOn(Step::Scoop, Spoon.InHand, TinHint,
               Sequence(dipScoop([this] { Spoon.Fill->show(); }), thenCome(Arrival::FullSpoon)));
}

void SleepingView::offerFullSpoon() {
    DropMarker->setPosition({386, 481});
    await(Drag{.step = Step::SpoonToBottle,
               .tool = itself(Spoon.InHand).heldAt(ScoopGrip),
               .hint = markerHint(Spoon.InHand, DragHintStart),
               .onDrop = [this] {
                   Spoon.InHand->run(
                       Sequence(tipPowder(Spoon, {428, 596}, thenBurstAt(BottleBurst)), [this] { offerLidBack(); }));
               }});
}

void SleepingView::offerLidBack() {
    awaitTapOn(Step::LidOn, PowderTin.Lid, TinHint,
               Sequence(putLidOn(LidOnTin, thenBurstOnIt()), [this] { offerCapBack(); }));
}

void SleepingView::offerCapBack() {
    awaitTapOn(Step::CapOn, MixBottle.Cap, BottleHint,
               Sequence(putLidOn(CapOnBottle, thenBurstOnIt()), [this] { offerShaking(); }));
}

void SleepingView::offerShaking() {
    awaitTapOn(Step::Shake, MixBottle.Body, BottleHint,
               Sequence(shakeMilk(MixBottle), thenOut(Departure::MilkPopup, 0.2)));
}

void SleepingView::closeMilkPopup(Seconds delay) {
    BottleThumb->setImage("BSM_Milk_Bottle_Thumb_2.png");
    MilkPopup.close({.delay = delay}, thenCome(Arrival::FullBottle));
}

/// The thing answers the tap with `motion`.
void SleepingView::awaitTapOn(Step step, Sprite* thing, Vec2 hintOffset, const Action& motion) {
    await(Tap{.step = step,
              .target = thing,
              .hint = tapHint(thing->positionIn(*this) + hintOffset),
              .onTap = startOn(thing, motion)});
}

}  // namespace game::bedtime
