#pragma once

#include "bake/sound/clip.h"
#include "bake/sound/recipes.h"

namespace bake {

/// A small child's wordless voice. In `babble u:400 0.1 a:520` it glides, in 0.1 s, from "oo" at 400 Hz to "ah" at 520.
Clip babbled(const Words& words, Dice& dice);

}  // namespace bake
