#pragma once

#include <chrono>
#include <iosfwd>
#include <vector>

#include "autoplay/rig.h"

namespace autoplay {

/// Draws and times every frame. Between them it times the floor: a cleared frame with one blended full-screen sprite.
class Bench final : public Rig::Watcher {
public:
    explicit Bench(Rig& rig);

    /// `open_ms` is the slowest scene's set-up and first frame.
    void report(std::ostream& out) const;

private:
    using Clock = std::chrono::steady_clock;

    void beforeFrame() override { start_ = Clock::now(); }
    void afterFrame(bool newScene, bool newStep) override;
    void measureFloor();
    double finishedMs();

    Rig& rig_;
    TexturePtr floorImage_;
    Clock::time_point start_;
    std::vector<double> floors_, frames_, openings_;
};

}  // namespace autoplay
