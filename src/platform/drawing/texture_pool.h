#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/drawing/bitmap.h"

namespace platform {

enum class Sampling { Smooth, Exact };

/// The textures of one GL context. Those still alive when it goes are deleted with it.
///
/// A change of texture costs as much as filling thousands of pixels, and an emitter mixes its images at random. So
/// small images share one texture, the atlas.
class TexturePool {
public:
    struct Slot {
        unsigned texture = 0;
        engine::Rect window{{}, {1, 1}};  ///< Where the pixels lie, in texture coordinates.
        std::optional<int> atlasCell;
    };

    TexturePool() = default;
    TexturePool(const TexturePool&) = delete;
    TexturePool& operator=(const TexturePool&) = delete;
    ~TexturePool();

    Slot store(const Bitmap& pixels);
    /// In a texture of its own, which can be drawn into.
    Slot storeAlone(const Bitmap& pixels);
    void release(const Slot& slot);

    void bind(unsigned texture, Sampling sampling);

private:
    void openAtlas();
    Slot storeInAtlas(const Bitmap& pixels);

    std::map<unsigned, std::optional<Sampling>> textures_;  ///< With the sampling that each was last set to.
    unsigned atlas_ = 0;
    std::vector<int> freeCells_;
};

/// Holds a slot of a pool. It may outlive the pool, and then never touches GL again.
class GlTexture {
public:
    GlTexture(const std::shared_ptr<TexturePool>& pool, const TexturePool::Slot& slot) : pool_(pool), slot_(slot) {}
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    [[nodiscard]] bool isIn(const std::shared_ptr<TexturePool>& pool) const { return pool_.lock() == pool; }
    [[nodiscard]] unsigned name() const { return slot_.texture; }
    [[nodiscard]] const engine::Rect& window() const { return slot_.window; }

private:
    std::weak_ptr<TexturePool> pool_;
    TexturePool::Slot slot_;
};

}  // namespace platform
