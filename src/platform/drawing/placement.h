#pragma once

#include "platform/drawing/drawable.h"
#include "platform/drawing/mesh.h"

namespace platform {

/// A picture as it lands on the surface. Filling pixels is what a frame costs, so it leaves out the cells in which it
/// is empty or hidden.
class Placement {
public:
    Placement(const engine::draw::Picture& picture, const Drawable::Uploaded& image, engine::Size surface);

    /// In the design frame, around all that it draws.
    [[nodiscard]] const engine::Rect& box() const { return box_; }

    void leaveOut(const Cells& hidden);
    /// Adds the cells in which nothing behind it shows.
    void addCoverTo(Cells& hidden) const;

    void addTo(Mesh& mesh) const;
    void addAsMaskTo(Mesh& mesh, float alphaThreshold) const;

private:
    void snapToPixels(engine::Size surface);
    [[nodiscard]] bool worthCutting() const;
    [[nodiscard]] bool solidTint() const { return color_.a == 255; }
    void addQuads(Mesh& mesh, const Pen& pen, engine::Vec2 shape) const;

    const Drawable::Uploaded* image_;
    engine::Transform transform_;
    Pixel color_;
    Sampling sampling_ = Sampling::Smooth;
    engine::Rect part_;  ///< In the texture's space.
    engine::Rect box_;
    bool whole_ = true;
    std::vector<engine::Rect> pieces_;  ///< What is drawn if not the whole, in the design frame.
};

}  // namespace platform
