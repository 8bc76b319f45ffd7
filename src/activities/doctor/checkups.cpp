/*
 * Runs the three check-ups, of the mouth, the ear and the nose, on one pattern. An instrument
 * slides in and is dragged to the baby, which opens a close-up; a small task there repeats until
 * nothing is left to do, and then the close-up shuts, the instrument goes back and the next one is
 * brought. offerInstrument and putInstrumentAway are shared by the three and pass the instrument
 * between them in instrument_. The tasks count their progress in germsLeft_, partsLeft_ and the
 * taps of Veins.
 */
#include "activities/doctor/doctor_view.h"

namespace game::doctor {
namespace {

constexpr int GermCount = 6;

}  // namespace

void DoctorView::offerInstrument(const Checkup& checkup, Seconds delay) {
    // Kept in a field because putInstrumentAway needs it much later, after the close-up.
    instrument_ = checkup.instrument;
    DropMarker->setPosition(checkup.target);
    const Action examine = Sequence(hopTo(checkup.restingPlace), thenCome(checkup.closeUp, 0.2));
    // Takes copies of the step and the action, since checkup is a local of the caller and is gone
    // by the time the slide ends.
    slideIn(instrument_.handle, FromLeft, delay, [this, step = checkup.step, examine] {
        await(Drag{
            .step = step,
            .tool = instrument_,
            .hint = dropHint(instrument_.handle, HintStart),
            .onDrop = startOn(instrument_.held, examine),
        });
    });
}

void DoctorView::putInstrumentAway(Seconds delay, Arrival next) {
    instrument_.held->run(Sequence(Delay(delay), flyTo(instrument_.handle->position()), instrument_.putBack));
    // The thumb leaves 0.7 s after the instrument sets off for it, so that the instrument has
    // somewhere to return to.
    slideOut(instrument_.handle, FromLeft, delay + 0.7, thenCome(next));
}

// The mouth.

void DoctorView::offerStick(Seconds delay) {
    const Checkup checkup{
        .step = Step::Stick,
        .instrument = fromSlot(StickThumb, StickTool).heldAt({30, 100}),
        .target = Mouth->position(),
        .restingPlace = {352, 429},
        .closeUp = Arrival::MouthPopup,
    };
    offerInstrument(checkup, delay);
}

void DoctorView::awaitGerm() {
    // Numbers the sound by how many germs have gone: with six left it is 6 - 6 + 1 = 1, and with
    // one left 6. GermCount must therefore match the number of germs that addMouthThings creates.
    const int turn = GermCount - static_cast<int>(germsLeft_.size()) + 1;
    awaitAny(germsLeft_, [&](Sprite* germ) {
        return Tap{
            .step = Step::Germs,
            .target = germ,
            .sound = numbered("germs_out_%d.mp3", turn),
            .onTap = [=, this] { chaseGerm(germ); },
        };
    });
}

void DoctorView::chaseGerm(Sprite* germ) {
    // The germ leaves the list before the next step is chosen, so the last one finds it empty and
    // closes the popup.
    std::erase(germsLeft_, germ);
    const Closure next = germsLeft_.empty() ? thenOut(Departure::MouthPopup) : [this] { awaitGerm(); };
    germ->stopActions();
    // The next germ can be tapped 1.5 s later, after 0.5 s of shrinking and 1 s of rest.
    germ->run(Sequence(BackInOut(ScaleTo(0.5, 0)), Delay(1), next));
    ToolCompleteParticle(germ->position(), 1, 0.6, "okicon.plist");
}

void DoctorView::closeMouth(Seconds delay) {
    MouthPopup.close({.delay = delay}, {});
    // With a delay of 0, the popup starts to close at once, the stick flies back at 0.7 s and its
    // thumb leaves at 1.4 s.
    putInstrumentAway(delay + 0.7, Arrival::Magnifier);
}

// The ear.

void DoctorView::offerMagnifier(Seconds delay) {
    const Checkup checkup{
        .step = Step::Magnifier,
        .instrument = fromSlot(MagnifierThumb, MagnifierTool),
        .target = {548, 570},
        .restingPlace = {550, 532},
        .closeUp = Arrival::EarPopup,
    };
    offerInstrument(checkup, delay);
}

void DoctorView::openEar(Seconds delay) {
    // Nothing is hung on the opening itself; the wait for the child begins when the tray has slid
    // in.
    EarPopup.open({}, delay);
    const Nodes tray = both(PartsPanel, nodesOf(partsLeft_, &EarPart::Thumb));
    slideIn(tray, FromJustBelow, delay + 0.7, [this] { awaitEarPart(); });
}

void DoctorView::awaitEarPart() {
    // One hint, for the first part left, serves whichever part is offered. front() needs a part to
    // be there: openEar starts with four, and fitEarPart comes back here only while some remain.
    const Closure hint = dragHint(partsLeft_.front().Thumb, HintStart, partsLeft_.front().Target);
    awaitAny(partsLeft_, [&](const EarPart& part) {
        // PartInHand is one sprite for all the parts and takes on the picture of the chosen one
        // when picked up. The closures copy the part, because fitEarPart removes the element it
        // refers to.
        return Drag{
            .step = Step::EarParts,
            .tool = standingFor(part.Thumb, PartInHand).probingWith(AuxMarker, {0, 100}),
            .targets = part.Target,
            .hint = hint,
            .onPick = [=, this] { PartInHand->setImage(part.Target->image()); },
            .onDrop = [=, this] { fitEarPart(part); },
        };
    });
}

/// The target wobbles over the other silhouettes; the part then stays in the close-up, in place of its own.
void DoctorView::fitEarPart(EarPart part) {
    // Works on a copy, as erasing shifts the elements and a reference into the list would then
    // mean another part.
    std::erase(partsLeft_, part);
    const Closure next = partsLeft_.empty() ? thenOut(Departure::EarPopup) : [this] { awaitEarPart(); };
    const Vec2 place = part.Target->position();
    PartInHand->run(Sequence(hopTo(place), Hide()));
    part.Target->run(Sequence(Delay(0.5), Show(), squashPulse(), Hide(), thenBurstAt(place), Delay(1), next));
    // The silhouette goes at 0.5 s, just as the target appears over it, and comes back at 1.1 s
    // wearing the target's picture.
    part.Shadow->run(Sequence(Delay(0.5), Hide(), SetImage(part.Target->image()), Delay(0.6), Show()));
}

void DoctorView::closeEar(Seconds delay) {
    slideOut(PartsPanel, FromJustBelow, delay);
    // The tray goes first. With a delay of 0 the popup follows at 1.2 s, the magnifier at 1.9 s
    // and its thumb at 2.6 s.
    EarPopup.close({.delay = delay + 1.2}, {});
    putInstrumentAway(delay + 1.9, Arrival::Mirror);
}

// The nose.

void DoctorView::offerMirror(Seconds delay) {
    const Checkup checkup{
        .step = Step::Mirror,
        .instrument = fromSlot(MirrorThumb, MirrorTool),
        .target = Mouth->position(),
        .restingPlace = {384, 435},
        .closeUp = Arrival::NosePopup,
    };
    offerInstrument(checkup, delay);
}

void DoctorView::openNose(Seconds delay) {
    const auto begin = [this] {
        pointAtSoreVeins();
        awaitVein();
    };
    NosePopup.open(begin, delay);
}

void DoctorView::pointAtSoreVeins() {
    for (const Vein& vein : Veins) {
        if (vein.sore()) hints.ArrowIndication(*vein.sprite, {30, -110});
    }
}

/// A healed vein still takes a tap, but a sore one is the first choice.
void DoctorView::awaitVein() {
    std::array veins{&Veins.front(), &Veins.back()};
    // The first in the array is the first choice. If the second vein is sore it moves to the
    // front, also when both are; once it is healed, the first vein leads.
    if (veins.back()->sore()) std::ranges::reverse(veins);
    awaitAny(veins, [this](Vein* vein) {
        return Tap{
            .step = Step::Veins,
            .target = vein->sprite,
            .onTap = [this, vein] { treatVein(*vein); },
        };
    });
}

void DoctorView::treatVein(Vein& vein) {
    hints.HideAllArrow();
    if (vein.sore()) {
        ++vein.taps;
        // The pictures count from 1 and the taps from 0: vein 1 starts as DCM_Vein_1_1.png, shows
        // DCM_Vein_1_2.png after one tap and DCM_Vein_1_4.png after the third, which heals it.
        vein.sprite->setImage(numbered("DCM_Vein_%d_%d.png", vein.number, vein.taps + 1));
        burstAt(vein.sprite->position(), 0.7);
        pointAtSoreVeins();
    }
    // Both veins have to be healed before the popup closes, which takes three taps on each.
    if (std::ranges::any_of(Veins, &Vein::sore)) {
        awaitVein();
    } else {
        ToolOut(Departure::NosePopup, 0.5);
    }
}

void DoctorView::closeNose(Seconds delay) {
    NosePopup.close({.delay = delay}, {});
    putInstrumentAway(delay + 0.8, Arrival::Bottle);
}

}  // namespace game::doctor
