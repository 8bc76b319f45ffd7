#pragma once

#include <map>
#include <memory>

#include "platform/drawing/mesh.h"

namespace platform {

/// The shaders, the vertex buffer and the textures of the current GL context.
class GlDevice {
public:
    GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice();

    [[nodiscard]] const std::shared_ptr<TexturePool>& textures() const { return textures_; }

    /// Compiles a shader ahead of its first use.
    void prepare(Shader shader);
    /// Draws into the bound framebuffer, stretching `extent` over the viewport.
    void draw(const Mesh& mesh, engine::Size extent);

private:
    struct Program {
        unsigned name = 0;
        int extentUniform = 0;
    };

    void use(Shader shader, engine::Size extent);

    std::shared_ptr<TexturePool> textures_ = std::make_shared<TexturePool>();
    std::map<Shader, Program> programs_;
    unsigned buffer_ = 0;
};

}  // namespace platform
