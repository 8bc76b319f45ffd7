#pragma once

#include "activities/toolkit/care_scene.h"

namespace game::learning {

/// Five pictures of nine pieces, which a tray offers three at a time.
class JigsawPuzzle final : public Screen<JigsawPuzzle, CareScene> {
public:
    enum class Step { PickPiece = 1, Next = 4 };

    JigsawPuzzle();

    void init();

private:
    struct Piece {
        int number;
        /// Faintly shows its place while it is held.
        Sprite* Ghost;
        Sprite* Thumb;
        /// What is carried, and then stays in the picture.
        Sprite* Part;
    };

    void addPieces();
    [[nodiscard]] std::string imageOf(const Piece& piece, const std::string& pattern) const;

    void bringTray();
    /// The first few of the pieces left, whose thumbnails stand in the tray.
    [[nodiscard]] std::span<const Piece> offered() const;
    void awaitPiece();
    [[nodiscard]] Drag dragOf(Piece piece);
    void place(Piece piece);
    void PuzzlePartMoveAction(Piece placed);

    void takeTrayAway();
    void finishPuzzle();
    void changePuzzle();

    Sprite* PieceTray = nullptr;
    Sprite* PuzzleNext_Btn = nullptr;
    std::vector<Piece> pieces_, piecesLeft_;
    /// How many puzzles are finished.
    int NextBtnCount = 0;
};

}  // namespace game::learning
