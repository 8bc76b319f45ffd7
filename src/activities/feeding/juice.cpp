/*
 * Plays the making of fruit juice as a chain of gestures and animations: open the mixer, tip
 * plates of fruit into its jar, put the lid on, switch it on and off, pour, and give the glass to
 * the baby. A method sets up one gesture or runs one animation, and the last callback in it starts
 * the next method or reports an arrival or departure that carries the activity on. DropMarker is
 * shared along the way, over the jar, on the mixer button and at the mouth, so a step must not
 * assume that it still lies where an earlier one left it.
 */
#include "activities/feeding/eating_view.h"

namespace game::feeding {
namespace {

constexpr Vec2 JarMouth{176, 406};

/// For each plate: how large its falling pieces are, and where they lie once it is tipped over the jar.
constexpr float PlatePieceScale[]{1.0, 1.6, 1.4};
constexpr Vec2 PlatePiecePos[][4]{
    {{180, 535}, {221, 573}, {202, 502}, {246, 541}},
    {{176, 520}, {215, 576}, {250, 553}, {216, 503}},
    {{181, 527}, {229, 581}, {251, 548}, {207, 494}},
};

/// The pieces take the place of those in the plate's picture, and tumble into the jar one after the other.
void dropPieces(const Sprites& falling, const Plate& plate) {
    // The index runs over the falling sprites, so the plate's jar pieces and its row of positions
    // must be at least as long; the tables hold four points for a plate.
    for (std::size_t index = 0; index < falling.size(); ++index) {
        Sprite* const piece = falling[index];
        Sprite* const inJar = plate.JarPieces[index];
        piece->setImage(inJar->image());
        // Plate numbers start at 1 and the tables at 0: plate 2 takes scale 1.6 and the second row
        // of positions.
        piece->setScale(PlatePieceScale[plate.number - 1]);
        piece->setPosition(PlatePiecePos[plate.number - 1][index]);
        piece->show();
        // Piece 0 starts at once and piece 3 after 3 * 0.2 = 0.6 s, so with a hop of 0.3 s the
        // last one lands at 0.9 s. The turn is a full 360 degrees, which leaves the sprite at its
        // old angle, ready to be used again for the next plate.
        piece->run(Sequence(Delay(0.2 * static_cast<double>(index)), Play("jump_once.mp3"),
                            Together(hopTo(inJar->position(), 0.3), RotateBy(0.3, 360)), Hide(), thenShow(inJar)));
    }
}

}  // namespace

void EatingView::bringMixer(Seconds delay) {
    slideIn(both(juice.Glass, juice.mixer()), FromLeft, delay, [this] {
        awaitTapOn(Step::MixerLidOff, juice.MixerLid, {30, 30},
                   Sequence(takeLidOff({395, 115}, thenBurstOnIt()), thenCome(Arrival::FirstPlate)));
    });
}

// The plate is captured by reference in callbacks that run long after this call has returned, so
// it must be an element that outlives them, such as one of juice.plates, and not a temporary.
void EatingView::offerPlate(const Plate& plate, Seconds delay, Departure departure) {
    // The plate's shadow stays on the table.
    Tool tool = itself(plate.FruitPlate).heldAt({0, 70});
    tool.take = [&plate] { plate.FruitPlate->setImage(numbered("QZEM_FruitPlateWDS_%d.png", plate.number)); };
    tool.putBack = [&plate] { plate.FruitPlate->setImage(numbered("FruitPlate_0%d_EM.png", plate.number)); };

    DropMarker->setPosition(JarMouth);
    slideIn(plate.FruitPlate, FromRight, delay, [=, this, &plate] {
        await(Drag{
            .step = Step::Plate,
            .tool = tool,
            .hint = dropHint(plate.FruitPlate),
            .onDrop = [=, this, &plate] { emptyPlate(plate, departure); },
        });
    });
}

// The plate tilts to -55 degrees, the angle at which addJuice creates the falling pieces. The
// empty picture and the spill then follow each other directly, so the loose pieces replace the
// drawn ones unnoticed. The 0.9 s wait matches the time dropPieces needs until its last piece has
// landed; a change to the stagger there has to be made here too.
void EatingView::emptyPlate(const Plate& plate, Departure departure) {
    const auto spill = [this, &plate] { dropPieces(juice.PlatePieces, plate); };
    const auto splash = [this] {
        ToolCompleteParticle(InTheJar, 0.7, 0, "FruitPlateParticle.plist");
        juice.JarBurst->restart();
    };
    plate.FruitPlate->run(Sequence(hopTo({230, 525}), RotateTo(0.5, -55), SetImage("QZEM_Empty_PlateWithoutSD.png"),
                                   spill, Delay(0.9), splash, RotateTo(0.5, 0), flyTo(steps.HomePos()),
                                   SetImage("QZEM_Empty_Plate.png"), thenOut(departure, 0.2)));
}

void EatingView::offerMixerLid() {
    const Action putOn = Sequence(hopTo(MixerLidPlace), thenBurstAt(JarMouth), squashPulse());
    await(Drag{
        .step = Step::MixerLidOn,
        .tool = itself(juice.MixerLid).heldAt({0, 50}),
        .hint = dropHint(juice.MixerLid),
        .onDrop = startOn(juice.MixerLid, Sequence(putOn, [this] { offerMixerOn(); })),
    });
}

// The tap is caught by DropMarker, while the hint and the press animation belong to the button
// itself, so a SetImage inside press changes the button's picture.
void EatingView::awaitMixerButton(Step step, const Action& press) {
    await(Tap{
        .step = step,
        .target = DropMarker,
        .hint = tapHint(juice.MixerButton, {32, -10}),
        .onTap = startOn(juice.MixerButton, Sequence(Play("EV_mixure_start.mp3"), press)),
    });
}

void EatingView::offerMixerOn() {
    // Marked once for both presses: the mark stays on while the mixer runs, and GlassFillAction
    // takes it off.
    markButton(juice.MixerButton, 4);
    awaitMixerButton(Step::MixerOn,
                     Sequence([this] { MixtureAction(); }, SetImage("Button2_EM.png"), thenBurstOnIt(), squashPulse()));
}

void EatingView::MixtureAction() {
    // The fruit of all plates fades out while the juice, created with opacity 0, fades in, so the
    // one seems to turn into the other.
    for (const Plate& plate : juice.plates) runOnAll(plate.JarPieces, FadeOut(1.5));
    const Action whirl = Together(FadeIn(1), Repeat(Animate(series("QZEM_Mix_%d.png", 2), 0.2), 10));
    juice.MixerJuice->run(Sequence(withLoop("Mixture.mp3", whirl), thenBurstOnIt(), [this] { offerMixerOff(); }));
}

void EatingView::offerMixerOff() {
    awaitMixerButton(Step::MixerOff, Sequence(SetImage("Button1_EM.png"), thenBurstOnIt(), squashPulse(),
                                              [this] { GlassFillAction(); }));
}

void EatingView::GlassFillAction() {
    unmarkButton();
    juice.JuiceParticle->show();
    // The glass juice was created with scale 0 and is full after 1.5 s. The next step hangs on the
    // mixer juice, whose fade takes 2 s, so the glass is full before the burst and the departure.
    juice.GlassJuice->run(ScaleTo(1.5, 1));
    juice.MixerJuice->run(Sequence(withLoop("syruf_pour.mp3", FadeOut(2)), thenBurstAt(juice.Glass->position()),
                                   thenHide(juice.JuiceParticle), thenOut(Departure::Mixer)));
}

void EatingView::takeMixerAway(Seconds delay) {
    slideOut(juice.mixer(), FromLeft, delay);
    juice.Glass->run(Sequence(Delay(delay), Together(MoveBy(1, {165, 0}), ScaleTo(1, 1.5)), [this] { offerGlass(); }));
}

void EatingView::offerGlass() {
    // The marker leaves the mixer button for the mouth, which makes the baby the place to drop the
    // glass.
    DropMarker->setPosition(baby.Mouth->position());
    constexpr Vec2 AtTheLips{382, 345};
    await(Drag{
        .step = Step::FeedJuice,
        .tool = itself(juice.Glass).heldAt({0, 40}),
        .hint = {dropHint(juice.Glass, PointBelow), dropHint(juice.Glass)},
        .onDrop = [=, this] { giveDrink(AtTheLips, Delay(2), Departure::Glass); },
    });
}

}  // namespace game::feeding
