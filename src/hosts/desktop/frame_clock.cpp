#include "hosts/desktop/frame_clock.h"

#include <thread>
#include <utility>

#include "engine/stage.h"

namespace desktop {

engine::Seconds FrameClock::nextFrame() {
    using Duration = std::chrono::duration<engine::Seconds>;
    constexpr auto Interval = std::chrono::duration_cast<Clock::duration>(Duration(engine::FrameInterval));

    std::this_thread::sleep_until(due_);
    const auto now = Clock::now();
    // A little lateness is made up, so that the rate holds. Frames that were missed altogether are not.
    due_ = (now - due_ < Interval ? due_ : now) + Interval;
    return Duration(now - std::exchange(last_, now)).count();
}

}  // namespace desktop
