#pragma once

#include <string>
#include <utility>

#include "common/motions.h"

namespace game {

/// A clip that plays again and again for as long as the child keeps at something.
class RubSound {
public:
    struct Clip {
        std::string file;
        Seconds cooldown = 0;
    };

    /// The cooldown runs on `timer`.
    explicit RubSound(Node& timer) : timer_(timer) {}

    /// Plays the clip unless the last one is still cooling down, and says whether it did.
    bool keepPlaying(const Clip& clip) {
        if (clip.file.empty() || !debounce(timer_, clip.cooldown)) return false;
        id_ = playSound(clip.file);
        return true;
    }

    void stop() {
        timer_.stopActions();
        stopSound(std::exchange(id_, SoundId::None));
    }

private:
    Node& timer_;
    SoundId id_ = SoundId::None;
};

}  // namespace game
