#include "activities/feeding/table_motions.h"

namespace game::feeding {
namespace {

float confine(float value, const Leeway& leeway) {
    if (value < leeway.low) return leeway.whenBelow;
    return value > leeway.high ? leeway.whenAbove : value;
}

}  // namespace

void slideAll(const Nodes& things, const Tween& slide, Seconds delay, const Closure& then) {
    moveAll(things, Sequence(Delay(delay), slide), then);
    things.front()->run(Sequence(Delay(delay), Play(ToolCome_Sound)));
}

void slideAllIn(const Nodes& things, Vec2 wayIn, Seconds delay, const Closure& then) {
    slideAll(things, arrive(wayIn), delay, then);
}

void slideAllOut(const Nodes& things, Vec2 wayIn, Seconds delay, const Closure& then) {
    slideAll(things, depart(wayIn), delay, then);
}

void moveAll(const Nodes& things, const Action& motion, const Closure& then) {
    // Actions advance in the order they were started, so the last thing is the last to get there.
    for (Node* thing : things) thing->run(thing == things.back() ? Sequence(motion, then) : motion);
}

Closure thenShow(Node* node) {
    return [node] { node->show(); };
}

Closure thenHide(Node* node) {
    return [node] { node->hide(); };
}

Closure takeSpoonfulOf(Node* food, float sink, float shrink) {
    return [=] { food->run(Together(MoveBy(0.2, {0, -sink}), ScaleTo(0.2, food->scale().x - shrink))); };
}

std::function<Vec2(Vec2)> keptWithin(Leeway x, Leeway y) {
    return [=](Vec2 point) { return Vec2{confine(point.x, x), confine(point.y, y)}; };
}

}  // namespace game::feeding
