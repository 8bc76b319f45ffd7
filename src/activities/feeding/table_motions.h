#pragma once

#include "activities/toolkit/care_motions.h"
#include "activities/toolkit/nodes.h"
#include "activities/toolkit/rub_sound.h"

/// Motions that recur from dish to dish.
namespace game::feeding {

/// Several things slide as one, with one sound.
void slideAll(const Nodes& things, const Tween& slide, Seconds delay, const Closure& then = {});
void slideAllIn(const Nodes& things, Vec2 wayIn, Seconds delay, const Closure& then = {});
void slideAllOut(const Nodes& things, Vec2 wayIn, Seconds delay, const Closure& then = {});
/// Several things do the same. `then` follows once, when all are done.
void moveAll(const Nodes& things, const Action& motion, const Closure& then);

/// Shows or hides another node, as a part of this one's motion.
Closure thenShow(Node* node);
Closure thenHide(Node* node);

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
