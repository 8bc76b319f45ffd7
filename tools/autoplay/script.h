#pragma once

#include <iosfwd>

#include "autoplay/camera.h"

namespace autoplay {

/// Plays the lines `tap X Y`, `down X Y`, `move X Y`, `up`, `back`, `wait SECONDS` and `shot NAME`. A touch line may
/// end in the number of its finger, 1 when it names none. Throws std::invalid_argument at any other line, and at a
/// `shot` if there is no camera.
void playScript(Rig& rig, std::istream& script, Camera* camera);

}  // namespace autoplay
