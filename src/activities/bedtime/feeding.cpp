/*
 * Gives the baby a pacifier and later a bottle of milk. Each is a drag whose drop runs one long
 * sequence on the tool, ending in the departure. For the bottle, startDrinking and stopDrinking
 * are a pair that change the baby's pictures and change them back, so one must not run without the
 * other.
 */
#include "activities/bedtime/sleeping_view.h"

namespace game::bedtime {
namespace {

constexpr auto SuckSound = "baby_suck_milk.mp3";

}  // namespace

void SleepingView::offerPacifier(Seconds delay) {
    slideIn(PacifierThumb, IntoSlot, delay, [this] {
        await(Drag{
            .step = Step::Pacifier,
            .tool = fromSlot(PacifierThumb, Pacifier),
            .targets = baby.Mouth,
            .hint = dragHint(PacifierThumb, {30, -25}, baby.Mouth),
            .onDrop = [this] { suckPacifier(); },
        });
    });
}

void SleepingView::suckPacifier() {
    // The pacifier moves back to its home position before putBack, and the departure waits for
    // both.
    Pacifier->run(Sequence(hopTo({382, 373}), withLoop(SuckSound, Delay(3)), thenBurstAt(baby.Mouth->position()),
                           Play(ToolReturn_Sound), MoveTo(0.5, steps.HomePos()), steps.tool().putBack,
                           thenOut(Departure::Pacifier, 0.2)));
}

// Nothing slides in here, unlike offerPacifier: the bottle's thumbnail must already be in place.
void SleepingView::offerFullBottle() {
    DropMarker->setPosition({382, 400});
    await(Drag{
        .step = Step::Feed,
        .tool = fromSlot(BottleThumb, FeedBottle),
        .hint = {dropHint(BottleThumb, DragHintStart), dropHint(BottleThumb)},
        .onDrop = [this] { drinkMilk(); },
    });
}

void SleepingView::drinkMilk() {
    baby.Mouth->setImage(forBaby(HappyMouth));
    const auto start = [this] { startDrinking(); };
    const auto stop = [this] { stopDrinking(); };
    // Swapped only once the bottle has flown home, so the thumbnail turns empty as the drink ends.
    const auto showEmpty = [this] { BottleThumb->setImage("BSM_Milk_Bottle_Thumb.png"); };
    FeedBottle->run(Sequence(hopTo({382, 333}), start, withSound(SuckSound, Delay(2)), stop, flyHome(), showEmpty,
                             thenOut(Departure::Bottle, 0.3)));
}

void SleepingView::startDrinking() {
    FeedBottle->setImage("UFM_Milk_Use_1.png");
    // The fade takes the same 2 seconds as the Delay between start and stop in drinkMilk; change
    // the two together, or the milk will not run out as the drinking stops.
    FeedMilk->run(FadeOut(2));
    baby.Mouth->setImage(forBaby(CalmMouth));
    baby.BabyBody->setImage(forBaby("BSM_Baby_%d_2.png"));
    DrinkFront->show();
}

void SleepingView::stopDrinking() {
    FeedBottle->setImage("BSM_Milk_Bottle_Use_2Full2.png");
    baby.Mouth->setImage(forBaby(HappyMouth));
    baby.BabyBody->setImage(forBaby("DM_Body_%d.png"));
    DrinkFront->hide();
    // Relies on DropMarker still being where offerFullBottle put it, at {382, 400}.
    burstAt(DropMarker->position());
}

void SleepingView::takeBottleAway(Seconds delay) {
    // The happy mouth from the drink stays until the bottle has gone, and only then turns calm as
    // the next toy comes.
    slideOut(BottleThumb, IntoSlot, delay, [this] {
        ToolCome(Arrival::Toy2, 0);
        baby.Mouth->setImage(forBaby(CalmMouth));
    });
}

}  // namespace game::bedtime
