#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The one source of chance, so that a run with the same seed repeats exactly.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}

    std::uint32_t bits() { return static_cast<std::uint32_t>(generator_()); }
    /// From `low` to `high`, both included.
    int whole(int low, int high) { return std::uniform_int_distribution(low, high)(generator_); }
    /// From `low` up to but not including `high`.
    float real(float low, float high) { return std::uniform_real_distribution(low, high)(generator_); }

    template <class List>
    const auto& oneOf(const List& list) {
        return list[bits() % std::size(list)];
    }

private:
    std::mt19937 generator_;
};

}  // namespace engine
