#pragma once

#include <iosfwd>

#include "autoplay/camera.h"

namespace autoplay {

/// Plays the lines `tap X Y`, `down X Y`, `move X Y`, `up`, `back`, `wait SECONDS` and `shot NAME`. Throws
/// std::invalid_argument at any other, and at a `shot` if there is no camera.
void playScript(Rig& rig, std::istream& script, Camera* camera);

}  // namespace autoplay
