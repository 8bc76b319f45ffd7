#pragma once

#include "activities/toolkit/nodes.h"

namespace game {

/// A bin or a basket that waits left of the screen. It is two pictures that move as one.
struct Bin {
    Sprite *Back, *Front;

    [[nodiscard]] Nodes parts() const { return {Back, Front}; }
    /// It has been given something.
    void wobble(Seconds delay = 0) const;
};

}  // namespace game
