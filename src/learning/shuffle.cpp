/*
 * Swaps each place but the last with a random one from there on, so every number still appears
 * exactly once.
 */
#include "learning/shuffle.h"

#include <numeric>

#include "common/prelude.h"

namespace game::learning {

std::vector<int> shuffledNumbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    for (int place = 0; place < count - 1; ++place)
        std::swap(numbers[place], numbers[stage().random().whole(place, count - 1)]);
    return numbers;
}

}  // namespace game::learning
