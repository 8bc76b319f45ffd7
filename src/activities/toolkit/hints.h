#pragma once

#include <concepts>

#include "activities/toolkit/nodes.h"

namespace game {

/// The hand and the arrows that show the child what to do. Each motion repeats until it is hidden, and takes the place
/// of the one before.
class Hints {
public:
    /// From the hand's position to its fingertip.
    static constexpr Vec2 Fingertip{-35, 0};

    Hints(Node& scene, std::string arrowImage);

    /// Drag from here to there.
    void OneWayHandMove(Vec2 from, Vec2 to);
    /// Rub between these two.
    void TwoWayMove(Vec2 a, Vec2 b);
    /// Tap here.
    void HandTapEffect(Vec2 point, float rotation = 0);
    void HideOneWayHand();

    /// Bounces an arrow over a target, until it or all arrows are hidden.
    void ArrowIndication(const Node& target, Vec2 offset = {});
    void pointAtEach(const Nodes& targets, Vec2 offset = {});
    void HideArrow(const Node& target);
    void HideAllArrow();

    [[nodiscard]] const Sprite& hand() const { return *HintHand; }

private:
    struct Arrow {
        const Node* target;
        Sprite* sprite;
    };

    void putHandAt(Vec2 point, float rotation);

    Node& scene_;
    std::string arrowImage_;
    Sprite* HintHand;
    Node* arrowLayer_;
    std::vector<Arrow> HintArrow;
};

// From a point to where the hand stands to put its fingertip on it, or just below it.
inline constexpr Vec2 PointAt = -Hints::Fingertip;
inline constexpr Vec2 PointBelow = PointAt + Vec2{0, -10};

/// What a step shows while it waits: one thing at first, and perhaps another after the child has let go too early.
struct Hint {
    Hint() = default;
    template <std::invocable Show>
    Hint(Show always) : first(always), again(always) {}
    Hint(Closure atFirst, Closure afterRelease) : first(std::move(atFirst)), again(std::move(afterRelease)) {}

    Closure first, again;
};

}  // namespace game
