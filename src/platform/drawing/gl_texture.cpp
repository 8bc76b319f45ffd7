/*
 * Uploads bitmaps as GL textures and deletes each through the pool that made its name. A texture
 * holds its pool weakly: when the pool goes it deletes the names it still has, and textures
 * destroyed later skip GL.
 */
#include "platform/drawing/gl_texture.h"

#include <GLES2/gl2.h>

namespace platform {

TexturePool::~TexturePool() {
    for (const GLuint name : names_) glDeleteTextures(1, &name);
}

unsigned TexturePool::create() {
    GLuint name = 0;
    glGenTextures(1, &name);
    names_.insert(name);
    return name;
}

void TexturePool::release(unsigned name) {
    // Forgotten here, so that the pool's destructor does not delete the name a second time.
    names_.erase(name);
    glDeleteTextures(1, &name);
}

GlTexture::GlTexture(const std::shared_ptr<TexturePool>& pool, const Bitmap& pixels)
    : pool_(pool), name_(pool->create()) {
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Works on whichever texture is bound, so the bind comes first. GL's default minifying filter
    // expects mipmaps, and none are uploaded.
    setSampling(Sampling::Smooth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

GlTexture::~GlTexture() {
    if (const auto pool = pool_.lock()) pool->release(name_);
}

void GlTexture::bind(Sampling sampling) const {
    glBindTexture(GL_TEXTURE_2D, name_);
    if (sampling != sampling_) setSampling(sampling);
}

void GlTexture::setSampling(Sampling sampling) const {
    sampling_ = sampling;
    const GLint filter = sampling == Sampling::Exact ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace platform
