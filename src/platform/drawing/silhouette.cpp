/*
 * Trims the empty margins off an image and records, in coarse tiles of one bit each, where it has
 * ink and where it is not fully opaque. cutOut finds the inked extent, crops to it and builds a
 * Silhouette, whose constructor surveys the pixels row by row. Later, cellsOf carries those tiles
 * through a transform onto the grid of cells. A single pixel is enough to mark its whole tile.
 */
#include "platform/drawing/silhouette.h"

#include <algorithm>

namespace platform {
namespace {

using engine::Rect;
using engine::Transform;

constexpr int TileHeight = 4;
constexpr int NarrowestTile = 4;

/// Filtering mixes a pixel with its neighbours, so whatever is said of some pixels must hold one pixel further.
Run withNeighbours(Run pixels, int count) {
    return {std::max(pixels.first - 1, 0), std::min(pixels.end + 1, count)};
}

// Rounds up: 10 pixels in steps of 4 take 3 steps.
int stepsOver(int length, int step) {
    return (length + step - 1) / step;
}

struct Extent {
    Run columns, rows;
};

/// Holds no rows if the image is empty.
Extent inkedExtent(const Bitmap& image) {
    // Starts inside out, so that the first inked row replaces every end. If there is none,
    // rows.end stays 0, which cutOut tests for.
    Extent extent{{image.width(), 0}, {image.height(), 0}};
    const auto inked = [](Pixel pixel) { return pixel.a != 0; };
    for (int y = 0; y < image.height(); ++y) {
        const auto row = image.row(y);
        const auto first = static_cast<int>(std::find_if(row.begin(), row.end(), inked) - row.begin());
        if (first == image.width()) continue;
        // The backward search gives one past the last inked pixel: with ink at 1 and 3 in a row of
        // 5, the run is 1 to 4.
        const auto end = static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), inked));
        extent = {{std::min(extent.columns.first, first), std::max(extent.columns.end, end)},
                  {std::min(extent.rows.first, y), y + 1}};
    }
    return extent;
}

Bitmap cropped(Bitmap image, Run columns, Run rows) {
    const int width = columns.end - columns.first;
    const int height = rows.end - rows.first;
    if (width == image.width() && height == image.height()) return image;
    Bitmap part(width, height);
    for (int y = 0; y < height; ++y) {
        std::ranges::copy(image.row(rows.first + y).subspan(columns.first, width), part.row(y).begin());
    }
    return part;
}

}  // namespace

Silhouette::Silhouette(engine::Size size) : bounds_{{}, size}, tile_(size), inked_{1}, sheer_{1} {}

// Tiles grow wider with the image, so that their columns never outnumber the bits in a row. The
// survey needs the bounds, the tile size and both bit tables in place.
Silhouette::Silhouette(const Bitmap& pixels, engine::Vec2 corner)
    : bounds_{corner, pixels.size()},
      tile_{static_cast<float>(std::max(NarrowestTile, stepsOver(pixels.width(), BitsInRow))), TileHeight},
      inked_(stepsOver(pixels.height(), TileHeight)),
      sheer_(inked_.size()) {
    for (int y = 0; y < pixels.height(); ++y) survey(pixels.row(y), y);
    opaque_ = std::ranges::all_of(sheer_, [](Bits row) { return row == 0; });
}

void Silhouette::survey(std::span<const Pixel> row, int y) {
    const auto width = static_cast<int>(row.size());
    const auto step = static_cast<int>(tile_.width);
    Bits inked = 0, sheer = 0;
    for (int column = 0; column * step < width; ++column) {
        // Or-ing the alphas leaves 0 only if all are 0, and and-ing them leaves 255 only if all
        // are 255.
        unsigned any = 0, all = 255;
        for (auto [x, end] = withNeighbours({column * step, (column + 1) * step}, width); x < end; ++x) {
            any |= row[x].a;
            all &= row[x].a;
        }
        inked |= static_cast<Bits>(any != 0) << column;
        sheer |= static_cast<Bits>(all != 255) << column;
    }
    // Row 3 marks band 1 as well as band 0, because its neighbour, row 4, lies there. A band is
    // therefore complete only once the row after it has been surveyed.
    for (auto [near, end] = withNeighbours({y, y + 1}, static_cast<int>(bounds_.size.height)); near < end; ++near) {
        inked_[near / TileHeight] |= inked;
        sheer_[near / TileHeight] |= sheer;
    }
}

Cells Silhouette::cellsOf(const Tiles& tiles, const Transform& transform) const {
    const engine::Vec2 corner = transform.apply(bounds_.origin);
    const auto xOf = [&](int column) {
        return corner.x + static_cast<float>(column) * tile_.width * transform.xAxis.x;
    };
    // Leads back from a cell row's edge to pixels above the corner: an edge at 60, with the corner
    // at 20 and a scale of 2, is 20 pixels up, where band 5 starts.
    const auto heightAt = [&](int row) {
        return (static_cast<float>(row) * Cells::Side - corner.y) / transform.yAxis.y;
    };

    Cells cells;
    const Rect box = transform.apply(bounds_);
    for (auto [row, end] = Run::touching(box.bottom(), box.top(), Cells::Side, Cells::Rows); row < end; ++row) {
        const Run bands = Run::touching(heightAt(row), heightAt(row + 1), tile_.height, static_cast<int>(tiles.size()));
        Bits bits = 0;
        // One cell row may overlap several bands, and ink in any of them counts.
        for (int band = bands.first; band < bands.end; ++band) bits |= tiles[band];
        while (bits != 0) {
            const Run run = Run::lowestIn(bits);
            cells.add(row, Run::touching(xOf(run.first), xOf(run.end), Cells::Side, Cells::Columns));
            // Clears the run just added, so that the next lowest one is found and the loop ends.
            bits &= ~run.bits();
        }
    }
    return cells;
}

Cutout cutOut(Bitmap image) {
    const Extent inked = inkedExtent(image);
    if (inked.rows.end == 0) return {};
    const Run columns = withNeighbours(inked.columns, image.width());
    const Run rows = withNeighbours(inked.rows, image.height());
    Bitmap pixels = cropped(std::move(image), columns, rows);
    // The corner keeps the crop in the coordinates of the uncropped image: ink in columns 3 to 6
    // of 10 gives a crop six wide that starts at 2.
    Silhouette silhouette(pixels, {static_cast<float>(columns.first), static_cast<float>(rows.first)});
    return {std::move(pixels), std::move(silhouette)};
}

}  // namespace platform
