/*
 * Builds closures that shrink food by a spoonful or confine a point, each keeping copies of its
 * arguments.
 */
#include "activities/feeding/table_motions.h"

namespace game::feeding {
namespace {

float confine(float value, const Leeway& leeway) {
    if (value < leeway.low) return leeway.whenBelow;
    return value > leeway.high ? leeway.whenAbove : value;
}

}  // namespace

// The scale is read when the closure runs, so shrinks add up: 1 less 0.1 gives 0.9, then 0.8.
Closure takeSpoonfulOf(Node* food, float sink, float shrink) {
    return [=] { food->run(Together(MoveBy(0.2, {0, -sink}), ScaleTo(0.2, food->scale().x - shrink))); };
}

std::function<Vec2(Vec2)> keptWithin(Leeway x, Leeway y) {
    return [=](Vec2 point) { return Vec2{confine(point.x, x), confine(point.y, y)}; };
}

}  // namespace game::feeding
