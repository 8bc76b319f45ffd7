#pragma once

#include <filesystem>

#include "platform/drawing/bitmap.h"

namespace platform {

/// The pixels of a frame.
class Screenshot {
public:
    explicit Screenshot(Bitmap pixels) : pixels_(std::move(pixels)) {}

    /// The pixel that a point of the design frame falls in.
    [[nodiscard]] engine::Color at(engine::Vec2 designPoint) const;
    /// Throws std::runtime_error if the file cannot be written.
    void savePng(const std::filesystem::path& path) const;

private:
    Bitmap pixels_;
};

}  // namespace platform
