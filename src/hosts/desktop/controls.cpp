/*
 * Turns SDL events into touches in the design frame. Mouse and fingers share one path through
 * press, move and lift, and `down_` holds the last point of each that is down. That map decides
 * what is passed on: a move or a lift without a press before it goes no further.
 */
#include "hosts/desktop/controls.h"

#include <algorithm>
#include <limits>

namespace desktop {
namespace {

using engine::Vec2;

// The mouse's key in `down_`, beside the ids that SDL gives to fingers.
constexpr auto Mouse = std::numeric_limits<engine::Input::Finger>::min();

/// From shares of the window, counted from its top left. A drag that runs out of the window stops at its edge.
Vec2 designPoint(float across, float down) {
    // The window counts down from its top and the design frame up from its bottom, so `down` =
    // 0.25 becomes 0.75 of the design height.
    return {std::clamp(across, 0.0F, 1.0F) * engine::DesignSize.width,
            (1 - std::clamp(down, 0.0F, 1.0F)) * engine::DesignSize.height};
}

}  // namespace

void Controls::handle(const SDL_Event& event, engine::Size window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: handleMouse(event, window); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: handleFinger(event.tfinger); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYDOWN:
            // Not on release: SDL also reports one when the window loses the keyboard.
            if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) input_.backKey();
            break;
        default: break;
    }
}

void Controls::handleMouse(const SDL_Event& event, engine::Size window) {
    const auto pointOf = [&](const auto& mouse) {
        return designPoint(static_cast<float>(mouse.x) / window.width, static_cast<float>(mouse.y) / window.height);
    };
    // SDL also reports the first finger as a mouse.
    if (event.type == SDL_MOUSEMOTION) {
        // Motion with no button held also arrives here; `move` drops it, as the mouse is not in
        // `down_`.
        if (event.motion.which != SDL_TOUCH_MOUSEID) move(Mouse, pointOf(event.motion));
    } else if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        event.type == SDL_MOUSEBUTTONDOWN ? press(Mouse, pointOf(event.button)) : lift(Mouse);
    }
}

void Controls::handleFinger(const SDL_TouchFingerEvent& event) {
    // The reverse case: a touch that SDL made up from the mouse, which `handleMouse` has already
    // dealt with.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    switch (event.type) {
        case SDL_FINGERDOWN: press(event.fingerId, designPoint(event.x, event.y)); break;
        case SDL_FINGERMOTION: move(event.fingerId, designPoint(event.x, event.y)); break;
        default: lift(event.fingerId);
    }
}

void Controls::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        // Ends only the mouse's touch; fingers that are down stay down.
        case SDL_WINDOWEVENT_LEAVE: lift(Mouse); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        // Ends whatever is still held, as its release may never be reported here. Each lift takes
        // its entry out of the map, which is what ends the loop.
        case SDL_WINDOWEVENT_HIDDEN:
            while (!down_.empty()) lift(down_.begin()->first);
            break;
        default: break;
    }
}

void Controls::press(Finger finger, Vec2 point) {
    // In a window of width 0, x = 0 gives 0 / 0, and that NaN passes through the clamp.
    if (!point.finite()) return;
    down_[finger] = point;
    input_.touchBegan(finger, point);
}

void Controls::move(Finger finger, Vec2 point) {
    if (!point.finite()) return;
    const auto held = down_.find(finger);
    if (held == down_.end() || held->second == point) return;  // A change of pressure alone rubs nothing.
    held->second = point;
    input_.touchMoved(finger, point);
}

void Controls::lift(Finger finger) {
    // Taken out before the end is reported, so a second lift finds nothing and does nothing. The
    // touch ends at its last known point, since leaving the window or losing focus brings no
    // position.
    if (const auto held = down_.extract(finger)) input_.touchEnded(finger, held.mapped());
}

}  // namespace desktop
