#pragma once

#include "engine/sprite.h"

namespace engine {

/// Shows its children only where a stencil's pixels are opaque enough.
class ClippingNode final : public Node {
public:
    /// The stencil is one of this node's children. `alphaThreshold` runs from 0 to 1.
    void setStencil(const Sprite& stencil, float alphaThreshold);

    void paintTree(Painter& painter, const Transform& transform) const override;

private:
    const Sprite* stencil_ = nullptr;
    float alphaThreshold_ = 0;
};

}  // namespace engine
