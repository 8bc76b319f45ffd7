/*
 * Each frame is drawn by a FramePass made just for that call, while one GlDevice is shared by
 * pointer with every canvas created here.
 */
#include "platform/gl_renderer.h"

#include <GLES2/gl2.h>

#include "platform/drawing/frame_pass.h"
#include "platform/drawing/gl_canvas.h"

namespace platform {

GlRenderer::GlRenderer(engine::Size pixels) : device_(std::make_shared<GlDevice>()), pixels_(pixels) {}

void GlRenderer::render(const engine::Frame& frame) {
    FramePass(*device_, pixels_).draw(frame);
}

std::unique_ptr<engine::Canvas> GlRenderer::createCanvas(engine::Size size) {
    return std::make_unique<GlCanvas>(device_, size);
}

void GlRenderer::finish() {
    glFinish();
}

Screenshot GlRenderer::screenshot() const {
    Bitmap pixels(static_cast<int>(pixels_.width), static_cast<int>(pixels_.height));
    // GL delivers the bottom row first, and row 0 receives the whole block, so the bitmap's rows
    // must follow one another without gaps.
    glReadPixels(0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.row(0).data());
    return Screenshot(std::move(pixels));
}

}  // namespace platform
