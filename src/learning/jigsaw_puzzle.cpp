/*
 * Runs a series of jigsaw puzzles whose pieces are dragged from a tray onto their places. The
 * sprites are made once, and each later puzzle gives them new images. A round brings the tray in,
 * then waits for a piece, places it and closes the gap until none is left. After that the tray
 * leaves, and the game either returns to the playroom or waits for Next to change the puzzle. The
 * count of finished puzzles also selects the images.
 */
#include "learning/jigsaw_puzzle.h"

#include "learning/learning_activity.h"
#include "shell/furniture.h"

namespace game::learning {
namespace {

constexpr int PuzzleCount = 5;
// A piece's number is its index here plus 1.
constexpr Vec2 PiecePlaces[]{{386, 509}, {192, 678}, {389, 700}, {211, 508}, {574, 677},
                             {386, 319}, {191, 340}, {556, 508}, {574, 342}};
constexpr auto PieceImage = "LJM_Puzzle_%d_%d.png";
constexpr auto ThumbImage = "LJM_Puzzle_Thumb_%d_%d.png";
constexpr int InHandZ = 2;

constexpr Seconds TraySlide = 0.7;
constexpr std::size_t TraySlots = 3;
constexpr Vec2 NextSlot{184, 0};

/// Below the screen, all in one row.
Vec2 thumbStart(int number) {
    // The slide in bringTray adds FromJustBelow back, which leaves the row at y = 95, with piece 1
    // at x = 200, piece 2 at 384 and piece 3 at 568.
    return Vec2{200, 95} - FromJustBelow + NextSlot * static_cast<float>(number - 1);
}

void arrangePanel(coin_panal& panel) {
    panel.Level_Btn->setPosition({75, 975});
    panel.MoreGame_Btn->setPosition({75, 870});
}

}  // namespace

JigsawPuzzle::JigsawPuzzle() : Screen({.background = "LJM_BG.png", .arrangePanel = arrangePanel}, {}) {}

void JigsawPuzzle::init() {
    PieceTray = addSprite("LJM_Panal.png", Vec2{384, 95} - FromJustBelow);
    addPieces();
    PuzzleNext_Btn = addNextButton(*this);
    bringTray();
}

void JigsawPuzzle::addPieces() {
    for (int number = 1; const Vec2 place : PiecePlaces) {
        Piece piece{.number = number++};
        piece.Ghost = addSprite(imageOf(piece, PieceImage), place, {.opacity = 65, .visible = false});
        piece.Thumb = addSprite(imageOf(piece, ThumbImage), thumbStart(piece.number), Hidden);
        piece.Part = addSprite(imageOf(piece, PieceImage), Parking);
        pieces_.push_back(piece);
    }
}

// The puzzle being played is one more than the number finished. With none finished, piece 4 has
// the image LJM_Puzzle_1_4.png.
std::string JigsawPuzzle::imageOf(const Piece& piece, const std::string& pattern) const {
    return numbered(pattern, NextBtnCount + 1, piece.number);
}

void JigsawPuzzle::bringTray() {
    // Each round starts again from the full set; pieces_ itself keeps all the pieces for the next
    // puzzle.
    piecesLeft_ = pieces_;
    for (const Piece& piece : offered()) piece.Thumb->show();
    // All the thumbnails ride in with the tray, also those not offered yet, so that they are in
    // line when their turn comes.
    const Nodes tray = both(PieceTray, nodesOf(pieces_, &Piece::Thumb));
    slide(tray, BackOut(MoveBy(TraySlide, FromJustBelow)), 0, [this] { awaitPiece(); });
}

std::span<const JigsawPuzzle::Piece> JigsawPuzzle::offered() const {
    // Near the end fewer than three pieces are left, and asking a span for more than it holds is
    // undefined.
    return std::span(piecesLeft_).first(std::min(piecesLeft_.size(), TraySlots));
}

void JigsawPuzzle::awaitPiece() {
    awaitAny(offered(), [&](const Piece& piece) { return dragOf(piece); });
}

/// It is the finger that must reach the ghost, not the piece above it.
Drag JigsawPuzzle::dragOf(Piece piece) {
    const auto lift = [piece] {
        piece.Ghost->show();
        piece.Part->setZOrder(InHandZ);
    };
    return {
        .step = Step::PickPiece,
        .tool = standingFor(piece.Thumb, piece.Part).probingWith(DropMarker, {0, 0}),
        .targets = piece.Ghost,
        .onPick = lift,
        .onRelease = thenHide(piece.Ghost),
        .onDrop = [this, piece] { place(piece); },
    };
}

void JigsawPuzzle::place(Piece piece) {
    const Closure settle = [this, piece] {
        piece.Part->setZOrder(0);
        piece.Ghost->hide();
        burstAt(piece.Part->position());
        PuzzlePartMoveAction(piece);
    };
    // Runs after settle, which has already taken the piece off the list. The delay of 1 second in
    // between outlasts the half second in which the thumbnails move up.
    const Closure goOn = [this] { piecesLeft_.empty() ? takeTrayAway() : awaitPiece(); };
    piece.Part->run(Sequence(hopTo(piece.Ghost->position()), squashPulse(), settle, Delay(1), goOn));
}

/// The thumbnails close the gap, and one more comes in from the right.
void JigsawPuzzle::PuzzlePartMoveAction(Piece placed) {
    std::erase_if(piecesLeft_, [&](const Piece& piece) { return piece.number == placed.number; });
    // Hidden thumbnails move as well, so the row keeps its spacing. If piece 2 goes first, piece 1
    // stays, piece 3 moves from x = 568 to 384 and piece 4 from 752 to 568, where it is now shown
    // as the third on offer.
    for (const Piece& piece : piecesLeft_) {
        if (piece.number > placed.number) piece.Thumb->run(MoveBy(0.5, -NextSlot));
    }
    for (const Piece& piece : offered()) piece.Thumb->show();
}

void JigsawPuzzle::takeTrayAway() {
    slide(PieceTray, BackIn(MoveBy(TraySlide, -FromJustBelow)), 0, [this] { finishPuzzle(); });
}

void JigsawPuzzle::finishPuzzle() {
    celebrate();
    // The count goes up inside this log call, and both the test below and the next images depend
    // on it. The line cannot be dropped as mere logging.
    stage().log().line("game", numbered("NextBtnCount-->%d", ++NextBtnCount));
    if (NextBtnCount == PuzzleCount) return returnTo(LearningActivity::createScene);

    PuzzleNext_Btn->setPosition({180, 975});
    await(Tap{
        .step = Step::Next,
        .target = PuzzleNext_Btn,
        .onTap = startOn(PuzzleNext_Btn, Sequence(pressFeedback(), Park(), [this] { changePuzzle(); })),
    });
}

void JigsawPuzzle::changePuzzle() {
    for (const Piece& piece : pieces_) {
        // The piece is hidden before FadeIn(0) restores its opacity and the image changes, so the
        // new picture does not show early.
        piece.Part->run(Sequence(FadeOut(0.5), Hide(), FadeIn(0), SetImage(imageOf(piece, PieceImage))));
        piece.Ghost->setImage(imageOf(piece, PieceImage));
        piece.Thumb->setImage(imageOf(piece, ThumbImage));
        // The thumbnails have moved left during the round, so they are put back at their starting
        // places for the next slide.
        piece.Thumb->setPosition(thumbStart(piece.number));
    }
    // Slightly longer than the fade of 0.5 seconds, so the old picture is gone before the tray
    // returns.
    after(0.6, *PieceTray, [this] { bringTray(); });
}

}  // namespace game::learning
