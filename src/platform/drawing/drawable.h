#pragma once

#include "platform/drawing/gl_texture.h"
#include "platform/drawing/silhouette.h"

namespace platform {

/// What the renderer needs of an engine::Texture.
class Drawable {
public:
    struct Uploaded {
        Uploaded(const std::shared_ptr<TexturePool>& pool, const Cutout& cutout)
            : texture(pool, cutout.pixels), silhouette(cutout.silhouette) {}

        /// The texture holds only the silhouette's bounds.
        [[nodiscard]] engine::Vec2 uvOf(engine::Vec2 point) const {
            const engine::Rect& bounds = silhouette.bounds();
            return {(point.x - bounds.left()) / bounds.size.width, (point.y - bounds.bottom()) / bounds.size.height};
        }

        GlTexture texture;
        Silhouette silhouette;
    };

    [[nodiscard]] virtual const Uploaded& uploadedTo(const std::shared_ptr<TexturePool>& pool) const = 0;

protected:
    ~Drawable() = default;
};

}  // namespace platform
