/*
 * Turns strokes and strips into one flat list of separate triangles, batched by pen. Each stroke
 * becomes a quad that goes through addStrip like any other strip. Vertices are only appended and
 * only the last batch grows, so batches are unbroken ranges in drawing order.
 */
#include "platform/drawing/mesh.h"

#include <array>

namespace platform {
namespace {

using engine::Vec2;

std::array<Mesh::Vertex, 4> quadAround(const engine::Stroke& stroke, const engine::Transform& transform) {
    const Vec2 way = stroke.to - stroke.from;
    const float length = way.length();
    // A stroke of no length has no direction to divide out, so its quad is laid along the x axis.
    const Vec2 along = length > 0 ? way * (1 / length) : Vec2{1, 0};
    const engine::Transform space = transform * engine::Transform{along, {-along.y, along.x}, stroke.from + way * 0.5};

    const float y = stroke.radius + 1;  // With room for the soft edge.
    // From (0, 0) to (10, 0) with radius 2, y is 3 and x is 8: the quad spans -3 to 13 along the
    // stroke.
    const float x = length / 2 + y;
    const auto corner = [&](Vec2 point) {
        return Mesh::Vertex{space.apply(point), point, {length / 2, stroke.radius}, premultiplied(stroke.color)};
    };
    return {corner({-x, -y}), corner({x, -y}), corner({-x, y}), corner({x, y})};
}

}  // namespace

void Mesh::addStrip(const Pen& pen, std::span<const Vertex> strip) {
    if (batches_.empty() || batches_.back().pen != pen) batches_.push_back({pen, static_cast<int>(vertices_.size())});
    // Four vertices give the triangles 0 1 2 and 1 2 3, so six are stored.
    for (; strip.size() >= 3; strip = strip.subspan(1)) {
        vertices_.insert(vertices_.end(), strip.begin(), strip.begin() + 3);
        batches_.back().count += 3;
    }
}

void Mesh::addStrokes(std::span<const engine::Stroke> strokes, const engine::Transform& transform) {
    for (const auto& stroke : strokes) addStrip({Shader::Stroke}, quadAround(stroke, transform));
}

void Mesh::clear() {
    vertices_.clear();
    batches_.clear();
}

}  // namespace platform
