/*
 * Keeps images in GL textures, with small ones sharing an atlas of 8 by 8 cells. The atlas is
 * opened for the first small image; large images, and small ones that find no free cell, get a
 * texture of their own. A Slot says where the pixels went, and its atlasCell decides how release
 * gives them back. Every texture passes through bind, which records it for the destructor.
 */
#include "platform/drawing/texture_pool.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr int LargestInAtlas = 64;
constexpr int CellSide = LargestInAtlas + 2;  // With a rim.
constexpr int CellsAcross = 8;
constexpr int AtlasSide = CellsAcross * CellSide;

/// With the outermost pixels repeated all round, so that filtering never reaches the next cell.
Bitmap withRim(const Bitmap& pixels) {
    Bitmap rimmed(pixels.width() + 2, pixels.height() + 2);
    for (int y = 0; y < rimmed.height(); ++y) {
        // The clamp repeats the edge rows: rimmed rows 0 and 1 both come from row 0.
        const auto from = pixels.row(std::clamp(y - 1, 0, pixels.height() - 1));
        const auto to = rimmed.row(y);
        std::ranges::copy(from, to.begin() + 1);
        to.front() = from.front();
        to.back() = from.back();
    }
    return rimmed;
}

}  // namespace

TexturePool::~TexturePool() {
    for (const auto& [texture, sampling] : textures_) glDeleteTextures(1, &texture);
}

TexturePool::Slot TexturePool::store(const Bitmap& pixels) {
    const int side = std::max(pixels.width(), pixels.height());
    // An image without pixels has no edge to repeat as a rim, so it stays out of the atlas.
    if (side == 0 || side > LargestInAtlas) return storeAlone(pixels);
    if (atlas_ == 0) openAtlas();
    return freeCells_.empty() ? storeAlone(pixels) : storeInAtlas(pixels);
}

TexturePool::Slot TexturePool::storeAlone(const Bitmap& pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    bind(texture, Sampling::Smooth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    return {texture};
}

void TexturePool::openAtlas() {
    atlas_ = storeAlone(Bitmap(AtlasSide, AtlasSide)).texture;
    for (int cell = 0; cell < CellsAcross * CellsAcross; ++cell) freeCells_.push_back(cell);
}

TexturePool::Slot TexturePool::storeInAtlas(const Bitmap& pixels) {
    const int cell = freeCells_.back();
    freeCells_.pop_back();
    // Cell 10 is in column 2 of row 1, so it starts at x = 132, y = 66.
    const int x = cell % CellsAcross * CellSide;
    const int y = cell / CellsAcross * CellSide;
    const Bitmap rimmed = withRim(pixels);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, rimmed.width(), rimmed.height(), GL_RGBA, GL_UNSIGNED_BYTE, rimmed.data());

    const auto share = [](int length) { return static_cast<float>(length) / AtlasSide; };
    // The window starts one pixel in, past the rim, so that only the image itself is shown.
    return {atlas_, {{share(x + 1), share(y + 1)}, {share(pixels.width()), share(pixels.height())}}, cell};
}

void TexturePool::release(const Slot& slot) {
    if (slot.atlasCell) {
        // Only the cell is given back. The atlas stays, as other images may lie in it.
        freeCells_.push_back(*slot.atlasCell);
    } else {
        // GL may hand out a deleted name again. A stale entry would make bind believe that the new
        // texture's filters are already set.
        textures_.erase(slot.texture);
        glDeleteTextures(1, &slot.texture);
    }
}

void TexturePool::bind(unsigned texture, Sampling sampling) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // A new texture has no sampling recorded, so its first bind always sets the filters. The
    // lookup also adds the name to those that the destructor deletes, so it must belong to this
    // pool.
    if (std::exchange(textures_[texture], sampling) == sampling) return;
    const GLint filter = sampling == Sampling::Exact ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

GlTexture::~GlTexture() {
    if (const auto pool = pool_.lock()) pool->release(slot_);
}

}  // namespace platform
