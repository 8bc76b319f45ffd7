/*
 * GoogleTest finds these by argument-dependent lookup, so they must stay in the namespace of the
 * types they print.
 */
#pragma once

#include <ostream>

#include "engine/geometry.h"

/// How a failed expectation shows these values.
namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " by " << size.height;
}

// Unary plus promotes a byte-sized channel to int; without it the stream would print a character.
inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace engine
