#pragma once

#include "activities/toolkit/care_scene.h"
#include "engine/draw_node.h"

namespace game::learning {

/// The child draws a line from each capital letter to its small one.
class ConnectAlphabet final : public Screen<ConnectAlphabet, CareScene> {
public:
    enum class Step { PickLetter = 1 };

    ConnectAlphabet() : Screen({.background = "LCAM_BG.png"}, {}) {}

    void init();

private:
    struct Letter {
        int number;
        Sprite* Top;
        Sprite* Bottom;
    };

    void addLetters();
    void awaitLetter(const Closure& hint);
    [[nodiscard]] Drag lineFrom(Letter letter, const Closure& hint);
    void stretchBand(Letter letter);
    void join(Letter letter);

    std::vector<Letter> lettersLeft_;
    /// Follows the finger.
    DrawNode* Band = nullptr;
    DrawNode* PairLines = nullptr;
};

}  // namespace game::learning
