/*
 * Checks and measures PNG files cheaply, and converts between SDL surfaces and Bitmap. pngSize
 * looks at the bytes alone and decodes nothing, so damage in the middle shows up only in readPng.
 * Decoding ends in bitmapOf, which brings any surface to one pixel format, turns the rows over and
 * premultiplies the colours.
 */
#include "platform/loading/png.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>

#include "platform/owned.h"

namespace platform {
namespace {

using namespace std::string_view_literals;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The suffix keeps the zero bytes inside the literal; as a plain C string it would end at the
// first of them.
constexpr auto Opening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;  // The width and the height follow.
constexpr auto Closing = "IEND\xae\x42\x60\x82"sv;
constexpr std::uint32_t LongestSide = 4096;  // What any phone's GPU takes.

bool nextIs(std::istream& file, std::string_view expected) {
    std::string bytes(expected.size(), '\0');
    return file.read(bytes.data(), std::ssize(bytes)) && bytes == expected;
}

float nextSide(std::istream& file) {
    std::uint32_t side = 0;
    // The highest byte comes first: 0, 0, 1, 44 gives 300. At the end of the file get() yields -1,
    // which becomes 255, so a side that is missing altogether is refused as too long.
    for (int byte = 0; byte < 4; ++byte) side = side << 8 | static_cast<std::uint8_t>(file.get());
    if (side == 0 || side > LongestSide) throw std::runtime_error("has an impossible size");
    return static_cast<float>(side);
}

Surface checked(SDL_Surface* surface) {
    if (surface == nullptr) throw std::runtime_error(SDL_GetError());
    return Surface(surface);
}

/// SDL's rows run from the top.
template <class T>
T* rowOf(const SDL_Surface& surface, int y) {
    // With a height of 10, y = 0 is SDL's row 9. The pitch counts bytes and may include padding,
    // so the step is taken on a char pointer.
    return reinterpret_cast<T*>(static_cast<char*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - y} * surface.pitch);
}

/// SDL_image would do this by itself, but not safely from several threads.
void startCodec() {
    // A local static is initialised once, and other threads that arrive meanwhile wait for it.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
}

}  // namespace

engine::Size pngSize(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("is missing");
    if (!nextIs(file, Opening)) throw std::runtime_error("is not a PNG file");
    // Braces fix the order of evaluation, so the width is read before the height; parentheses
    // would not.
    const engine::Size size{nextSide(file), nextSide(file)};
    if (!nextIs(file.seekg(-std::ssize(Closing), std::ios::end), Closing)) throw std::runtime_error("is cut short");
    return size;
}

Bitmap readPng(const std::filesystem::path& path) {
    startCodec();
    return bitmapOf(IMG_Load(path.c_str()));
}

void writePng(const Bitmap& pixels, const std::filesystem::path& path) {
    startCodec();
    const Surface surface =
        checked(SDL_CreateRGBSurfaceWithFormat(0, pixels.width(), pixels.height(), 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < pixels.height(); ++y) std::ranges::copy(pixels.row(y), rowOf<Pixel>(*surface, y));
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) throw std::runtime_error(path.string() + ": " + SDL_GetError());
}

Bitmap bitmapOf(SDL_Surface* surface) {
    // Ownership is taken first, so the surface is freed even if a later step throws.
    Surface rgba = checked(surface);
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = checked(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto* const colors = rowOf<const engine::Color>(*rgba, y);
        std::transform(colors, colors + bitmap.width(), bitmap.row(y).begin(), [](engine::Color color) {
            // Full alpha leaves a colour as it is and zero alpha clears it, so only the pixels in
            // between need multiplying.
            if (color.a == 255) return Pixel{color.r, color.g, color.b, color.a};
            return color.a == 0 ? Pixel{} : premultiplied(color);
        });
    }
    return bitmap;
}

}  // namespace platform
