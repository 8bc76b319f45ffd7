#include "platform/drawing/placement.h"

#include <algorithm>

namespace platform {
namespace {

using engine::Rect;
using engine::Transform;
using engine::Vec2;

/// In design units. Anything narrower or lower is cheaper to draw than to cut up.
constexpr float SmallestCut = 3 * Cells::Side;
/// Each piece has seams, along which pixels are worked out twice: a cut must save more than this share to pay.
constexpr float LeastSaving = 0.15;

bool upright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

std::array<Vec2, 4> cornersOf(const Rect& box) {
    return {box.origin, {box.right(), box.bottom()}, {box.left(), box.top()}, {box.right(), box.top()}};
}

}  // namespace

Placement::Placement(const engine::draw::Picture& picture, const Drawable::Uploaded& image, engine::Size surface)
    : image_(&image),
      transform_(picture.transform),
      color_(premultiplied(picture.tint)),
      part_(intersection(picture.part, image.silhouette.bounds())) {
    // With premultiplied alpha, a colour that hides nothing is simply added.
    if (picture.blend == engine::draw::Blend::Add) color_.a = 0;
    snapToPixels(surface);
    box_ = transform_.apply(part_);
    whole_ = !box_.empty();
}

/// A picture that is drawn pixel for pixel is sharper and a third cheaper unfiltered.
void Placement::snapToPixels(engine::Size surface) {
    const Vec2 density{surface.width / engine::DesignSize.width, surface.height / engine::DesignSize.height};
    const auto isOne = [](float scale) { return std::abs(std::abs(scale) - 1) < 1e-4F; };
    if (!upright(transform_) || !isOne(transform_.xAxis.x * density.x) || !isOne(transform_.yAxis.y * density.y))
        return;

    // Half pixels are common, and must all round the same way whatever error they carry.
    const auto snapped = [](float units, float perUnit) { return std::floor(units * perUnit + 0.51F) / perUnit; };
    transform_.origin = {snapped(transform_.origin.x, density.x), snapped(transform_.origin.y, density.y)};
    sampling_ = Sampling::Exact;
}

bool Placement::worthCutting() const {
    return upright(transform_) && box_.size.width >= SmallestCut && box_.size.height >= SmallestCut;
}

void Placement::leaveOut(const Cells& hidden) {
    whole_ = whole_ && !hidden.covers(box_);
    if (!whole_ || !worthCutting()) return;
    const Cells all = Cells::touching(box_);
    const Cells shown = image_->silhouette.inkedCells(transform_).without(hidden);
    whole_ = static_cast<float>(all.without(shown).count()) < LeastSaving * static_cast<float>(all.count());
    if (!whole_) pieces_ = shown.boxes();
}

void Placement::addCoverTo(Cells& hidden) const {
    if (solidTint() && worthCutting())
        hidden.add(Cells::inside(box_).without(image_->silhouette.sheerCells(transform_)));
}

void Placement::addTo(Mesh& mesh) const {
    const bool opaque = solidTint() && image_->silhouette.opaque();
    addQuads(mesh, {Shader::Picture, image_->texture.name(), sampling_, !opaque}, {});
}

void Placement::addAsMaskTo(Mesh& mesh, float alphaThreshold) const {
    addQuads(mesh, {Shader::Mask, image_->texture.name(), sampling_}, {alphaThreshold, 0});
}

void Placement::addQuads(Mesh& mesh, const Pen& pen, Vec2 shape) const {
    const auto addQuad = [&](const Rect& box, const Transform& toDesign, const Transform& toTexture) {
        std::array<Mesh::Vertex, 4> quad;
        std::ranges::transform(cornersOf(box), quad.begin(), [&](Vec2 corner) {
            return Mesh::Vertex{toDesign.apply(corner), image_->uvOf(toTexture.apply(corner)), shape, color_};
        });
        mesh.addStrip(pen, quad);
    };
    if (whole_) addQuad(part_, transform_, {});
    if (pieces_.empty()) return;
    const Transform toTexture = transform_.inverse().value_or(Transform{});
    for (const Rect& piece : pieces_) {
        if (const Rect box = intersection(piece, box_); !box.empty()) addQuad(box, {}, toTexture);
    }
}

}  // namespace platform
