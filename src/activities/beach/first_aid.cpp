/*
 * Looks after the baby once the castle stands: spraying, swatting insects, wiping off mud and
 * putting on bandages. The spray and napkin are rubs that end in one departure each. The swatter
 * and bandage are drags that repeat, taking a node off a list at each drop and leaving when the
 * list is empty. The insects are there from the start but invisible, and it is the spraying that
 * brings them into view.
 */
#include "activities/beach/castle_view.h"
#include "activities/toolkit/standing_baby.h"

namespace game::beach {
namespace {

/// For a rub with a single spot.
constexpr double PercentPerUnit = 0.4081;

}  // namespace

void CastleView::bringBaby(Seconds delay) {
    DropMarker->setPosition({392, 443});
    DropMarker->setScale(7);
    Baby->run(Sequence(Delay(delay), Play("item_jump.mp3"), Play("jump_once.mp3"), arrive(FromRight)));
    // The spray sets off 1.3 seconds after the baby does, and its rub is only set up once it has
    // slid in.
    slideIn(SprayThumb, FromRight, delay + 1.3, [this] { awaitSpray(); });
}

/// DropMarker covers the baby's face and takes the work; AuxMarker is where the mist comes down.
void CastleView::awaitSpray() {
    await(Rub{
        .step = Step::Spray,
        .tool = fromSlot(SprayThumb, Spray).heldAt({0, 90}).probingWith(AuxMarker, {-100, 155}),
        .spots = DropMarker,
        .hint = dropHint(SprayThumb, HintStart, PointBelow),
        .percentPerUnit = PercentPerUnit,
        .sound = {"spray.mp3", 0.34},
        .particles = SprayMist,
        .restsOffTarget = true,
        .onUnit = [this] { squirt(); },
        .onRest = [this] { stopSquirting(); },
        .onDone = thenFinishRub(DropMarker->position(), thenOut(Departure::Spray, 0.3)),
    });
}

// Called for each unit of rubbing, so the busy check keeps the endless animation from being
// started again on top of itself.
void CastleView::squirt() const {
    if (!Spray->busy()) Spray->run(RepeatForever(Animate(series("BCM_Kill-insects_%d.png", 2), 0.25)));
    // Insects start at opacity 0 and gain 1 a unit. At 0.4081 percent a unit, 100 percent takes
    // about 245 units, so they fade in slowly over the whole rub.
    for (Node* insect : insectsLeft_) insect->setOpacity(insect->opacity() + 1);
}

// Stopping the animation also makes busy() false, which lets the next squirt start it again. The
// image is set back because the loop may have stopped on its second frame.
void CastleView::stopSquirting() const {
    Spray->stopActions();
    Spray->setImage("BCM_Kill-insects_1.png");
}

void CastleView::awaitSwatter() {
    await(Drag{
        .step = Step::Swatter,
        .tool = fromSlot(SwatterThumb, Swatter).heldAt({0, 10}),
        .targets = insectsLeft_,
        .hint = dragHint(SwatterThumb, HintStart, insectsLeft_.front(), PointBelow),
        .onPick = arrowsOver(insectsLeft_),
        .onDrop = [this] { swat(steps.target()); },
    });
}

void CastleView::swat(Node& insect) {
    // Must come before next is chosen below, which looks at what is left: of seven insects, the
    // first six lead to another drag and the seventh to the departure. Only the pointer is
    // removed, so the reference stays good for the animation.
    std::erase(insectsLeft_, &insect);
    const Action swing = Sequence(RotateTo(0.3, 30), RotateTo(0.2, 0), [this, &insect] { knockOff(insect); });
    const Closure next = insectsLeft_.empty() ? thenOut(Departure::Swatter) : [this] { awaitSwatter(); };
    Swatter->run(Sequence(hopTo(insect.position() + Vec2{-10, -200}), swing, flyHome(), next));
}

void CastleView::knockOff(Node& insect) {
    playSound("germs_out_2.mp3");
    burstAt(insect.position(), 0.7);
    // Ends the flapping and the wandering, which would otherwise pull against the fall.
    insect.stopActions();
    insect.run(Together(MoveBy(1, {0, -1000}), RotateBy(1, 360)));
}

void CastleView::awaitNapkin() {
    DropMarker->setPosition({456, 383});
    await(Rub{
        .step = Step::Napkin,
        .tool = fromSlot(NapkinThumb, Napkin).heldAt({0, 90}),
        .spots = Mud,
        .hint = dropHint(NapkinThumb, HintStart, PointBelow),
        .percentPerUnit = PercentPerUnit,
        .sound = {"towel_rub.mp3", 0.5},
        .particles = NapkinDust,
        .restsOffTarget = true,
        .onDone = thenFinishRub({390, 340}, thenOut(Departure::Napkin, 0.3)),
    });
}

void CastleView::awaitBandage() {
    await(Drag{
        .step = Step::Bandage,
        .tool = fromSlot(BandageThumb, Bandage).heldAt({0, 50}),
        .targets = freeBandageSpots_,
        .hint = dragHint(BandageThumb, HintStart, freeBandageSpots_.front(), PointBelow),
        .onPick = arrowsOver(freeBandageSpots_),
        .onDrop = [this] { putBandageOn(steps.target()); },
    });
}

void CastleView::putBandageOn(Node& spot) {
    // As in swat, the spot is removed first so that the last one leads to the departure.
    std::erase(freeBandageSpots_, &spot);
    // The spot is itself a hidden bandage lying at the right angle. The tool hides and the spot
    // appears in its place, which leaves the tool free to be put back for the next drag.
    const Closure stick = [&spot] {
        spot.show();
        spot.run(squashPulse());
    };
    const Closure next = freeBandageSpots_.empty() ? thenOut(Departure::Bandage) : [this] { awaitBandage(); };
    Bandage->run(Sequence(hopTo(spot.position()), Hide(), Play("band_aid.mp3"), stick, thenBurstAt(spot.position()),
                          Delay(1), steps.tool().putBack, next));
}

void CastleView::endBeach() {
    ViewComplete();
    Mouth->setImage(forBaby(HappyMouth));
    // The shift is relative to the present position, so running this twice would lower the mouth
    // twice.
    Mouth->setPosition(Mouth->position() + Vec2{0, -15});
}

}  // namespace game::beach
