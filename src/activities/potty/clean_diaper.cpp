/*
 * Takes the child from unfolding the popup to a baby in a clean diaper. A tap on the thumbnail
 * opens the popup, where offerFold and fold alternate through the table of folds. After the last
 * fold the popup closes, and the new diaper is dragged from the thumbnail to the baby. DropMarker
 * is the target of these drags, so it is placed before each one is awaited.
 */
#include <array>

#include "activities/potty/toilet_view.h"

namespace game::potty {
namespace {

struct Fold {
    Step step;
    Vec2 corner, line;
    const char* image;
};
// In folding order, since offerFold and fold index it by turn; each image shows the diaper once
// that fold is made.
constexpr std::array<Fold, 3> Folds{{
    {Step::FirstFold, {387, 307}, {385, 585}, "QZCT_Daiper_2.png"},
    {Step::SecondFold, {647, 689}, {448, 538}, "QZCT_Daiper_3.png"},
    {Step::ThirdFold, {107, 684}, {327, 541}, "QZCT_Daiper_4.png"},
}};

}  // namespace

void ToiletView::offerDiaperThumb(Seconds delay) {
    slideIn(DiaperThumb, FromLeft, delay, [this] {
        await(Tap{
            .step = Step::DiaperThumb,
            .target = DiaperThumb,
            .hint = tapHint(DiaperThumb, {30, -5}),
            .onTap = [this] { DiaperPopup.open(thenCome(Arrival::Folds)); },
        });
    });
}

/// What the child drags is a marker on the diaper's corner. The picture changes once that is on its line.
void ToiletView::offerFold(std::size_t turn) {
    const Fold& next = Folds[turn];
    AuxMarker->setPosition(next.corner);
    AuxMarker->setScale(4);
    DropMarker->setPosition(next.line);
    DropMarker->setScale(3);
    const Vec2 hintEnd = next.line + PointBelow;
    await(Drag{
        .step = next.step,
        .tool = itself(AuxMarker).heldAt({0, 0}),
        .hint = {dragHint(next.corner + PointBelow, hintEnd), dragHint(next.corner, hintEnd)},
        .dropSounds = {"diaper_popup_close_side.mp3", "paper_pick_up.mp3"},
        .onDrop = [this, turn] { fold(turn); },
    });
}

void ToiletView::fold(std::size_t turn) {
    FoldDiaper->setImage(Folds[turn].image);
    burstAt(FoldDiaper->position());
    // Turn 2 is the last, as 2 + 1 equals the table's size, and closes the popup; turns 0 and 1
    // lead to the next fold after a second.
    if (turn + 1 == Folds.size()) return ToolOut(Departure::DiaperPopup, 1);
    after(1, *TimerNode, [this, turn] { offerFold(turn + 1); });
}

void ToiletView::offerNewDiaper() {
    DropMarker->setPosition({384, 425});
    await(Drag{
        .step = Step::NewDiaper,
        .tool = fromSlot(DiaperThumb, NewDiaper),
        .hint = dropHint(DiaperThumb, PointBelow, PointBelow),
        .onPick = arrowsOver(DropMarker),
        .onDrop = [this] { putDiaperOn(); },
    });
}

/// The sprite that went into the bin comes back as the clean diaper.
void ToiletView::putDiaperOn() {
    // Undoes what the bin did to this sprite: throwDiaperAway left it there shrunk to nothing, and
    // offerDustbin had raised it above the legs.
    const auto wear = [diaper = Seat.Diaper] {
        diaper->setPosition(WornDiaper);
        diaper->setRotation(0);
        diaper->setScale(1);
        diaper->setZOrder(LowerBodyZ - 1);
    };
    NewDiaper->run(
        Sequence(hopTo(WornDiaper), Hide(), wear, thenBurstAt(WornDiaper), thenOut(Departure::DiaperThumb, 0.8)));
}

}  // namespace game::potty
