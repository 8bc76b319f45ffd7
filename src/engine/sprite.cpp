/*
 * Shows a texture at its own size, mirrored about its centre when flipped.
 */
#include "engine/sprite.h"

#include "engine/stage.h"

namespace engine {

void Sprite::setImage(const std::string& image) {
    if (texture_ && image == image_) return;
    image_ = image;
    texture_ = stage().assets().image(image);
    setSize(texture_->size());
}

draw::Picture Sprite::picture(const Transform& transform) const {
    return {texture_.get(), scaledInPlace(transform, flip_), {{}, size()}, tint()};
}

void Sprite::paint(Painter& painter, const Transform& transform) const {
    painter.picture(picture(transform));
}

Transform Sprite::scaledInPlace(const Transform& transform, Vec2 factor) const {
    const Vec2 centre = size().centre();
    // Applied from right to left: the centre goes to the origin and back. With a width of 100 and
    // a factor of -1, x = 10 lands on 90.
    return transform * Transform::moving(centre) * Transform::scaling(factor) * Transform::moving(-centre);
}

}  // namespace engine
