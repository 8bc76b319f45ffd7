#pragma once

#include <memory>
#include <set>

#include "platform/drawing/bitmap.h"

namespace platform {

/// The textures of one GL context. Those still alive when it goes are deleted with it.
class TexturePool {
public:
    TexturePool() = default;
    TexturePool(const TexturePool&) = delete;
    TexturePool& operator=(const TexturePool&) = delete;
    ~TexturePool();

    unsigned create();
    void release(unsigned name);

private:
    std::set<unsigned> names_;
};

enum class Sampling { Smooth, Exact };

/// Pixels on the GPU. It may outlive its pool, and then never touches GL again.
class GlTexture {
public:
    GlTexture(const std::shared_ptr<TexturePool>& pool, const Bitmap& pixels);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    [[nodiscard]] bool isIn(const std::shared_ptr<TexturePool>& pool) const { return pool_.lock() == pool; }
    [[nodiscard]] unsigned name() const { return name_; }
    void bind(Sampling sampling) const;

private:
    void setSampling(Sampling sampling) const;

    std::weak_ptr<TexturePool> pool_;
    unsigned name_;
    mutable Sampling sampling_ = Sampling::Smooth;
};

}  // namespace platform
