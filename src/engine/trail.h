#pragma once

#include <deque>
#include <string>

#include "engine/node.h"
#include "engine/renderer.h"

namespace engine {

/// A fading ribbon along the points it is led through, which lie in its own space.
class Trail final : public Node {
public:
    struct Style {
        std::string image;  ///< Its width lies across the ribbon.
        Seconds fadeTime = 0;
        float minSegment = 0;
        float width = 0;
        Color color;
    };

    explicit Trail(Style style);

    void extendTo(Vec2 point);

private:
    struct Point {
        Vec2 position;
        Seconds age = 0;
    };

    void paint(Painter& painter, const Transform& transform) const override;
    void update(Seconds time) override;

    Style style_;
    TexturePtr texture_;
    std::deque<Point> points_;
};

}  // namespace engine
