/*
 * Has the child sort the litter into two bins and draws attention to it when nothing happens. Each
 * piece left is offered as its own drag; a drop on the right bin removes it, and afterSorting then
 * waits again or sends the bins away. Alongside this a timer sets off sparkles and sound, is
 * cancelled when a piece is picked up, and is set again after a miss or a sorted piece.
 */
#include "activities/beach/castle_view.h"

namespace game::beach {

void CastleView::bringBins(Seconds delay) {
    slideIn(bins(), FromLeft, delay, [this] { awaitLitter(); });
    sparkleIn(10);
}

void CastleView::awaitLitter() {
    awaitAny(unsorted_, [&](const Piece& piece) { return sorting(piece); });
}

// The hint shows the first piece left and its bin, whichever piece this drag is for. The callbacks
// hold a copy of the piece, because throwAway erases it from unsorted_ and a reference into the
// list would no longer be good.
Drag CastleView::sorting(const Piece& piece) {
    const Piece& first = unsorted_.front();
    return {
        .step = Step::Litter,
        .tool = itself(piece.Litter),
        .targets = piece.bin->Front,
        .hint = dragHint(first.Litter, HintStart, first.bin->Front, IntoContainer),
        .onPick = [this] { stopSparkling(); },
        .onRelease = [this, piece] { letGoOf(piece); },
        .onDrop = [this, piece] { throwAway(piece); },
    };
}

void CastleView::letGoOf(const Piece& piece) {
    const Dustbin& wrongBin = piece.bin == &foodBin_ ? recyclingBin_ : foodBin_;
    // The sound is for litter let go over the other bin; a drop on open ground is silent.
    if (steps.overlap(*piece.Litter, *wrongBin.Front)) WrongItemPut_Sound();
    sparkleIn(3);
}

void CastleView::throwAway(const Piece& piece) {
    std::erase_if(unsorted_, [&](const Piece& each) { return each.Litter == piece.Litter; });
    // Refers to a bin owned by the view, so rockBin can still use it when it runs, after this call
    // has returned.
    const Dustbin& bin = *piece.bin;
    const Action fallIn =
        Together(MoveTo(0.5, bin.BinMouth), RotateBy(0.5, 360), ScaleTo(0.5, 0), Play("item_dust.mp3"));
    const Closure rockBin = [&bin] { bin.wobble(); };
    // The piece may be pulsing in an endless loop, which would work against the shrinking to 0.
    piece.Litter->stopActions();
    piece.Litter->run(Sequence(hopTo(bin.BinMouth + Vec2{0, 50}), fallIn, Hide(), thenBurstAt(bin.Front->position()),
                               rockBin, Delay(0.8), [this] { afterSorting(); }));
}

void CastleView::afterSorting() {
    if (unsorted_.empty()) return ToolOut(Departure::Bins, 0);
    awaitLitter();
    sparkleIn(2.5);
}

void CastleView::sparkleIn(Seconds delay) {
    sparkleTimer_.once(delay, [this] { ObjectScalling(); });
}

/// Draws the eye of a child who has not touched the litter for a while.
void CastleView::ObjectScalling() {
    SparkleSoundId = playSound("magical_stars.mp3");
    for (const Piece& piece : unsorted_) {
        piece.LitterSparkle->run(Sequence(Show(), Delay(4.08), Hide()));
        // Rounds repeat, so a piece that is already pulsing is left alone rather than given a
        // second loop.
        if (!piece.Litter->busy()) piece.Litter->run(pulseLoop(0.9));  // It pulses on until it is sorted.
    }
    // The sparkles show for 4.08 seconds of the 9, so one round is over well before the next.
    sparkleIn(9);
}

void CastleView::stopSparkling() {
    sparkleTimer_.cancel();
    stopSound(SparkleSoundId);
    for (const Piece& piece : unsorted_) {
        piece.LitterSparkle->stopActions();
        piece.LitterSparkle->hide();
    }
}

}  // namespace game::beach
