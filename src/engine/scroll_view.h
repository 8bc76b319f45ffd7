#pragma once

#include "engine/node.h"

namespace engine {

/// A window onto a wider container that a finger drags sideways. It glides on after a flick and bounces at its ends.
/// The container starts with its top left corner in the window's.
class ScrollView final : public Node {
public:
    ScrollView(Size view, Size content);

    [[nodiscard]] Node& container() const { return *container_; }
    void scrollToLeft(Seconds duration) { scrollTo(0, duration); }
    void scrollToRight(Seconds duration) { scrollTo(leftmost_, duration); }
    /// The finger that is down has moved far enough to be scrolling and not pressing.
    [[nodiscard]] bool dragged() const { return dragged_; }

    void paintTree(Painter& painter, const Transform& transform) const override;

private:
    void update(Seconds time) override;

    Claim grab(const Touch& touch);
    void drag(const Touch& touch);
    void letGo();
    /// Taken from the finger, it does not glide on.
    void stopHere();
    void scrollTo(float x, Seconds duration);
    void shiftBy(float distance);
    /// How far the container has been pulled past its nearer end; negative past the right one.
    [[nodiscard]] float overshoot() const;

    Node* container_;
    float leftmost_;  ///< The container's x when its right end shows.
    int fingers_ = 0;
    bool dragged_ = false;
    float draggedThisFrame_ = 0;
    float speed_ = 0;
};

}  // namespace engine
