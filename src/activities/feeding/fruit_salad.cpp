/*
 * Prepares the fruit salad and serves it. Apple, banana and strawberry are cut by swipes, each of
 * them a drag of an unseen marker that leaves a trail, and the pieces then hop into the bowl.
 * After the last fruit the bowl is covered, shaken and uncovered, and the spoon meal in
 * feeding.cpp takes over. AuxMarker, DropMarker and SwipeTrail are reused by every swipe, so one
 * must be finished before the next is awaited.
 */
#include "activities/feeding/eating_view.h"

namespace game::feeding {
namespace {

/// Where the pieces land, in the bowl's space.
constexpr Vec2 BowlApplePlaces[]{{94, 85}, {143, 77}, {190, 82}, {122, 65}};
constexpr Vec2 BowlBananaPlaces[]{{82, 92}, {152, 107}, {192, 85}, {130, 73}};
constexpr Vec2 BowlStrawberryPlaces[]{{109, 84}, {177, 99}};

// The finger goes from (568, 253) to (572, 5). With the offsets added, the hint runs beside it
// from (608, 283) to (612, 65).
constexpr Swipe AppleHalving{Step::HalveApple, {568, 253}, {572, 5}, {40, 30}, {40, 60}};
constexpr Swipe AppleQuartering{Step::QuarterApple, {478, 147}, {720, 149}, {25, 0}, {-20, -10}};
// Three cuts make four pieces, as many as there are entries in BowlBananaPlaces.
constexpr std::array<Swipe, 3> BananaSlicing{{
    {Step::FirstSlice, {480, 190}, {467, 25}, {40, 30}, {40, 90}},
    {Step::SecondSlice, {543, 177}, {537, -6}, {40, 30}, {40, 90}},
    {Step::ThirdSlice, {599, 182}, {645, 10}, {40, 30}, {40, 90}},
}};
constexpr Swipe StrawberryHalving{Step::HalveStrawberry, {579, 188}, {578, -11}, {40, 30}, {40, 60}};
constexpr Seconds BetweenCuts = 0.8;

constexpr std::array Peelings{Step::FirstPeel, Step::SecondPeel, Step::ThirdPeel};

void showPeel(const Sprites& halves, int picture) {
    for (int number = 1; auto* half : halves) {
        half->setImage(numbered("QZEM_BananaChal_%d_%d.png", number++, picture));
    }
}

}  // namespace

// Cutting.

/// A swipe drags AuxMarker, unseen, from its start until it meets DropMarker at its end.
void EatingView::awaitSwipe(const Swipe& swipe, const Sprite* fruit, const Closure& onCut) {
    Tool blade = itself(AuxMarker).heldAt({}).stayingPut();
    // SwipeTrail is null before the first swipe, so a trail has to be made here before any point
    // is added to it.
    blade.take = [this] { resetMotionStreak(); };
    blade.putBack = [this] { AuxMarker->setPosition(steps.HomePos()); };
    const auto followFinger = [this] { addMotionStreakPoint(steps.TouchPos()); };

    // A larger marker is easier for a finger to catch at the start of the cut.
    AuxMarker->setScale(4);
    AuxMarker->setPosition(swipe.start);
    DropMarker->setPosition(swipe.end);
    // Copies the fruit pointer and onCut, since the drop comes after this method has returned.
    const auto cut = [=, this] {
        onCut();
        burstAt(fruit->position());
    };
    await(Drag{
        .step = swipe.step,
        .tool = blade,
        .hint = dropHint(AuxMarker, swipe.hintStart, swipe.hintEnd),
        .dropSounds = {"cutfood_Ruvo.mp3"},
        .onPick = followFinger,
        .onMove = followFinger,
        .onDrop = cut,
    });
}

void EatingView::resetMotionStreak() {
    // Each stroke gets a new trail, so it is not joined to the end of the one before.
    if (SwipeTrail != nullptr) SwipeTrail->remove();
    const Trail::Style white{.image = "line.png", .fadeTime = 0.5, .minSegment = 1, .width = 10};
    SwipeTrail = add(std::make_unique<Trail>(white), {}, {.z = OverlayZ});
}

void EatingView::addMotionStreakPoint(Vec2 point) const {
    SwipeTrail->extendTo(point);
}

void EatingView::landPieces(Sprite* fruit, const Sprites& pieces, std::span<const Vec2> places, Arrival next) {
    fruit->hide();
    showAll(pieces);
    // Pieces and places are matched by index, without a check, so places must be at least as long
    // as pieces.
    for (std::size_t index = 0; index < pieces.size(); ++index) pieces[index]->run(hopTo(places[index]));
    TimerNode->run(Sequence(Delay(0.5), Play("sugar_pouring.mp3"), thenBurstAt(salad.SaladBowl->position()), Delay(0.5),
                            thenCome(next)));
}

void EatingView::offerApple(Seconds delay) {
    slideIn(salad.SaladBowl, FromLeft, delay);
    // The bowl has a second's start on the apple.
    slideIn(salad.AppleThumb, FromRight, delay + 1, [this] {
        awaitSwipe(AppleHalving, salad.AppleThumb, [this] {
            salad.AppleThumb->setImage("QZEM_Apple_2.png");
            after(BetweenCuts, *TimerNode, [this] { awaitQuartering(); });
        });
    });
}

void EatingView::awaitQuartering() {
    awaitSwipe(AppleQuartering, salad.AppleThumb,
               [this] { landPieces(salad.AppleThumb, salad.BowlApplePieces, BowlApplePlaces, Arrival::Banana); });
}

void EatingView::awaitPeeling(std::size_t turn) {
    await(Tap{
        .step = Peelings[turn],
        .target = salad.BananaThumb,
        .hint = tapHint(salad.BananaThumb, {30, -35}),
        .onTap = [this, turn] { peel(turn); },
    });
}

void EatingView::peel(std::size_t turn) {
    // Turns 0, 1 and 2 show pictures 2, 3 and 4 of the peel.
    showPeel(salad.BananaPeel, static_cast<int>(turn) + 2);
    burstAt(salad.BananaThumb->position());
    if (turn + 1 < Peelings.size()) return after(0.7, *TimerNode, [=, this] { awaitPeeling(turn + 1); });
    // Reached after the third peel. The halves are gone after 0.6 seconds, before slicing begins
    // at 1.
    runOnAll(salad.BananaPeel, Sequence(Delay(0.2), JumpBy(0.4, {300, 0}, 100, 1), Hide()));
    after(1, *TimerNode, [this] { awaitSlicing(0); });
}

void EatingView::awaitSlicing(std::size_t turn) {
    awaitSwipe(BananaSlicing[turn], salad.BananaThumb, [this, turn] {
        if (turn + 1 == BananaSlicing.size()) {
            return landPieces(salad.BananaThumb, salad.BowlBananaPieces, BowlBananaPlaces, Arrival::Strawberry);
        }
        salad.BananaThumb->setImage(numbered("QZEM_Banana_%d.png", static_cast<int>(turn) + 2));
        // Turns 0 and 1 each reveal one piece and show picture 2 or 3 of the banana. The last turn
        // goes to landPieces instead, which shows all the pieces and sends them off together.
        salad.BowlBananaPieces[turn]->show();
        after(BetweenCuts, *TimerNode, [this, turn] { awaitSlicing(turn + 1); });
    });
}

void EatingView::offerStrawberry(Seconds delay) {
    slideIn(salad.StrawberryThumb, FromRight, delay, [this] {
        awaitSwipe(StrawberryHalving, salad.StrawberryThumb, [this] {
            landPieces(salad.StrawberryThumb, salad.BowlStrawberries, BowlStrawberryPlaces, Arrival::SaladCap);
        });
    });
}

// Serving.

void EatingView::coverSalad(Seconds delay) {
    slideIn(salad.SaladCap, FromLeft, delay, [this] {
        // The cap that slid in is swapped for the one on the bowl, and the single pieces for one
        // filling.
        salad.SaladCap->hide();
        showAll({salad.SaladBowlCap, salad.SaladBowlFill});
        for (const Sprites& pieces : {salad.BowlApplePieces, salad.BowlBananaPieces, salad.BowlStrawberries}) {
            hideAll(pieces);
        }
        awaitSaladShaking();
    });
}

void EatingView::awaitSaladShaking() {
    Sprite* const bowl = salad.SaladBowl;
    awaitTapOn(Step::ShakeSalad, bowl, {30, 35},
               Sequence(shakeAt(bowl->position()), thenBurstOnIt(), thenOut(Departure::SaladCap)));
}

void EatingView::uncoverSalad(Seconds delay) {
    // Swaps the caps back after the same delay as the slide, so the sliding cap appears just as it
    // starts to leave.
    salad.SaladCap->run(Sequence(Delay(delay), thenHide(salad.SaladBowlCap), Show()));
    slideOut(salad.SaladCap, FromLeft, delay, thenCome(Arrival::SaladSpoon));
}

void EatingView::serveSalad(Seconds delay) {
    slide(salad.SaladBowl, BackOut(MoveTo(1, {384, 165})), delay);
    // The bowl takes a second to reach its new place, so the spoon sets out when it has arrived.
    // The meal starts after the spoon's slide because serve awaits the first dip at once.
    slideIn(salad.SaladSpoon, FromRight, delay + 1, [this] {
        serve({
            .dipStep = Step::DipSalad,
            .feedStep = Step::FeedSalad,
            .spoon = itself(salad.SaladSpoon).heldAt({-80, -60}),
            .tapHint = {50, 45},
            .dragHint = {65, 40},
            .fill = Sequence(thenShow(salad.SaladSpoonFood), takeSpoonfulOf(salad.SaladBowlFill, 12, 0.14), Delay(0.2)),
            .empty = thenHide(salad.SaladSpoonFood),
            .bite = "QZEMS_Frood.png",
            .departure = Departure::Salad,
        });
    });
}

}  // namespace game::feeding
