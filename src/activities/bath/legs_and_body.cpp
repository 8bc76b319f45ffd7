/*
 * Cleans the legs in a popup, then soaps and rinses the body. Tapping the legs opens the popup,
 * where brushing removes the dirt; once it closes, shower gel is poured and a hand rubs up the
 * foam. The baby shuts its eyes while the hand is at work and opens them when it rests. The final
 * rinse leads to the departure that completes the scene.
 */
#include "activities/bath/bath_view.h"

namespace game::bath {

void BathView::offerLegs() {
    DropMarker->setPosition({329, 318});
    // The marker is itself the tap target here, so its scale sets how large an area answers.
    DropMarker->setScale(3);
    await(Tap{
        .step = Step::Legs,
        .target = DropMarker,
        .hint = tapHint(DropMarker, PointAt, 1),
        .onTap = [this] { LegPopup.open(thenCome(Arrival::Brush)); },
    });
}

void BathView::offerBrush(Seconds delay) {
    slideIn(BrushThumb, FromLeft, delay, [this] {
        // The 4 in percentPerUnit equals the number of LegDirt spots. Picking up the brush points
        // at the spots still dirty.
        await(Rub{
            .step = Step::Brush,
            .tool = fromSlot(BrushThumb, Brush).heldAt({0, 110}),
            .spots = LegDirt,
            .kind = Spots::Dirt,
            .hint = spotHint(BrushThumb->position() + SpotHintStart, LegDirt, Spots::Dirt),
            .percentPerUnit = 0.408 / 4,
            .sound = {"brush_new.mp3", 0.76},
            .particles = BrushDust,
            .onPick = [this] { hints.pointAtEach(unfinished(LegDirt, Spots::Dirt)); },
            .onSpotDone = burstOnSpot(),
            .onDone = [this] { returnTool(thenOut(Departure::Brush, 0.2)); },
        });
    });
}

void BathView::closeLegPopup(Seconds delay) {
    // This slide has no callback. The popup starts to close a second later and carries the chain
    // on.
    slideOut(BrushThumb, FromLeft, delay);
    LegPopup.close({.delay = delay + 1}, thenCome(Arrival::ShowerGel));
}

void BathView::offerShowerGel(Seconds delay) {
    DropMarker->setPosition({387, 488});
    slideIn(ShowerGelThumb, FromLeft, delay, [this] {
        await(Drag{
            .step = Step::ShowerGel,
            .tool = fromSlot(ShowerGelThumb, ShowerGelBottle),
            .hint = slotHint(ShowerGelThumb),
            .onDrop = [this] { pourShowerGel(); },
        });
    });
}

void BathView::pourShowerGel() {
    // The burst reads the marker, so it appears where offerShowerGel put the drop place, at {387,
    // 488}.
    const Pour ontoBody{.at = {480, 645},
                        .angle = -80,
                        .stream = ShowerGelParticle,
                        .meanwhile = Delay(1.5),
                        .then = thenBurstAt(DropMarker->position())};
    // Run apart from the pour because it repeats forever; inside that sequence it would keep the
    // departure from being reached.
    ShowerGelBottle->run(RepeatForever(Animate(series("QZCB_Shower_Gel_%d.png", 2), 0.4)));
    ShowerGelBottle->run(Sequence(pour(ontoBody), flyHome(), thenOut(Departure::ShowerGel, 0.2)));
    dripSounds(4);
}

void BathView::offerRubHand(Seconds delay) {
    slideIn(RubHand, FromLeft, delay, [this] {
        // RubHand slides in and is used as the tool itself, with no second sprite for use. The 31
        // in percentPerUnit equals the number of body foam points.
        await(Rub{
            .step = Step::RubHand,
            .tool = itself(RubHand),
            .spots = BodyFoam,
            .kind = Spots::Foam,
            .hint = spotHint(RubHand->position() + SpotHintStart, BodyFoam, Spots::Foam),
            .percentPerUnit = 0.408 / 31,
            .sound = {"Darno_soap_rubbing.mp3", 0.42},
            .particles = RubHandBubbles,
            .onPick = [this] { shutEyes(); },
            .onSpotDone = burstOnSpot(),
            .onRest = [this] { openEyes(); },
            .onDone = [this] { returnTool(thenOut(Departure::RubHand, 0.2)); },
        });
    });
}

void BathView::shutEyes() const {
    // The blink loop has to stop first, or it would go on changing the sprite that is meant to
    // stay visible.
    TubBaby.EyeBlink->stopActions();
    TubBaby.EyeBlink->show();
}

void BathView::openEyes() const {
    // Starting from hidden means open eyes until the loop's next blink. BabyShow uses this too.
    TubBaby.EyeBlink->hide();
    TubBaby.EyeBlink->run(blinkLoop());
}

void BathView::rinseBody(Seconds delay) {
    Shower->setZOrder(3);  // Over the foam.
    offerShower({Step::BodyShower, ShowerToBody, BodyFoam, {384, 488}, Departure::BodyShower}, delay);
}

}  // namespace game::bath
