#pragma once

#include <vector>

#include "platform/drawing/bitmap.h"
#include "platform/drawing/cells.h"

namespace platform {

/// Where a texture has anything to draw, and where it hides what lies behind it.
class Silhouette {
public:
    /// Of nothing.
    Silhouette() = default;
    /// Of pixels that are not known: any may show, and none is sure to hide anything.
    explicit Silhouette(engine::Size size);
    /// Of pixels whose bottom left corner lies at `corner` in the texture's space.
    Silhouette(const Bitmap& pixels, engine::Vec2 corner);

    /// In the texture's space. There is nothing outside it.
    [[nodiscard]] const engine::Rect& bounds() const { return bounds_; }
    [[nodiscard]] bool opaque() const { return opaque_; }

    // `transform` leads into the design frame and does not turn.

    /// The cells in which something is drawn.
    [[nodiscard]] Cells inkedCells(const engine::Transform& transform) const { return cellsOf(inked_, transform); }
    /// The cells within the bounds in which something shows through.
    [[nodiscard]] Cells sheerCells(const engine::Transform& transform) const { return cellsOf(sheer_, transform); }

private:
    /// The bounds are cut into tiles, at most a row of bits across.
    using Tiles = std::vector<Bits>;

    void survey(std::span<const Pixel> row, int y);
    [[nodiscard]] Cells cellsOf(const Tiles& tiles, const engine::Transform& transform) const;

    engine::Rect bounds_;
    engine::Size tile_{1, 1};
    Tiles inked_, sheer_;
    bool opaque_ = false;
};

/// An image without its empty margins.
struct Cutout {
    Bitmap pixels;  ///< They fill the silhouette's bounds.
    Silhouette silhouette;
};

Cutout cutOut(Bitmap image);

}  // namespace platform
