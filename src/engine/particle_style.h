#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// What a particle description says; each member has the name of its key. A variance is how far a value may stray to
/// either side. Times are in seconds, lengths in design units and angles in degrees.
struct ParticleStyle {
    std::vector<std::string> images;  ///< Each particle shows one of them.
    std::vector<Color> colors;        ///< Each particle is tinted with one of them; none leaves the image as it is.

    float duration = -1;  ///< For how long particles are born; below 0, for ever.
    float rate = 0;       ///< Births per second.
    float burst = 0;      ///< Births at the very start.
    float life = 1, lifeVariance = 0;

    float offsetX = 0, offsetY = 0;       ///< The middle of the birthplace, from the emitter.
    float spreadX = 0, spreadY = 0;       ///< Half the birthplace's width and height.
    float angle = 90, angleVariance = 0;  ///< The heading: 0 is right and 90 up. It turns with the emitter.
    float speed = 0, speedVariance = 0;
    float gravityX = 0, gravityY = 0;  ///< On the screen, however the emitter is turned.
    float drag = 0;                    ///< The share of its speed that a particle loses per second.
    float sway = 0;                    ///< How far it drifts from side to side.

    float startSize = 16, endSize = 16;  ///< The image's width.
    float sizeVariance = 0;              ///< A share of the size.
    float rotationVariance = 0;
    float spin = 0, spinVariance = 0;  ///< Degrees per second.
    bool alongPath = false;            ///< Turns the image's top the way the particle flies.

    float opacity = 1;
    float fadeIn = 0, fadeOut = 0;  ///< Shares of its life.
    bool additive = false;
};

}  // namespace engine
