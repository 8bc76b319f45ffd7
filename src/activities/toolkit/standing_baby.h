#pragma once

#include "common/prelude.h"

namespace game {

// Its mouths, which the other poses borrow.
inline constexpr auto CalmMouth = "DM_Normal_%d.png";
inline constexpr auto HappyMouth = "DM_Happy_%d.png";

/// The whole baby seen from the front: the layers that a scene may want to change.
struct StandingBaby {
    Sprite *BabyBody, *ClosedEyes, *Mouth;

    /// Each adds a scene's own garments at their depth. The head lies over all of them.
    struct Clothes {
        Closure overBody = [] {};
        Closure overLowerBody = [] {};
    };
};

/// The chosen baby, blinking, with the middle of its body at `at`.
StandingBaby addStandingBaby(Node& scene, Vec2 at, const StandingBaby::Clothes& clothes);

}  // namespace game
