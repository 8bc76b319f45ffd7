#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/particle_style.h"
#include "engine/renderer.h"

namespace engine {

struct TextStyle {
    struct Outline {
        Color color;
        int width = 0;
    };
    struct Shadow {
        Color color;
        Vec2 offset;
    };

    std::string font;
    int size = 0;
    Color color;
    bool bold = false;
    bool italic = false;
    std::optional<Outline> outline;
    std::optional<Shadow> shadow;
};

/// The packaged files, by name. Nothing here returns null: a file that is missing or broken is logged once and
/// stands for an image of size 0 or for particles that never appear.
class Assets {
public:
    virtual ~Assets() = default;

    virtual TexturePtr image(const std::string& file) = 0;
    [[nodiscard]] virtual TexturePtr text(const std::string& text, const TextStyle& style) = 0;
    [[nodiscard]] virtual std::shared_ptr<const ParticleStyle> particles(const std::string& file) = 0;

    /// Empties the texture cache. Textures that nodes hold stay alive.
    virtual void forgetImages() = 0;
    /// From now on an image is looked for in this subfolder before the flat folder.
    virtual void searchFirst(const std::string& subfolder) = 0;
};

}  // namespace engine
