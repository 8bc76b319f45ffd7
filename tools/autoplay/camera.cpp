/*
 * Decides after each frame whether a picture is due, and names it by time, screen and, for the
 * first one after a new step, the step number. A new step replaces the pending due time, which
 * delays the picture by HandAppears.
 */
#include "autoplay/camera.h"

#include <iomanip>
#include <sstream>
#include <utility>

namespace autoplay {
namespace {

constexpr Seconds HandAppears = 0.15;

}  // namespace

Camera::Camera(Rig& rig, std::filesystem::path folder) : rig_(rig), folder_(std::move(folder)), due_(HandAppears) {
    create_directories(folder_);
    rig.watchWith(*this);
}

void Camera::save(const std::string& name) {
    rig_.screenshot().savePng(folder_ / (std::filesystem::path(name).filename().string() + ".png"));
}

void Camera::afterFrame(bool /*newScene*/, bool newStep) {
    if (newStep) {
        due_ = rig_.now() + HandAppears;
        subject_ = "-step" + rig_.journal().texts(Journal::Kind::Step).back();
    }
    if (rig_.now() < due_) return;
    std::ostringstream name;
    // Zero padding to seven characters keeps files in time order when sorted by name: 12.35
    // becomes 0012.35.
    name << std::fixed << std::setprecision(2) << std::setfill('0') << std::setw(7) << rig_.now() << '-'
         << rig_.screenName() << std::exchange(subject_, {});
    save(name.str());
    due_ = rig_.now() + 1;
}

}  // namespace autoplay
