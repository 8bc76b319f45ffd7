#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "autoplay/rig.h"

namespace autoplay {

/// Plays the lines `tap X Y`, `down X Y`, `move X Y`, `up`, `back`, `wait SECONDS` and `shot NAME`. Throws
/// std::invalid_argument at any other.
void playScript(Rig& rig, std::istream& script, const std::function<void(const std::string& name)>& takeShot);

}  // namespace autoplay
