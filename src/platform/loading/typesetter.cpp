/*
 * Renders a line of text as white shapes and paints them in their colours, back to front, onto one
 * transparent page. set() gets the letters and the optional outline from shapeOf(), which uses
 * fonts that font() opens on demand and keeps. stamp() centres every shape on the page and does
 * not check bounds, so set() must make the page large enough.
 */
#include "platform/loading/typesetter.h"

#include "platform/loading/png.h"

namespace platform {
namespace {

using engine::Color;
using engine::TextStyle;

// Both pixels are premultiplied, so only the back one is scaled, by what the front lets through:
// front alpha 255 hides it, 0 leaves it unchanged.
Pixel over(Pixel front, Pixel back) {
    const auto mixed = [rest = static_cast<std::uint8_t>(255 - front.a)](std::uint8_t upper, std::uint8_t lower) {
        return static_cast<std::uint8_t>(upper + scaled(lower, rest));
    };
    return {mixed(front.r, back.r), mixed(front.g, back.g), mixed(front.b, back.b), mixed(front.a, back.a)};
}

/// Paints a shape in one colour, `offset` away from the middle of the page.
void stamp(Bitmap& page, const Bitmap& shape, Color color, engine::Vec2 offset = {}) {
    const int left = (page.width() - shape.width()) / 2 + static_cast<int>(offset.x);
    const int bottom = (page.height() - shape.height()) / 2 + static_cast<int>(offset.y);
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            Pixel& pixel = page.row(bottom + y)[left + x];
            pixel = over(premultiplied({color.r, color.g, color.b, scaled(color.a, shape.row(y)[x].a)}), pixel);
        }
    }
}

}  // namespace

Typesetter::Typesetter(std::filesystem::path folder) : folder_(std::move(folder)) {
    TTF_Init();
}

Typesetter::~Typesetter() {
    // The fonts must be closed while SDL_ttf is still running; left to the member's own
    // destructor, they would be closed after TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

Bitmap Typesetter::set(const std::string& text, const TextStyle& style) {
    // No font is opened for empty text, so an unusable one is not reported here.
    if (text.empty()) return {};
    const Bitmap letters = shapeOf(text, style, 0);
    const Bitmap outline = style.outline ? shapeOf(text, style, style.outline->width) : Bitmap();
    const engine::Vec2 reach = style.shadow ? style.shadow->offset : engine::Vec2{};

    // The margin is added on both sides to keep the letters centred. With letters 40 wide, an
    // outline of 44 and a shadow 3 to the right, the page is 50: the outline starts at 3, and its
    // shadow covers 6 up to 50.
    Bitmap page(std::max(letters.width(), outline.width()) + 2 * std::abs(static_cast<int>(reach.x)),
                std::max(letters.height(), outline.height()) + 2 * std::abs(static_cast<int>(reach.y)));
    if (style.shadow) {
        stamp(page, outline, style.shadow->color, reach);
        stamp(page, letters, style.shadow->color, reach);
    }
    if (style.outline) stamp(page, outline, style.outline->color);
    stamp(page, letters, style.color);
    return page;
}

Bitmap Typesetter::shapeOf(const std::string& text, const TextStyle& style, int outlineWidth) {
    return bitmapOf(TTF_RenderUTF8_Blended(font(style, outlineWidth), text.c_str(), {255, 255, 255, 255}));
}

TTF_Font* Typesetter::font(const TextStyle& style, int outlineWidth) {
    const int look = (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
    // This inserts an empty entry for a new look. If opening fails, the entry stays empty and the
    // next call tries again.
    auto& font = fonts_[{style.font, style.size, look, outlineWidth}];
    if (font) return font.get();
    font.reset(TTF_OpenFont((folder_ / style.font).c_str(), style.size));
    if (!font) throw std::runtime_error(TTF_GetError());
    TTF_SetFontStyle(font.get(), look);
    TTF_SetFontOutline(font.get(), outlineWidth);
    return font.get();
}

}  // namespace platform
