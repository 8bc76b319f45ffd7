/*
 * Turns touches into Began, Moved, Ended and Cancelled events for the handlers added with on().
 * `pressed_` ties them together: a press sets it, and later touches are ignored without it. A
 * button inside a scroll view gives way once the view is dragged.
 */
#include "engine/button.h"

#include <utility>

#include "engine/scroll_view.h"

namespace engine {
namespace {

constexpr Vec2 PressedScale{1.08, 1.08};

}  // namespace

Button::Button(const std::string& image, WhenPressed whenPressed) : Sprite(image), whenPressed_(whenPressed) {
    listenToTouches({.began = [this](const Touch& touch) { return press(touch); },
                     .moved = [this](const Touch& touch) { follow(touch, Event::Moved); },
                     .ended = [this](const Touch& touch) { follow(touch, Event::Ended); },
                     .cancelled = [this](const Touch&) { cancel(); }});
}

Button* Button::on(Event event, Closure handler) {
    handlers_.emplace_back(event, std::move(handler));
    return this;
}

Claim Button::press(const Touch& touch) {
    const ScrollView* const view = scrollView();
    // In a scroll view the finger must be over the view too, or a button scrolled out of it would
    // still respond.
    if (!shown() || !isUnder(touch) || (view != nullptr && !view->isUnder(touch))) return Claim::None;
    pressed_ = true;
    pressPoint_ = touch.point;
    report(Event::Began);
    return view != nullptr ? Claim::Share : Claim::Swallow;
}

void Button::follow(const Touch& touch, Event event) {
    if (!pressed_) return;
    const ScrollView* const view = scrollView();
    // Leaving the button ends the press for good: sliding back does not revive it, and lifting the
    // finger outside reports no Ended.
    if (!isUnder(touch) || (view != nullptr && view->dragged())) event = Event::Cancelled;
    pressed_ = event == Event::Moved;
    report(event);
}

void Button::cancel() {
    if (std::exchange(pressed_, false)) report(Event::Cancelled);
}

void Button::report(Event event) const {
    // Handlers run in the order they were added, and must not call on(), which could move the list
    // during this loop.
    for (const auto& [kind, handler] : handlers_) {
        if (kind == event) handler();
    }
}

const ScrollView* Button::scrollView() const {
    for (const Node* node = parent(); node != nullptr; node = node->parent()) {
        if (const auto* view = dynamic_cast<const ScrollView*>(node)) return view;
    }
    return nullptr;
}

void Button::paint(Painter& painter, const Transform& transform) const {
    // Only the drawing grows; the node's own scale stays free for actions.
    const bool grown = pressed_ && whenPressed_ == WhenPressed::Grows;
    Sprite::paint(painter, grown ? scaledInPlace(transform, PressedScale) : transform);
}

}  // namespace engine
