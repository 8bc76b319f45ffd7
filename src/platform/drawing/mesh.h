#pragma once

#include <span>
#include <vector>

#include "engine/renderer.h"
#include "platform/drawing/texture_pool.h"

namespace platform {

enum class Shader {
    Picture,
    Stroke,
    Mask,  ///< Marks the stencil where the texture's alpha is above a threshold, and leaves the colours alone.
};

/// How some triangles are filled.
struct Pen {
    Shader shader = Shader::Picture;
    unsigned texture = 0;
    Sampling sampling = Sampling::Smooth;
    bool blended = true;

    friend bool operator==(const Pen&, const Pen&) = default;
};

/// Triangles, back to front, in as few batches as their order allows.
class Mesh {
public:
    struct Vertex {
        engine::Vec2 position;
        engine::Vec2 uv;     ///< For a stroke: how far along it and across it, from its middle.
        engine::Vec2 shape;  ///< For a stroke: half its length, and its radius. For a mask: x is the threshold.
        Pixel color;
    };
    struct Batch {
        Pen pen;
        int first = 0, count = 0;
    };

    void addStrip(const Pen& pen, std::span<const Vertex> strip);
    void addStrokes(std::span<const engine::Stroke> strokes, const engine::Transform& transform);
    void clear();

    [[nodiscard]] const std::vector<Vertex>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<Batch>& batches() const { return batches_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace platform
