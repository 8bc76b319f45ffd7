#pragma once

#include <filesystem>
#include <string>

#include "autoplay/rig.h"

namespace autoplay {

/// Saves a picture at each waiting step and once a second between them, named by the time.
class Camera final : public Rig::Watcher {
public:
    Camera(Rig& rig, std::filesystem::path folder);

    void save(const std::string& name);

private:
    void afterFrame(bool newScene, bool newStep) override;

    Rig& rig_;
    std::filesystem::path folder_;
    Seconds due_ = 0;
    std::string subject_;
};

}  // namespace autoplay
