#pragma once

#include <filesystem>

#include "platform/drawing/bitmap.h"

struct SDL_Surface;

/// All of these throw std::runtime_error with the reason.
namespace platform {

/// Reads only the two ends of the file.
engine::Size pngSize(const std::filesystem::path& path);
/// Runs on any thread.
Bitmap readPng(const std::filesystem::path& path);
/// For opaque pixels.
void writePng(const Bitmap& pixels, const std::filesystem::path& path);

/// Takes over the result of an SDL call, which is null if that failed.
Bitmap bitmapOf(SDL_Surface* surface);

}  // namespace platform
