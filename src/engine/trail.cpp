/*
 * Collects points, ages them, and paints them as a strip with two vertices for each point, whose
 * alpha falls as the point ages.
 */
#include "engine/trail.h"

#include "engine/stage.h"

namespace engine {

Trail::Trail(Style style) : style_(std::move(style)), texture_(stage().assets().image(style_.image)) {}

void Trail::extendTo(Vec2 point) {
    if (points_.empty() || (point - points_.back().position).length() >= style_.minSegment) points_.push_back({point});
}

void Trail::update(Seconds time) {
    // Points are added at the back with age 0, so the oldest is in front and expiry need only look
    // there.
    for (Point& point : points_) point.age += time;
    while (!points_.empty() && points_.front().age >= style_.fadeTime) points_.pop_front();
}

void Trail::paint(Painter& painter, const Transform& transform) const {
    if (points_.size() < 2) return;
    draw::Ribbon ribbon{texture_.get()};
    const std::size_t last = points_.size() - 1;
    for (std::size_t index = 0; index <= last; ++index) {
        // From the previous point to the next; the first and the last point use themselves in
        // place of the neighbour they lack.
        const Vec2 heading =
            points_[std::min(index + 1, last)].position - points_[std::max<std::size_t>(index, 1) - 1].position;
        // Without a direction there is no side, and the length would divide by zero.
        if (heading == Vec2{}) continue;
        // At right angles to the heading, half the width long: heading (3, 4) and width 10 give
        // (-4, 3).
        const Vec2 side = Vec2{-heading.y, heading.x} * (style_.width / 2 / heading.length());
        const auto& [position, age] = points_[index];
        const auto along = static_cast<float>(index) / static_cast<float>(last);
        Color color = style_.color;
        color.a = static_cast<std::uint8_t>(color.a * (1 - age / style_.fadeTime));
        ribbon.strip.push_back({transform.apply(position + side), {0, along}, color});
        ribbon.strip.push_back({transform.apply(position - side), {1, along}, color});
    }
    painter.add(std::move(ribbon));
}

}  // namespace engine
