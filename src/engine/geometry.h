#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

namespace engine {

using Seconds = double;

/// A point or an offset. y grows upward.
struct Vec2 {
    float x = 0, y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    constexpr Vec2& operator+=(Vec2 offset) { return *this = *this + offset; }

    [[nodiscard]] float length() const { return std::hypot(x, y); }
    [[nodiscard]] bool finite() const { return std::isfinite(x) && std::isfinite(y); }
};

/// Exactly `to` when `share` is 1.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

struct Size {
    float width = 0, height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    [[nodiscard]] constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

/// An upright box. An empty one contains and overlaps nothing.
struct Rect {
    Vec2 origin;  ///< The bottom left corner.
    Size size;

    static constexpr Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }

    [[nodiscard]] constexpr float left() const { return origin.x; }
    [[nodiscard]] constexpr float right() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float bottom() const { return origin.y; }
    [[nodiscard]] constexpr float top() const { return origin.y + size.height; }
    [[nodiscard]] constexpr Vec2 centre() const { return origin + size.centre(); }
    [[nodiscard]] constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }

    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return !empty() && point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    [[nodiscard]] constexpr bool overlaps(const Rect& other) const {
        return !empty() && !other.empty() && left() <= other.right() && other.left() <= right() &&
               bottom() <= other.top() && other.bottom() <= top();
    }
};

/// The frame in which every position is written. It is stretched to fill the window.
inline constexpr Size DesignSize{768, 1024};
inline constexpr Rect DesignFrame{{0, 0}, DesignSize};

/// An affine map, given by where it sends the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    static constexpr Transform moving(Vec2 offset) { return {.origin = offset}; }
    static constexpr Transform scaling(Vec2 factor) { return {{factor.x, 0}, {0, factor.y}}; }
    static Transform turning(float clockwiseDegrees);

    [[nodiscard]] constexpr Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    [[nodiscard]] constexpr Vec2 apply(Vec2 point) const { return applyToOffset(point) + origin; }
    /// The upright box around the mapped corners of `box`; empty if the map flattens it.
    [[nodiscard]] Rect apply(const Rect& box) const;

    [[nodiscard]] constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    [[nodiscard]] std::optional<Transform> inverse() const;

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.applyToOffset(inner.xAxis), outer.applyToOffset(inner.yAxis), outer.apply(inner.origin)};
    }
};

/// Not premultiplied.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace engine
