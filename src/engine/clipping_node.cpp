/*
 * Puts a mask made from the stencil's picture before the subtree's commands and an end after them.
 */
#include "engine/clipping_node.h"

#include "engine/painter.h"

namespace engine {

void ClippingNode::setStencil(const Sprite& stencil, float alphaThreshold) {
    stencil_ = &stencil;
    alphaThreshold_ = alphaThreshold;
}

void ClippingNode::paintTree(Painter& painter, const Transform& transform) const {
    // With no stencil set, nothing is painted, the children included.
    if (stencil_ == nullptr) return;
    painter.add(draw::BeginMask{stencil_->picture(transform * stencil_->toParent()), alphaThreshold_});
    Node::paintTree(painter, transform);
    painter.add(draw::EndClip{});
}

}  // namespace engine
