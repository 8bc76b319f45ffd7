#pragma once

#include <string>
#include <vector>

/// File names and keys with a number in them.
namespace game {

/// The pattern with its first "%d" replaced.
std::string numbered(std::string pattern, int number);
/// The pattern with its first two replaced.
std::string numbered(const std::string& pattern, int first, int second);
/// The pattern with each number from 1 to `count`.
std::vector<std::string> series(const std::string& pattern, int count);
/// The pattern with the chosen baby's number.
std::string forBaby(const std::string& pattern);

}  // namespace game
