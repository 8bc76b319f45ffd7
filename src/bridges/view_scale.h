#pragma once

#include "common/prelude.h"

namespace game {

/// Looks after an activity's layer, now and once a second: keeps the background music playing, and squeezes the layer
/// below the top banner as soon as the host reports one.
void viewScale(Node& layer);

}  // namespace game
