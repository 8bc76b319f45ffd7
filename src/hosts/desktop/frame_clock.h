#pragma once

#include <chrono>

#include "engine/geometry.h"

namespace desktop {

/// Paces the frames at 60 a second, whatever the display's own rate.
class FrameClock {
public:
    /// Sleeps until the next frame is due, and returns the time since the last one.
    engine::Seconds nextFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

}  // namespace desktop
