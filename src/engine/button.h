#pragma once

#include <utility>
#include <vector>

#include "engine/sprite.h"

namespace engine {

class ScrollView;

/// An image that can be pressed. It keeps its touches from everything behind it but the scroll view it lies in.
/// A press is cancelled when the finger leaves the button, that view starts to scroll or the touch is taken away.
class Button final : public Sprite {
public:
    enum class Event { Began, Moved, Ended, Cancelled };
    enum class WhenPressed { Grows, StaysTheSame };

    explicit Button(const std::string& image, WhenPressed whenPressed = WhenPressed::Grows);

    /// Calls `handler` at every event of one kind.
    Button* on(Event event, Closure handler);
    /// Where the last press began, in the world.
    [[nodiscard]] Vec2 pressPoint() const { return pressPoint_; }

private:
    void paint(Painter& painter, const Transform& transform) const override;

    Claim press(const Touch& touch);
    void follow(const Touch& touch, Event event);
    void cancel();
    void report(Event event) const;
    [[nodiscard]] const ScrollView* scrollView() const;

    WhenPressed whenPressed_;
    std::vector<std::pair<Event, Closure>> handlers_;
    bool pressed_ = false;
    Vec2 pressPoint_;
};

}  // namespace engine
