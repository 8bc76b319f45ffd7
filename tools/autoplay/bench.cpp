/*
 * Times frames by draining the GPU after each draw and reading the clock. Game frames are measured
 * from beforeFrame, floor frames from measureFloor, and both share start_. Opening frames are kept
 * apart from ordinary ones, so that slow scene set-up does not distort the percentiles.
 */
#include "autoplay/bench.h"

#include <iomanip>
#include <ostream>

namespace autoplay {
namespace {

constexpr std::size_t FramesBetweenFloors = 10;

// Takes the values by copy because it sorts them. The rank is rounded down: with 200 values and a
// share of 0.99, 0.99 * 199 = 197.01 picks index 197. No values give 0.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

}  // namespace

Bench::Bench(Rig& rig) : rig_(rig), floorImage_(stage().assets().image("Transparent_Bg.png")) {
    measureFloor();
    floors_.clear();  // That one paid for the upload and the shaders.
    rig.watchWith(*this);
}

void Bench::afterFrame(bool newScene, bool /*newStep*/) {
    rig_.draw();
    (newScene || frames_.size() + openings_.size() == 0 ? openings_ : frames_).push_back(finishedMs());
    // This overwrites start_, so it has to come after the game frame's time has been stored.
    if (frames_.size() % FramesBetweenFloors == 0) measureFloor();
}

void Bench::measureFloor() {
    start_ = Clock::now();
    rig_.gl().render({draw::Picture{floorImage_.get(), {}, DesignFrame}});
    floors_.push_back(finishedMs());
}

double Bench::finishedMs() {
    // Without this wait the clock would stop once the commands were queued, not when they were
    // drawn.
    rig_.gl().finish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
}

void Bench::report(std::ostream& out) const {
    out << std::fixed << std::setprecision(2) << "floor_ms=" << percentile(floors_, 0.5)
        << " p50_ms=" << percentile(frames_, 0.5) << " p99_ms=" << percentile(frames_, 0.99)
        << " open_ms=" << percentile(openings_, 1) << '\n';
}

}  // namespace autoplay
