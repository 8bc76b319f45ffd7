#pragma once

#include <algorithm>

#include "platform/drawing/silhouette.h"
#include "platform/drawing/texture_pool.h"

namespace platform {

/// What the renderer needs of an engine::Texture.
class Drawable {
public:
    struct Uploaded {
        Uploaded(const std::shared_ptr<TexturePool>& pool, const TexturePool::Slot& slot, Silhouette shape)
            : texture(pool, slot), silhouette(std::move(shape)) {}

        /// The texture coordinates of a point in the image's own space. Only the silhouette's bounds were uploaded.
        [[nodiscard]] engine::Vec2 uvOf(engine::Vec2 point) const {
            const auto& [corner, size] = silhouette.bounds();
            const engine::Rect& window = texture.window();
            return {
                std::lerp(window.left(), window.right(), std::clamp((point.x - corner.x) / size.width, 0.0F, 1.0F)),
                std::lerp(window.bottom(), window.top(), std::clamp((point.y - corner.y) / size.height, 0.0F, 1.0F))};
        }

        GlTexture texture;
        Silhouette silhouette;
    };

    [[nodiscard]] virtual const Uploaded& uploadedTo(const std::shared_ptr<TexturePool>& pool) const = 0;

protected:
    ~Drawable() = default;
};

}  // namespace platform
