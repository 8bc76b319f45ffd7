/*
 * Takes the medicine spoon from its empty arrival to the last swallow. It slides in, a drag of
 * PourBottle fills it, it leaves as the table closes, and it comes back to be carried to the mouth
 * for two separate steps. DropMarker is the shared drop target, so it is moved before each drag is
 * awaited.
 */
#include "activities/doctor/doctor_view.h"
#include "activities/toolkit/standing_baby.h"

namespace game::doctor {
namespace {

constexpr Vec2 UnderSpout{145, 169};

}  // namespace

void DoctorView::offerEmptySpoon(Seconds delay) {
    DropMarker->setPosition(UnderSpout);
    slideIn(Spoon, FromLeft, delay, [this] {
        await(Drag{
            .step = Step::PourBottle,
            .tool = itself(PourBottle),
            .hint = dropHint(PourBottle, HintStart),
            .onDrop = [this] { fillSpoon(); },
        });
    });
}

void DoctorView::fillSpoon() {
    const Pour intoSpoon{.at = {306, 356},
                         .angle = -80,
                         .stream = MedicineParticle,
                         .meanwhile = withLoop("syruf_pour.mp3", Delay(2)),
                         .then = thenBurstAt(UnderSpout, 0.6)};
    PourBottle->run(Sequence(pour(intoSpoon), flyHome(), thenOut(Departure::MedicineTable, 0.2)));
    // Growth starts after one second and takes two, so the syrup reaches full size three seconds
    // after the drop.
    SpoonSyrup->run(Sequence(Delay(1), ScaleTo(2, 1)));
}

void DoctorView::closeMedicineTable(Seconds delay) {
    showAll(mixBottle_);
    PourBottle->hide();
    slideOut(Spoon, FromLeft, delay);
    // One second behind the spoon: a delay of 0.2 closes the table at 1.2.
    MedicineTable.close({.delay = delay + 1}, thenCome(Arrival::FullSpoon));
}

void DoctorView::awaitSpoon(Step step, const Action& atMouth, const Closure& then) {
    DropMarker->setPosition(Mouth->position());
    const Action feed = Sequence(hopTo(Mouth->position() + Vec2{-60, 10}), atMouth);
    await(Drag{
        .step = step,
        .tool = itself(Spoon),
        .hint = dropHint(Spoon, HintStart),
        .onDrop = [=, this] { Spoon->run(Sequence(feed, flyHome(), then)); },
    });
}

void DoctorView::offerFullSpoon(Seconds delay) {
    slideIn(Spoon, FromLeft, delay, [this] {
        // Nothing touches SpoonSyrup here, so the syrup is still there for the second spoon.
        awaitSpoon(Step::FirstSpoon, Sequence(Delay(0.5), Closure(WrongItemPut_Sound)), thenCome(Arrival::Massage));
    });
}

void DoctorView::awaitSecondSpoon() {
    const auto drink = [this] {
        playSound("RQJ-drinking.mp3");
        Mouth->setImage(forBaby(HappyMouth));
        SpoonSyrup->run(FadeOut(1.5));
    };
    const auto swallow = [this] {
        ToolCompleteParticle(Mouth->position(), 1, 0, "okicon.plist");
        Mouth->setImage(forBaby(CalmMouth));
    };
    // The pause equals the 1.5 seconds of the fade, so the mouth calms as the syrup disappears.
    awaitSpoon(Step::SecondSpoon, Sequence(drink, Delay(1.5), swallow), thenOut(Departure::Spoon, 0.2));
}

}  // namespace game::doctor
