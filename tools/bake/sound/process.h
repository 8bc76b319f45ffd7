#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A file that other programs can open but that is in no folder, so even a killed bake leaves nothing behind.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view contents = {});
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    [[nodiscard]] std::string path() const;
    [[nodiscard]] std::string contents() const;

private:
    int descriptor_;
};

/// Runs a program, with no shell in between, and returns what it printed. Throws that if the program fails.
std::string run(std::vector<std::string> command);

}  // namespace bake
