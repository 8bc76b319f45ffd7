/*
 * Cooks an omelette and feeds it to the baby: egg, water and salt go into a bowl, a spoon mixes
 * them, and the bowl is carried into an oven, baked, taken out and eaten from. Gestures lead to
 * animations, and these end by reporting the arrival or departure that brings the next step. The
 * bowl consists of separate back, mix and front sprites that have to move together. What seems to
 * be inside or in front of the bowl or the oven depends on z-orders that several steps change in
 * turn, so their order matters.
 */
#include "activities/feeding/eating_view.h"

namespace game::feeding {
namespace {

constexpr Vec2 OverBowl{165, 181};
constexpr Vec2 BesideOven{605, 165};
/// From an ingredient to where its hint starts, and from DropMarker to where it ends.
constexpr Vec2 HintStart{40, -10}, HintEnd{30, 10};

/// The mix changes its picture each time the stirring has taken this much of the water's opacity.
constexpr int OpacityPerMixImage = 63;
// Caps the picture number, since the division in showEggMix can give 5 near the end of the
// stirring.
constexpr int MixImages = 4;

// All the nodes get the same z, one above the lower node, so any differences in z between them are
// lost.
void raiseAbove(const Node* lower, const Nodes& nodes) {
    for (Node* node : nodes) node->setZOrder(lower->zOrder() + 1);
}

}  // namespace

// Cooking.

void EatingView::offerEgg(Seconds delay) {
    // Stays over the bowl for the kettle, the salt and the spoon as well; those steps do not place
    // the marker again. bringOven is the next to move it.
    DropMarker->setPosition(OverBowl);
    // The mix is left out of the slide: addOmelette creates it hidden at the bowl's resting place,
    // while these two start off to the left.
    slideIn({omelette.EggBowl, omelette.EggBowlFront}, FromLeft, delay);
    slideIn(omelette.Egg.Thumb, FromRight, delay + 1, [this] {
        await(Drag{
            .step = Step::Egg,
            .tool = omelette.Egg.tool().heldAt({}).withHome({625, 60}),
            .hint = dropHint(omelette.Egg.Thumb, HintStart, HintEnd),
            .onDrop = [this] { crackEgg(); },
        });
    });
}

void EatingView::crackEgg() {
    // The egg is used up, so its in-hand sprite does not fly home like the kettle but leaves to
    // the left: from x = 177 a move of -500 ends at -323. The egg in the bowl is shown before
    // that, right after the last picture of the cracking.
    omelette.Egg.InHand->run(Sequence(hopTo({268, 151}), MoveTo(0.5, {177, 281}), Play("egg_crack.mp3"),
                                      Animate(series("Egg_%d_EM.png", 7), 0.17), thenShow(omelette.BowlEgg),
                                      thenBurstAt(OverBowl), Play(ToolReturn_Sound), BackInOut(MoveBy(0.5, {-500, 0})),
                                      thenCome(Arrival::Kettle, 0.5)));
}

void EatingView::offerKettle(Seconds delay) {
    slideIn(omelette.Kettle.Thumb, FromRight, delay, [this] {
        await(Drag{
            .step = Step::Kettle,
            .tool = omelette.Kettle.tool().heldAt({0, 50}),
            .hint = dropHint(omelette.Kettle.Thumb, HintStart, HintEnd),
            .onDrop = [this] { pourWater(); },
        });
    });
}

void EatingView::pourWater() {
    // startOn sets the water growing on its own sprite without waiting for it. The Delay(2) gives
    // the sequence the same length, so that the sound lasts until the water has its full size.
    const Action fill = Sequence(startOn(omelette.BowlWater, ScaleTo(2, 1)), Delay(2));
    const Pour intoBowl{.at = {329, 398},
                        .angle = -40,
                        .stream = omelette.KettleParticle,
                        .meanwhile = withLoop("pour_water.mp3", fill),
                        .then = thenBurstAt(OverBowl)};
    omelette.Kettle.InHand->run(Sequence(pour(intoBowl), flyHome(), thenOut(Departure::Kettle, 0.2)));
}

void EatingView::offerSalt(Seconds delay) {
    slideIn(omelette.Salt.Thumb, FromRight, delay, [this] {
        await(Drag{
            .step = Step::Salt,
            .tool = omelette.Salt.tool().heldAt({0, 80}),
            .hint = dropHint(omelette.Salt.Thumb, HintStart, HintEnd),
            .onDrop = [this] { shakeSalt(); },
        });
    });
}

void EatingView::shakeSalt() {
    constexpr Vec2 Raised{335, 390};
    // Two rounds of two moves of 0.5 s take 2 s, as long as the salt needs to fade in, so both end
    // together. Each round ends at Raised, the place where the pouring began.
    const Action shakes = Repeat(Sequence(MoveTo(0.5, {350, 405}), MoveTo(0.5, Raised)), 2);
    const Pour intoBowl{.at = Raised,
                        .angle = -120,
                        .stream = omelette.SaltParticle,
                        .meanwhile = withLoop("SaltSound.mp3", Sequence(startOn(omelette.BowlSalt, FadeIn(2)), shakes)),
                        .then = thenBurstAt(OverBowl)};
    omelette.Salt.InHand->run(Sequence(pour(intoBowl), flyHome(), thenOut(Departure::Salt, 0.2)));
}

void EatingView::offerSpoon(Seconds delay) {
    slideIn(omelette.Spoon.Thumb, FromRight, delay, [this] {
        // With its front raised, the bowl covers the dipped spoon, which then seems to stand
        // inside. finishEggStirring lifts the spoon above the front again before it flies away.
        const auto behindFront = [this] { omelette.EggBowlFront->setZOrder(2); };
        const Action dip = Sequence(hopTo({150, 220}), SetImage("Spoon_1_EM.png"), behindFront);
        await(Drag{
            .step = Step::Spoon,
            .tool = omelette.Spoon.tool().heldAt({0, 80}),
            .hint = dropHint(omelette.Spoon.Thumb, {40, 40}, HintEnd),
            .onDrop = startOn(omelette.Spoon.InHand, Sequence(dip, thenCome(Arrival::Stirring))),
        });
    });
}

void EatingView::awaitEggStirring() {
    const auto inBowl = keptWithin({115, 220, 116, 219}, {207, 249, 208, 248});
    // The rub wears down the opacity of BowlWater, which thereby doubles as the measure of
    // progress that showEggMix reads.
    await(Rub{
        .step = Step::StirEgg,
        .tool = itself(omelette.Spoon.InHand).heldAt({}).confinedBy(inBowl).stayingPut(),
        .spots = omelette.BowlWater,
        .hint = toAndFroHint({105, 245}, {261, 245}),
        .pickSound = {},
        .percentPerUnit = 0.408,
        .movesPerUnit = 2,
        .sound = StirringSound,
        .onUnit = [this] { showEggMix(); },
        .onDone = [this] { finishEggStirring(); },
    });
}

// Hiding the ingredients leaves their opacity alone, so the water goes on counting the stirring
// after the mix has taken its place. With 1 to 63 stirred away the result is picture 1, with 64 it
// is 1 + 63 / 63 = 2, with 127 it is 3 and from 190 on 4. At 253 the division would give 5, hence
// the cap.
void EatingView::showEggMix() const {
    const int stirredAway = Opaque - omelette.BowlWater->opacity();
    hideAll({omelette.BowlWater, omelette.BowlSalt, omelette.BowlEgg});
    omelette.EggMix->setImage(
        numbered("Mix_%d_EM.png", std::min(1 + (stirredAway - 1) / OpacityPerMixImage, MixImages)));
    omelette.EggMix->show();
}

void EatingView::finishEggStirring() {
    // The names bind by position, the sprite on the table first and the one in the hand second, so
    // they depend on the order of the utensil's members.
    const auto [onTable, spoon] = omelette.Spoon;
    raiseAbove(omelette.EggBowlFront, spoon);
    spoon->setImage("Spoon_2_EM.png");
    spoon->run(
        Sequence(Delay(0.1), flyTo(onTable->position()), Hide(), thenShow(onTable), thenOut(Departure::Spoon, 0.2)));
    // Not part of the spoon's sequence: the burst starts at once, while the spoon is still
    // waiting.
    burstAt(OverBowl);
}

// The bowl starts one second after the spoon and takes one second to reach its place on the right.
// The oven, which comes from the left, is announced with a delay of its own, so that the bowl has
// time to make room.
void EatingView::takeSpoonAway(Seconds delay) {
    slideOut(omelette.Spoon.Thumb, FromRight, delay, thenCome(Arrival::Oven, 1));
    slide(omelette.bowl(), BackIn(MoveTo(1, BesideOven)), delay + 1);
}

// Baking.

void EatingView::bringOven(Seconds delay) {
    DropMarker->setPosition({208, 152});
    slideIn(oven.parts(), FromLeft, delay, [this] { awaitDoorOpening(Step::OpenOven, Arrival::IntoOven); });
}

/// The door answers the tap with a sound and another picture.
void EatingView::awaitDoor(Step step, Vec2 hintOffset, const char* sound, const char* image, Arrival next) {
    // The picture last set is the only record here of whether the door is open, so the caller has
    // to pass the one that fits its step.
    const auto swing = [=, this] {
        playSound(sound);
        oven.Door->setImage(image);
        ToolCome(next, 0);
    };
    await(Tap{.step = step, .target = oven.Door, .hint = tapHint(oven.Door, hintOffset), .onTap = swing});
}

// Serves both openings. The picture set here is the open door; the closed one is oven_3_EM.png,
// with which addOven creates it and which offerDoorClosing sets again.
void EatingView::awaitDoorOpening(Step step, Arrival next) {
    awaitDoor(step, {-30, -40}, "fridgeopen.mp3", "oven_4_EM.png", next);
}

/// The child holds the bowl's back, and the mix and the front go wherever that goes.
void EatingView::awaitBowlCarry(Step step, Vec2 hintStart, const Closure& onDrop) {
    const Nodes followers{omelette.EggMix, omelette.EggBowlFront};
    const auto follow = [=, this] {
        for (Node* part : followers) part->setPosition(omelette.EggBowl->position());
    };
    // The bowl has to pass in front of the door while it is carried. This also undoes the raised
    // door that offerBowlToOven leaves behind when the bowl is fetched back.
    raiseAbove(oven.Door, omelette.bowl());
    // The tool is the bowl's back alone, so on release the mix and the front are sent to the home
    // position separately. HomePos is read at that moment and not when the step is set up.
    await(Drag{
        .step = step,
        .tool = itself(omelette.EggBowl).heldAt({0, 80}),
        .hint = dropHint(omelette.EggBowl, hintStart, HintEnd),
        .onMove = follow,
        .onRelease = [=, this] { runOnAll(followers, BackInOut(MoveTo(0.5, steps.HomePos()))); },
        .onDrop = onDrop,
    });
}

void EatingView::offerBowlToOven() {
    awaitBowlCarry(Step::IntoOven, {40, 20}, [this] {
        // The bowl shrinks to 0.6 on its way in. Once it is there, the door is raised above it, so
        // that the closed door covers it: with the door at z = 5 the bowl was carried at 6, and
        // now the door goes to 7.
        moveAll(omelette.bowl(), Together(hopTo({239, 163}), ScaleTo(0.5, 0.6)), [this] {
            raiseAbove(omelette.EggBowlFront, oven.Door);
            ToolCome(Arrival::CloseOven, 0.5);
        });
    });
}

void EatingView::offerDoorClosing(Seconds delay) {
    after(delay, *TimerNode, [this] {
        awaitDoor(Step::CloseOven, {200, 30}, "fridgeclose.mp3", "oven_3_EM.png", Arrival::OvenOn);
    });
}

// The delay holds back only the waiting for the tap. As with the mixer, DropMarker catches the tap
// while the hint points at the button.
void EatingView::awaitOvenButton(Step step, Seconds delay, const Closure& onPress) {
    const auto press = [onPress] {
        playSound("beep.mp3");
        onPress();
    };
    after(delay, *TimerNode, [=, this] {
        await(Tap{.step = step, .target = DropMarker, .hint = tapHint(oven.Button, {40, 6}), .onTap = press});
    });
}

void EatingView::offerOvenOn(Seconds delay) {
    // One mark serves switching on and off; offerDoorReopening removes it.
    markButton(oven.Button, 3);
    awaitOvenButton(Step::OvenOn, delay, [this] {
        oven.SteamParticle->show();
        startLoop("oven_bake.mp3");
        // The 5 is the baking time: steam and sound go on while the step for switching off is held
        // back.
        ToolCome(Arrival::OvenOff, 5);
    });
}

void EatingView::offerOvenOff(Seconds delay) {
    awaitOvenButton(Step::OvenOff, delay, [this] {
        // Steam and sound were started together by offerOvenOn and run until they are stopped, so
        // this press has to end both.
        oven.SteamParticle->hide();
        stopLoop();
        ToolCome(Arrival::ReopenOven, 0.5);
    });
}

void EatingView::offerDoorReopening(Seconds delay) {
    unmarkButton();
    after(delay, *TimerNode, [this] { awaitDoorOpening(Step::ReopenOven, Arrival::OutOfOven); });
}

void EatingView::offerBakedBowl() {
    // The marker moves from the oven to the table beside it, where the bowl returns to its full
    // size.
    DropMarker->setPosition({602, 140});
    awaitBowlCarry(Step::OutOfOven, {20, 20}, [this] {
        moveAll(omelette.bowl(), Together(hopTo(BesideOven), ScaleTo(0.5, 1)), [this] {
            burstAt({602, 188});
            ToolOut(Departure::Oven, 0.5);
        });
    });
}

void EatingView::takeOvenAway(Seconds delay) {
    slideOut(oven.parts(), FromLeft, delay, thenCome(Arrival::OmeletteSpoon, 1));
    slide(omelette.bowl(), BackIn(MoveTo(1, {384, 165})), delay + 1);
}

void EatingView::serveOmelette(Seconds delay) {
    Sprite* const spoon = omelette.Spoon.Thumb;
    raiseAbove(omelette.EggBowlFront, spoon);
    // The slide moves the spoon by FromRight, so starting that much before {435, 211} makes it
    // stop exactly there. The spoon needs a new start because it last lay at the place it had for
    // the stirring.
    spoon->setPosition(Vec2{435, 211} - FromRight);
    slideIn(spoon, FromRight, delay, [this, spoon] {
        // The spoon's picture shows whether it is loaded: fill sets the one with food, and empty
        // goes back to the picture with which the spoon was created.
        serve({
            .dipStep = Step::DipOmelette,
            .feedStep = Step::FeedOmelette,
            .spoon = itself(spoon),
            .tapHint = {60, 30},
            .dragHint = {60, 30},
            .fill = Sequence(SetImage("Spoon_3_EM.png"), takeSpoonfulOf(omelette.EggMix, 10, 0.1)),
            .empty = SetImage("Spoon_4_EM.png"),
            .bite = "Food_EM.png",
            .departure = Departure::Omelette,
        });
    });
}

}  // namespace game::feeding
