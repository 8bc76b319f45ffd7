/*
 * Moves a container inside a cropped window. Touches shift it directly and add up the way it went;
 * the update turns that into a speed while a finger is down, and afterwards lets the speed run out
 * and a spring pull back any overshoot.
 */
#include "engine/scroll_view.h"

#include <utility>

#include "engine/actions.h"
#include "engine/painter.h"

namespace engine {
namespace {

constexpr float DragThreshold = 20;  // Design units: a small child's tap is never quite still.
constexpr float PullPastEnd = 0.4;   // The share of the finger's way that the container follows there.

// Rates of exponential decay, per second.
constexpr float Friction = 4;
constexpr float FrictionPastEnd = 30;
constexpr float Spring = 12;
constexpr float SpeedMemory = 30;

float remainingAfter(Seconds time, float rate) {
    return std::exp(-rate * static_cast<float>(time));
}

}  // namespace

ScrollView::ScrollView(Size view, Size content)
    : container_(add(std::make_unique<Node>(), {0, view.height - content.height})),
      leftmost_(std::min(0.0F, view.width - content.width)) {
    setSize(view);
    listenToTouches({.began = [this](const Touch& touch) { return grab(touch); },
                     .moved = [this](const Touch& touch) { drag(touch); },
                     .ended = [this](const Touch&) { letGo(); },
                     .cancelled = [this](const Touch&) { stopHere(); }});
}

Claim ScrollView::grab(const Touch& touch) {
    if (!shown() || !isUnder(touch)) return Claim::None;
    // A touch catches a scroll that is still running.
    container_->stopActions();
    ++fingers_;
    speed_ = 0;
    return Claim::Swallow;
}

void ScrollView::drag(const Touch& touch) {
    // Once past the threshold it stays a drag, even if the finger comes back, until the last
    // finger lifts.
    dragged_ = dragged_ || std::abs(touch.point.x - touch.start.x) > DragThreshold;
    if (!dragged_) return;
    // Measured in the view's own space, so the container keeps up with the finger when the view is
    // scaled. Past an end, 10 units of finger move it 4.
    const float distance =
        (fromWorld(touch.point).x - fromWorld(touch.previous).x) * (overshoot() == 0 ? 1 : PullPastEnd);
    shiftBy(distance);
    draggedThisFrame_ += distance;
}

void ScrollView::letGo() {
    // The decrement comes first, as `&&` would skip it when nothing was dragged.
    dragged_ = --fingers_ > 0 && dragged_;
}

void ScrollView::stopHere() {
    letGo();
    speed_ = 0;
}

void ScrollView::update(Seconds time) {
    // The finger's speed is a division by the time.
    if (time <= 0) return;
    const float fingerSpeed = std::exchange(draggedThisFrame_, 0) / static_cast<float>(time);
    if (fingers_ > 0) {
        // In a frame of 1/60 s about 61 percent of the old speed remains, and the finger's
        // supplies the rest.
        speed_ = std::lerp(fingerSpeed, speed_, remainingAfter(time, SpeedMemory));
        return;
    }
    // The spring takes back about 18 percent of the overshoot in 1/60 s.
    shiftBy(speed_ * static_cast<float>(time) - overshoot() * (1 - remainingAfter(time, Spring)));
    speed_ *= remainingAfter(time, overshoot() == 0 ? Friction : FrictionPastEnd);
}

void ScrollView::scrollTo(float x, Seconds duration) {
    speed_ = 0;
    container_->stopActions();
    const Vec2 end{x, container_->position().y};
    if (duration > 0) {
        container_->run(MoveTo(duration, end));
    } else {
        container_->setPosition(end);
    }
}

void ScrollView::shiftBy(float distance) {
    container_->setPosition(container_->position() + Vec2{distance, 0});
}

float ScrollView::overshoot() const {
    const float x = container_->position().x;
    // With `leftmost_` at -600, x = 30 gives 30, x = -620 gives -20, and anything between the ends
    // gives 0.
    return x - std::clamp(x, leftmost_, 0.0F);
}

void ScrollView::paintTree(Painter& painter, const Transform& transform) const {
    const Rect window = transform.apply(Rect{{}, size()});
    if (!window.overlaps(DesignFrame)) return;
    // Clips do not nest, so nothing in the container may open one of its own.
    painter.add(draw::BeginCrop{window});
    Node::paintTree(painter, transform);
    painter.add(draw::EndClip{});
}

}  // namespace engine
