#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/renderer.h"

namespace engine {

/// Keeps round-ended lines until it is cleared. Once there are many it settles them into a canvas that covers the
/// design frame from the node's origin, so neither a frame's cost nor memory grows with their number.
class DrawNode final : public Node {
public:
    void addSegment(Vec2 from, Vec2 to, float radius, Color color);
    void clear();
    /// Makes the canvas now and not in the middle of a stroke, for a node that is there to be painted on.
    void expectMany();

private:
    void paint(Painter& painter, const Transform& transform) const override;
    void update(Seconds time) override;

    std::vector<Stroke> strokes_;
    std::unique_ptr<Canvas> settled_;
};

}  // namespace engine
