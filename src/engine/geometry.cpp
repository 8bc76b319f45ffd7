/*
 * Holds the parts of the affine map that need trigonometry, absolute values or a check for a
 * flattening map.
 */
#include "engine/geometry.h"

namespace engine {

Transform Transform::turning(float clockwiseDegrees) {
    if (clockwiseDegrees == 0) return {};
    const float cosine = std::cos(radians(clockwiseDegrees));
    const float sine = std::sin(radians(clockwiseDegrees));
    return {{cosine, -sine}, {sine, cosine}};
}

Rect Transform::apply(const Rect& box) const {
    if (box.empty() || determinant() == 0) return {apply(box.centre()), {}};
    const Vec2 across = xAxis * box.size.width;
    const Vec2 up = yAxis * box.size.height;
    // A 100 by 50 box turned by 90 degrees has `across` (0, -100) and `up` (50, 0), which makes it
    // 50 by 100.
    return Rect::around(apply(box.centre()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

std::optional<Transform> Transform::inverse() const {
    const float factor = 1 / determinant();
    // A determinant of 0 makes the factor infinite.
    if (!std::isfinite(factor)) return std::nullopt;
    Transform result{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor};
    result.origin = -result.applyToOffset(origin);
    return result;
}

}  // namespace engine
