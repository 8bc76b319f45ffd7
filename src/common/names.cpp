/*
 * Fills numbers into "%d" patterns by plain text search, without padding; a pattern with no "%d"
 * comes back unchanged.
 */
#include "common/names.h"

#include "common/globals.h"

namespace game {

std::string numbered(std::string pattern, int number) {
    if (const auto at = pattern.find("%d"); at != std::string::npos) pattern.replace(at, 2, std::to_string(number));
    return pattern;
}

// The inner call uses up the first "%d", so the outer one finds the second: "a_%d_%d" with 3 and 7
// gives "a_3_7".
std::string numbered(const std::string& pattern, int first, int second) {
    return numbered(numbered(pattern, first), second);
}

std::vector<std::string> series(const std::string& pattern, int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number) names.push_back(numbered(pattern, number));
    return names;
}

std::string forBaby(const std::string& pattern) {
    return numbered(pattern, CharacterSelection);
}

}  // namespace game
