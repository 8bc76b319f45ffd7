/*
 * Walks the visible tree into a list of draw commands. Nodes with a positive global z-order are
 * set aside with their transforms and painted after the rest, lowest first.
 */
#include "engine/painter.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {

const Frame& Painter::paintScene(const Node& scene) {
    frame_.clear();
    paintChild(scene, {});
    while (!lifted_.empty()) {
        // The first of equals is found, so these keep the order in which they were met.
        const auto lowest =
            std::ranges::min_element(lifted_, {}, [](const Lifted& each) { return each.node->globalZOrder(); });
        // Copied out, because painting it may set more nodes aside.
        const Lifted next = *lowest;
        lifted_.erase(lowest);
        next.node->paintTree(*this, next.transform);
    }
    return frame_;
}

void Painter::paintChild(const Node& child, const Transform& parentTransform) {
    if (!child.visible()) return;
    const Transform transform = parentTransform * child.toParent();
    if (transform.determinant() == 0) return;
    if (child.globalZOrder() > 0) {
        lifted_.push_back({&child, transform});
    } else {
        child.paintTree(*this, transform);
    }
}

void Painter::picture(const draw::Picture& picture) {
    if (picture.tint.a > 0 && picture.transform.apply(picture.part).overlaps(DesignFrame)) add(picture);
}

}  // namespace engine
