#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace platform {

/// One row of a grid, a bit for each column.
using Bits = std::uint64_t;
inline constexpr int BitsInRow = 64;

/// The columns or rows from `first` up to but not including `end`.
struct Run {
    int first = 0, end = 0;

    /// The lowest run of set bits, of which there must be one.
    static constexpr Run lowestIn(Bits bits) {
        const int first = std::countr_zero(bits);
        return {first, first + std::countr_one(bits >> first)};
    }
    /// The steps of length `step` that reach in between `from` and `to`, of those from 0 to `count`.
    static Run touching(float from, float to, float step, int count);

    [[nodiscard]] constexpr Bits bits() const {
        return end <= first ? 0 : ~Bits{0} >> (BitsInRow - (end - first)) << first;
    }
};

/// What two boxes share; empty if they share nothing.
engine::Rect intersection(const engine::Rect& a, const engine::Rect& b);

/// A region of the design frame, as a set of squares of a coarse grid.
class Cells {
public:
    static constexpr float Side = 16;
    static constexpr int Columns = static_cast<int>(engine::DesignSize.width / Side);
    static constexpr int Rows = static_cast<int>(engine::DesignSize.height / Side);

    static Cells touching(const engine::Rect& box);
    static Cells inside(const engine::Rect& box);

    void add(int row, Run columns) { rows_[row] |= columns.bits(); }
    void add(const Cells& other);
    [[nodiscard]] Cells without(const Cells& other) const;

    [[nodiscard]] bool covers(const engine::Rect& box) const;
    [[nodiscard]] int count() const;
    /// The region as a few boxes that do not overlap.
    [[nodiscard]] std::vector<engine::Rect> boxes() const;

private:
    std::array<Bits, Rows> rows_{};
};

}  // namespace platform
