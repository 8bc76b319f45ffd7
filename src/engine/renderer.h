#pragma once

#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// Pixels that can be drawn, one to a design unit. Its own space has its origin at the bottom left.
class Texture {
public:
    virtual ~Texture() = default;
    [[nodiscard]] virtual Size size() const = 0;
};
using TexturePtr = std::shared_ptr<const Texture>;

/// A line with round ends and smooth edges; a dot when both ends are the same.
struct Stroke {
    Vec2 from, to;
    float radius = 0;
    Color color;
};

/// A texture that starts transparent and keeps whatever is painted on it.
class Canvas : public Texture {
public:
    virtual void paint(std::span<const Stroke> strokes) = 0;
};

/// What a frame is made of. Transforms lead into the design frame; pointers hold until the frame has been drawn.
namespace draw {

enum class Blend { Over, Add };

struct Picture {
    const Texture* texture = nullptr;
    Transform transform;
    Rect part;  ///< How much of the texture to draw, in its own space.
    Color tint;
    Blend blend = Blend::Over;
};

struct Strokes {
    std::span<const Stroke> strokes;
    Transform transform;
};

/// A triangle strip.
struct Ribbon {
    struct Vertex {
        Vec2 position;
        Vec2 uv;  ///< From (0, 0) at the texture's bottom left to (1, 1).
        Color tint;
    };
    const Texture* texture = nullptr;
    std::vector<Vertex> strip;
};

/// Until the next EndClip, draws only where the mask's alpha is above the threshold. Clips do not nest.
struct BeginMask {
    Picture mask;
    float alphaThreshold = 0;
};
/// Until the next EndClip, draws only inside the box.
struct BeginCrop {
    Rect box;
};
struct EndClip {};

using Command = std::variant<Picture, Strokes, Ribbon, BeginMask, BeginCrop, EndClip>;

}  // namespace draw

/// Back to front.
using Frame = std::vector<draw::Command>;

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Draws the frame on black, stretching the design frame over the whole surface.
    virtual void render(const Frame& frame) = 0;
    [[nodiscard]] virtual std::unique_ptr<Canvas> createCanvas(Size size) = 0;
    /// The drawing surface, in pixels.
    [[nodiscard]] virtual Size surfaceSize() const = 0;
};

}  // namespace engine
