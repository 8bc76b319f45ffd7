#pragma once

#include <memory>

#include "engine/renderer.h"
#include "platform/screenshot.h"

namespace platform {

class GlDevice;

/// Draws the textures of a FileAssets and its own canvases with the current OpenGL ES 2 context, which must have a
/// stencil buffer and outlive it. Textures may outlive both.
class GlRenderer final : public engine::Renderer {
public:
    explicit GlRenderer(engine::Size pixels);

    void render(const engine::Frame& frame) override;
    [[nodiscard]] std::unique_ptr<engine::Canvas> createCanvas(engine::Size size) override;
    [[nodiscard]] engine::Size surfaceSize() const override { return pixels_; }

    void resize(engine::Size pixels) { pixels_ = pixels; }
    /// Waits until all that was asked for has been drawn.
    void finish();
    /// The last frame. Take it before the window swaps.
    [[nodiscard]] Screenshot screenshot() const;

private:
    std::shared_ptr<GlDevice> device_;
    engine::Size pixels_;
};

}  // namespace platform
