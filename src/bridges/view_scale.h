#pragma once

#include "common/prelude.h"

namespace game {

/// Looks after an activity's layer, now and once a second: keeps the background music playing, and squeezes the layer
/// below the top banner as soon as the host reports one.
void viewScale(Node& layer);

/// Keeps the background music silent for as long as it exists. To pause the music would not do: viewScale would start
/// it again within a second.
class MusicBreak {
public:
    MusicBreak();
    MusicBreak(const MusicBreak&) = delete;
    MusicBreak& operator=(const MusicBreak&) = delete;
    ~MusicBreak();
};

}  // namespace game
