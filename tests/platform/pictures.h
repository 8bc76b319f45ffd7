#pragma once

#include <bit>
#include <functional>

#include "platform/loading/png.h"

namespace platform {

inline constexpr engine::Color Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, White{}, Black{0, 0, 0},
    Clear{0, 0, 0, 0};

/// Writes a PNG file with the colour that `colorAt` gives each pixel, counted from the bottom left.
inline void paintPng(const std::filesystem::path& path, int width, int height,
                     const std::function<engine::Color(int x, int y)>& colorAt) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        const auto row = bitmap.row(y);
        for (int x = 0; x < width; ++x) row[x] = std::bit_cast<Pixel>(colorAt(x, y));
    }
    std::filesystem::create_directories(path.parent_path());
    writePng(bitmap, path);
}

}  // namespace platform
