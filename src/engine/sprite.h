#pragma once

#include <string>

#include "engine/node.h"
#include "engine/renderer.h"

namespace engine {

/// A node that shows an image and has its size.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& image) { setImage(image); }

    [[nodiscard]] const std::string& image() const { return image_; }
    void setImage(const std::string& image);

    /// These turn the picture over within its box; children stay where they are.
    void flipHorizontally() { flip_.x = -flip_.x; }
    void flipVertically() { flip_.y = -flip_.y; }

    /// The whole image as it is drawn, given the transform from the sprite's own space.
    [[nodiscard]] draw::Picture picture(const Transform& transform) const;

protected:
    void paint(Painter& painter, const Transform& transform) const override;
    /// `transform`, after a scaling about the sprite's centre.
    [[nodiscard]] Transform scaledInPlace(const Transform& transform, Vec2 factor) const;

private:
    std::string image_;
    TexturePtr texture_;
    Vec2 flip_{1, 1};
};

}  // namespace engine
