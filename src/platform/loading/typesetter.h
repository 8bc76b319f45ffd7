#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <tuple>

#include "engine/assets.h"
#include "platform/drawing/bitmap.h"
#include "platform/owned.h"

namespace platform {

/// Turns a line of text into pixels, with the fonts in one folder.
class Typesetter {
public:
    explicit Typesetter(std::filesystem::path folder);
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    /// The letters lie in the middle, whatever the shadow. Throws std::runtime_error if the font is unusable.
    Bitmap set(const std::string& text, const engine::TextStyle& style);

private:
    /// The letters, or their outline if that has a width. Only the alpha counts.
    Bitmap shapeOf(const std::string& text, const engine::TextStyle& style, int outlineWidth);
    TTF_Font* font(const engine::TextStyle& style, int outlineWidth);

    std::filesystem::path folder_;
    /// One for each look, since changing a font's look throws its glyphs away.
    std::map<std::tuple<std::string, int, int, int>, Owned<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace platform
