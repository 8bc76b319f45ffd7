/*
 * Reads colours from a captured frame by design coordinates, whatever its size in pixels, and
 * passes the pixels on to be written as PNG.
 */
#include "platform/screenshot.h"

#include <algorithm>

#include "platform/loading/png.h"

namespace platform {

engine::Color Screenshot::at(engine::Vec2 designPoint) const {
    const auto index = [](double point, double length, int pixels) {
        // A point on the far edge gives `pixels`, one past the end, so it is clamped to the last
        // pixel.
        return std::clamp(static_cast<int>(point * pixels / length), 0, pixels - 1);
    };
    const auto row = pixels_.row(index(designPoint.y, engine::DesignSize.height, pixels_.height()));
    const Pixel pixel = row[index(designPoint.x, engine::DesignSize.width, pixels_.width())];
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

void Screenshot::savePng(const std::filesystem::path& path) const {
    writePng(pixels_, path);
}

}  // namespace platform
