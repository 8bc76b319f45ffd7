#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace platform {

/// A colour with premultiplied alpha, which filters and blends without dark fringes.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// `value` times `share` 255ths, rounded.
constexpr std::uint8_t scaled(std::uint8_t value, std::uint8_t share) {
    return static_cast<std::uint8_t>((value * share + 127) / 255);
}

constexpr Pixel premultiplied(engine::Color color) {
    return {scaled(color.r, color.a), scaled(color.g, color.a), scaled(color.b, color.a), color.a};
}

/// Pixels in memory. Row 0 is the bottom one.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height) : width_(width), height_(height), pixels_(offsetOf(height)) {}

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] engine::Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    [[nodiscard]] const Pixel* data() const { return pixels_.data(); }

    [[nodiscard]] std::span<Pixel> row(int y) { return std::span(pixels_).subspan(offsetOf(y), width_); }
    [[nodiscard]] std::span<const Pixel> row(int y) const { return std::span(pixels_).subspan(offsetOf(y), width_); }

private:
    [[nodiscard]] std::size_t offsetOf(int y) const { return static_cast<std::size_t>(y) * width_; }

    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace platform
