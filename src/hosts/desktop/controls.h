#pragma once

#include <SDL_events.h>

#include <map>

#include "engine/input.h"

namespace desktop {

/// Turns the mouse, a touch screen and the Escape key into the game's input.
class Controls {
public:
    explicit Controls(engine::Input& input) : input_(input) {}

    /// `window` is its size in the units that mouse events count in.
    void handle(const SDL_Event& event, engine::Size window);

private:
    using Finger = engine::Input::Finger;

    void handleMouse(const SDL_Event& event, engine::Size window);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleWindow(const SDL_WindowEvent& event);

    void press(Finger finger, engine::Vec2 point);
    void move(Finger finger, engine::Vec2 point);
    void lift(Finger finger);

    engine::Input& input_;
    std::map<Finger, engine::Vec2> down_;
};

}  // namespace desktop
