#pragma once

// What every scene is written in.
#include "engine/actions.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "engine/stage.h"

namespace game {

using namespace engine;

inline constexpr Vec2 ScreenCentre = DesignSize.centre();
/// Where nodes wait, far off the screen, while they are not needed.
inline constexpr Vec2 Parking{10000, 10000};

inline constexpr Look Hidden{.visible = false};

inline constexpr auto Tap_Sound = "button_touch.mp3";

}  // namespace game
