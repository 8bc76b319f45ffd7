#pragma once

#include <vector>

#include "engine/renderer.h"

namespace engine {

class Node;

/// Turns a scene into a frame, leaving out what cannot be seen.
class Painter {
public:
    /// The result holds until the scene changes or the next call.
    const Frame& paintScene(const Node& scene);

    void paintChild(const Node& child, const Transform& parentTransform);
    void picture(const draw::Picture& picture);
    void add(draw::Command command) { frame_.push_back(std::move(command)); }

private:
    struct Lifted {
        const Node* node;
        Transform transform;
    };

    Frame frame_;
    std::vector<Lifted> lifted_;  ///< Nodes with a global z-order, which wait until the rest is painted.
};

}  // namespace engine
