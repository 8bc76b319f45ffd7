/*
 * Paints strokes into a texture that the renderer can then draw like any other image. The
 * constructor stores a blank bitmap, paint draws over it through a temporary framebuffer, and
 * uploadedTo hands out the result.
 */
#include "platform/drawing/gl_canvas.h"

#include <GLES2/gl2.h>

namespace platform {
namespace {

/// While it lives, GL draws into a texture.
class Redirection {
public:
    explicit Redirection(const GlTexture& target) {
        // The framebuffer in use need not be 0, so the destructor puts back the one found here.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &before_);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.name(), 0);
    }
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;
    ~Redirection() {
        glBindFramebuffer(GL_FRAMEBUFFER, before_);
        glDeleteFramebuffers(1, &framebuffer_);
    }

private:
    GLint before_ = 0;
    GLuint framebuffer_ = 0;
};

}  // namespace

GlCanvas::GlCanvas(const std::shared_ptr<GlDevice>& device, engine::Size size) : device_(device), size_(size) {
    const Bitmap blank(static_cast<int>(size.width), static_cast<int>(size.height));
    uploaded_.emplace(device->textures(), device->textures()->storeAlone(blank), Silhouette(size));
}

void GlCanvas::paint(std::span<const engine::Stroke> strokes) {
    const auto device = device_.lock();
    // The canvas does not keep its device alive, and painting without one does nothing.
    if (!device) return;
    Mesh mesh;
    mesh.addStrokes(strokes, {});
    const Redirection redirection(uploaded_->texture);
    // This is not put back afterwards, as FramePass::draw sets a viewport of its own.
    glViewport(0, 0, static_cast<GLsizei>(size_.width), static_cast<GLsizei>(size_.height));
    device->draw(mesh, size_);
}

const Drawable::Uploaded& GlCanvas::uploadedTo(const std::shared_ptr<TexturePool>& pool) const {
    // The pixels cannot be brought over from another pool, so an empty image takes their place.
    if (!uploaded_->texture.isIn(pool)) uploaded_.emplace(pool, pool->store({}), Silhouette());
    return *uploaded_;
}

}  // namespace platform
