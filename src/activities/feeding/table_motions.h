#pragma once

#include "activities/toolkit/rub_sound.h"

/// Motions that recur from dish to dish.
namespace game::feeding {

/// The food in a bowl sinks and shrinks by a spoonful.
Closure takeSpoonfulOf(Node* food, float sink, float shrink);

/// How far a stirring spoon may go along one axis, and where it is put when the finger goes further.
struct Leeway {
    float low, high;
    float whenBelow, whenAbove;
};
std::function<Vec2(Vec2)> keptWithin(Leeway x, Leeway y);
inline const RubSound::Clip StirringSound{"butter_apply.mp3", 1.15};

}  // namespace game::feeding
