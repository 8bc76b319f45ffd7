#pragma once

#include <string>

#include "autoplay/child.h"

namespace autoplay {

/// Makes random taps, drags, second fingers and back keys for that long, then lets the game come to rest. Whenever
/// that leads out of `screen`, which may be the whole game, it is opened anew.
void monkeyAround(Child& child, const std::string& screen, Seconds duration, std::uint32_t seed);

}  // namespace autoplay
