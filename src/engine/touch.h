#pragma once

#include <functional>

#include "engine/geometry.h"

namespace engine {

/// One finger. Its points lie in the design frame.
struct Touch {
    Vec2 point;
    Vec2 previous;
    Vec2 start;
};

/// A listener's answer to a touch that begins. Whoever claims a touch gets its moves and its end, or else its cancel.
enum class Claim {
    None,
    Share,    ///< Claims it and lets the listeners behind have it too.
    Swallow,  ///< Claims it and keeps it from them.
};

struct TouchListener {
    std::function<Claim(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// The touch was taken away before it ended: whatever it was doing stops, and nothing that an end does happens.
    std::function<void(const Touch&)> cancelled;
};

}  // namespace engine
