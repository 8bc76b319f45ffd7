/*
 * Seats the baby, throws the old diaper away, and sees to the potty and the tissue. Each offer
 * method sets up one gesture and awaits it; the callback plays the result and ends by calling for
 * the next arrival or departure. DropMarker is by turns drop target, tap target and spot of dirt,
 * so the steps that use it move it first.
 */
#include "activities/potty/toilet_view.h"

namespace game::potty {

void ToiletView::offerBaby(Seconds delay) {
    DropMarker->setPosition({384, 775});
    offerCarriedBaby(Step::Baby, BabyLayer, delay,
                     Sequence([this] { BabyShow(); }, thenBurstAt({384, 539}), thenCome(Arrival::Dustbin, 0.5)));
}

void ToiletView::BabyShow() {
    showAll(Seat.allButEyelids());
    Seat.ClosedEyes->run(blinkLoop());
}

void ToiletView::offerDustbin(Seconds delay) {
    slideIn(Dustbin.parts(), FromLeft, delay, [this] {
        Tool diaper = itself(Seat.Diaper);
        // LowerBodyZ is 2: the diaper is lifted to 3 to pass in front of the legs, and returns to
        // 1 if it is put back.
        diaper.take = [this] { Seat.Diaper->setZOrder(LowerBodyZ + 1); };
        diaper.putBack = [this] { Seat.Diaper->setZOrder(LowerBodyZ - 1); };
        await(Drag{
            .step = Step::OldDiaper,
            .tool = diaper,
            .targets = Dustbin.Front,
            .hint = dragHint(Seat.Diaper, {45, 10}, Dustbin.Front, {30, 65}),
            .onDrop = [this] { throwDiaperAway(); },
        });
    });
}

void ToiletView::throwDiaperAway() {
    // Ends at scale 0, so the diaper vanishes without being hidden; putDiaperOn has to restore its
    // scale when it reuses the sprite.
    const Action spinDown = Together(MoveTo(0.5, {133, 193}), RotateBy(0.5, 360), ScaleTo(0.5, 0));
    const auto land = [this] {
        burstAt(Dustbin.Front->position());
        Dustbin.wobble();
    };
    Seat.Diaper->run(
        Sequence(hopTo({133, 333}), Play("item_dust.mp3"), spinDown, land, thenOut(Departure::Dustbin, 0.8)));
}

void ToiletView::offerPotty() {
    DropMarker->setPosition({384, 505});
    DropMarker->setScale(4);
    await(Tap{
        .step = Step::Potty,
        .target = DropMarker,
        .hint = tapHint(DropMarker, PointBelow),
        .onTap = [this] { strain(); },
    });
}

void ToiletView::strain() {
    // Twelve rounds of half a second make 6 seconds, as long as the Delay(6) of the particles
    // below. Change both together, or the resting mouth comes back too early or too late.
    const Action tremble = Repeat(Sequence(RotateTo(0.25, -2), RotateTo(0.25, 2)), 12);
    Seat.Mouth->setImage("QZEM_pottygestureanimation.png");
    Seat.Mouth->run(Sequence(MoveBy(0, {0, -5}), tremble, RotateTo(0, 0), MoveBy(0, {0, 5})));

    const auto relief = [this] {
        Seat.Mouth->setImage(forBaby(SeatedBaby::RestingMouth));
        burstAt(DropMarker->position());
    };
    PoopParticle->run(Sequence(Show(), withLoop("TV_water_throw.mp3", Delay(6)), relief, Hide(), Delay(0.6),
                               thenCome(Arrival::Tissue)));
}

/// The marker, unseen as ever, is the one spot of dirt.
void ToiletView::offerTissue() {
    DropMarker->setPosition({384, 425});
    const auto tearOff = [this] {
        playSound("paper_pick_up.mp3");
        hints.ArrowIndication(*DropMarker);
    };
    await(Rub{
        .step = Step::Tissue,
        .tool = takenFrom(TissueRoll, Tissue).heldAt({0, 80}),
        .spots = DropMarker,
        .hint = dropHint(TissueRoll, {}, PointBelow),
        .percentPerUnit = 0.408,
        .sound = {"HS_towel_rub.mp3", 0.79},
        .particles = TissueDust,
        .restsOffTarget = true,
        .onPick = tearOff,
        .onDone = [this] { throwTissueAway(); },
    });
}

void ToiletView::throwTissueAway() {
    const Action spinAway = Together(BackIn(MoveBy(0.5, {0, -1000})), RotateBy(0.5, 360));
    Tissue->run(Sequence(Play("paper_pick_up.mp3"), spinAway, Hide(), Delay(0.5), thenCome(Arrival::DiaperThumb)));
    // The run above only starts the sequence, so the burst comes as the tissue sets off, not after
    // it has gone.
    burstAt(DropMarker->position());
}

}  // namespace game::potty
