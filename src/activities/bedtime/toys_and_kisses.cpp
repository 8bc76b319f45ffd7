/*
 * Runs the two toys and the kisses. A toy slides into the slot, is dragged to DropMarker, and
 * setToyDown then sends the script on with the departure it was given. The kisses are a loop:
 * awaitKiss waits for a drag, kiss plays it and calls awaitKiss again, until no mark is left.
 */
#include "activities/bedtime/sleeping_view.h"

namespace game::bedtime {

void SleepingView::offerToy(const Toy& toy, Step step, Vec2 place, Departure departure, Seconds delay) {
    DropMarker->setPosition(place);
    // Copies the toy, its image name included, since this runs only after the slide and again
    // after the drag.
    slideIn(toy.Thumb, IntoSlot, delay, [=, this] {
        await(Drag{
            .step = step,
            .tool = fromSlot(toy.Thumb, toy.InHand),
            .hint = {dropHint(toy.Thumb, DragHintStart), dropHint(toy.Thumb)},
            .onPick = arrowsOver(DropMarker, {0, -25}),
            .onDrop = [=, this] { setToyDown(toy, departure); },
        });
    });
}

void SleepingView::setToyDown(const Toy& toy, Departure departure) {
    // The departure comes before squashLoop, so the script moves on without waiting for the
    // squashing to finish.
    toy.InHand->run(Sequence(hopTo(DropMarker->position()), thenBurstOnIt(), SetImage(toy.dozingImage),
                             thenOut(departure), squashLoop(4)));
}

/// The kisses may be given in any order.
void SleepingView::awaitKiss() {
    if (unkissedMarks_.empty()) return ToolOut(Departure::Kisses, 0);
    await(Drag{
        .step = Step::Kiss,
        .tool = fromSlot(KissThumb, Lips).heldAt({0, 80}),
        .targets = unkissedMarks_,
        .hint = dragHint(KissThumb, DragHintStart, unkissedMarks_.front()),
        .onPick = arrowsOver(unkissedMarks_, {0, -20}),
        .onDrop = [this] { kiss(steps.target()); },
    });
}

void SleepingView::kiss(Node& mark) {
    std::erase(unkissedMarks_, &mark);
    // The mark shows after 0.5 s, starts to fade at 3.5 s and is gone at 4 s.
    mark.run(Sequence(Delay(0.5), Show(), Delay(3), FadeOut(0.5)));
    KissParticle->setPosition(mark.position());
    const auto startHearts = [this] { KissParticle->restart(); };
    const auto stopHearts = [this] { KissParticle->stop(); };
    const Action smack = withLoop("kissingsound.mp3", squashPulse());
    // The next drag is awaited only after the lips are home, so they can't be picked up in
    // mid-flight.
    Lips->run(Sequence(hopTo(mark.position()), startHearts, Repeat(smack, 2), stopHearts, flyHome(),
                       [this] { awaitKiss(); }));
}

}  // namespace game::bedtime
