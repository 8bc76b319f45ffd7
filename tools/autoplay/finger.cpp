/*
 * Turns gestures into touch events on the stage. The putDown, putAt and lift calls send an event
 * without advancing the game; the others build on them and let the rig run a frame after each
 * event. Points are clamped before use, so position_ is always one that was really sent.
 */
#include "autoplay/finger.h"

#include "autoplay/sight.h"

namespace autoplay {

// Keeps one unit inside each edge of the design area.
Vec2 onScreen(Vec2 point) {
    return {std::clamp(point.x, 1.0F, DesignSize.width - 1), std::clamp(point.y, 1.0F, DesignSize.height - 1)};
}

void Finger::putDown(Vec2 point) {
    position_ = onScreen(point);
    down_ = true;
    stage().input().touchBegan(id_, position_);
}

void Finger::putAt(Vec2 point) {
    position_ = onScreen(point);
    stage().input().touchMoved(id_, position_);
}

void Finger::lift() {
    down_ = false;
    stage().input().touchEnded(id_, position_);
}

void Finger::down(Vec2 point) {
    putDown(point);
    rig_.frame();
}

void Finger::stepToward(Vec2 point) {
    const Vec2 goal = onScreen(point);
    const float distance = (goal - position_).length();
    // Within Reach it lands exactly on the goal. Otherwise it covers a fraction of the way: at a
    // distance of 50 that is 20 / 50 = 0.4.
    jumpTo(distance <= Reach ? goal : lerp(position_, goal, Reach / distance));
}

// The exact comparison ends because the last step lands on the clamped goal itself. A slide of 50
// units takes three frames: 20, 20 and 10.
void Finger::slideTo(Vec2 point) {
    while (position_ != onScreen(point)) stepToward(point);
}

void Finger::jumpTo(Vec2 point, int moves) {
    for (; moves > 0; --moves) {
        putAt(point);
        rig_.frame();
    }
}

void Finger::rubAt(Vec2 point, int moves) {
    constexpr float Radius = 12;
    for (; moves > 0; --moves) {
        // Twelve moves make a full circle. The angle is kept between calls, so calling this with
        // one move at a time still circles.
        circling_ += radians(30);
        stepToward(onScreen(point) + Vec2{std::cos(circling_), std::sin(circling_)} * Radius);
    }
}

void Finger::up() {
    lift();
    rig_.frame();
}

void Finger::tap(Vec2 point) {
    down(point);
    up();
}

void Finger::drag(Vec2 from, Vec2 to) {
    down(from);
    slideTo(to);
    up();
}

void Finger::tapImage(const std::string& image) {
    // The sprite may be seen while its middle is still outside the frame, for instance when
    // sliding in, and a tap would then miss it.
    const auto reachable = [&] { return seen(image) != nullptr && DesignFrame.contains(boxOf(*seen(image)).centre()); };
    rig_.waitUntil(reachable, image);
    // Looked up again after the wait, because the sprite may have moved or been replaced.
    tap(boxOf(*seen(image)).centre());
}

void Finger::backKey() {
    stage().input().backKey();
    rig_.frame();
}

}  // namespace autoplay
