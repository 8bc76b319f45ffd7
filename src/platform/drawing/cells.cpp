/*
 * Turns rectangles into sets of grid squares, one bit mask per row, and back into rectangles.
 * Cells::touching rounds a box outwards and Cells::inside rounds it inwards. Both clamp to the
 * grid, so whatever lies outside the design frame is dropped.
 */
#include "platform/drawing/cells.h"

#include <algorithm>

namespace platform {
namespace {

using engine::Rect;

/// Less than a rasteriser tells apart, and more than a chain of transforms errs by.
constexpr float Slack = 1.0F / 512;

Run columnsTouching(const Rect& box) {
    return Run::touching(box.left(), box.right(), Cells::Side, Cells::Columns);
}

Run rowsTouching(const Rect& box) {
    return Run::touching(box.bottom(), box.top(), Cells::Side, Cells::Rows);
}

Rect boxOf(Run columns, Run rows) {
    const auto length = [](int cells) { return static_cast<float>(cells) * Cells::Side; };
    return {{length(columns.first), length(rows.first)},
            {length(columns.end - columns.first), length(rows.end - rows.first)}};
}

}  // namespace

// The ends may come in either order. Clamping precedes the conversion to int, which is undefined
// for floats out of range. With a step of 16, 20 to 40 gives floor 1 and ceil 3, so steps 1 and 2.
Run Run::touching(float from, float to, float step, int count) {
    const auto within = [count](float index) {
        return index > 0 ? static_cast<int>(std::min(index, static_cast<float>(count))) : 0;
    };
    return {within(std::floor(std::min(from, to) / step)), within(std::ceil(std::max(from, to) / step))};
}

Rect intersection(const Rect& a, const Rect& b) {
    const engine::Vec2 corner{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
    return {corner, {std::min(a.right(), b.right()) - corner.x, std::min(a.top(), b.top()) - corner.y}};
}

Cells Cells::touching(const Rect& box) {
    Cells cells;
    if (box.empty()) return cells;
    const Run columns = columnsTouching(box);
    for (auto [row, end] = rowsTouching(box); row < end; ++row) cells.add(row, columns);
    return cells;
}

Cells Cells::inside(const Rect& box) {
    // A cell that touches the box even after that has lost almost a cell on every side lies inside it.
    constexpr float Loss = 2 * (Side - Slack);
    // A side from 0 to 48 shrinks to about 15.998 to 32.002 and still touches columns 0 to 2. From
    // 1 to 48 it starts at 16.998, which drops column 0.
    return touching(Rect::around(box.centre(), {box.size.width - Loss, box.size.height - Loss}));
}

void Cells::add(const Cells& other) {
    for (int row = 0; row < Rows; ++row) rows_[row] |= other.rows_[row];
}

Cells Cells::without(const Cells& other) const {
    Cells rest;
    for (int row = 0; row < Rows; ++row) rest.rows_[row] = rows_[row] & ~other.rows_[row];
    return rest;
}

// Only the part within the grid counts, so a box wholly outside it is covered.
bool Cells::covers(const Rect& box) const {
    const Bits columns = columnsTouching(box).bits();
    for (auto [row, end] = rowsTouching(box); row < end; ++row) {
        if ((rows_[row] & columns) != columns) return false;
    }
    return true;
}

int Cells::count() const {
    int count = 0;
    for (const Bits row : rows_) count += std::popcount(row);
    return count;
}

std::vector<Rect> Cells::boxes() const {
    std::vector<Rect> boxes;
    auto left = rows_;
    for (int row = 0; row < Rows; ++row) {
        while (left[row] != 0) {
            const Run columns = Run::lowestIn(left[row]);
            const Bits bits = columns.bits();
            int end = row;
            // Stretches the run upwards while the next row has all of it, clearing cells as it
            // goes so that none is used twice. Rows 0110 and 1111 give one box two rows high and
            // two single cells.
            for (; end < Rows && (left[end] & bits) == bits; ++end) left[end] &= ~bits;
            boxes.push_back(boxOf(columns, {row, end}));
        }
    }
    return boxes;
}

}  // namespace platform
