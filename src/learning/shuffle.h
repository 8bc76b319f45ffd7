#pragma once

#include <vector>

namespace game::learning {

/// The numbers 1 to `count` in a random order.
std::vector<int> shuffledNumbers(int count);

}  // namespace game::learning
