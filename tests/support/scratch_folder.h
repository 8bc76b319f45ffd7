/*
 * Gives a test its own directory under the system's temporary one, with helpers that take names
 * relative to it. The object owns the directory and removes it with all its contents when
 * destroyed.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

/// A new empty folder, deleted at the end of the test.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "kelvantoria-XXXXXX";
        // mkdtemp creates the directory and writes its unique name over the X's, so pattern holds
        // the real path afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
        path_ = pattern;
    }
    // A copy would delete the same folder a second time, perhaps while the other is still in use.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void write(const std::string& name, const std::string& contents) const {
        // Lets a name contain subfolders, such as "a/b.txt".
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << contents;
    }
    [[nodiscard]] std::string read(const std::string& name) const {
        // A file that cannot be opened reads as an empty string.
        return (std::ostringstream() << std::ifstream(path_ / name, std::ios::binary).rdbuf()).str();
    }

private:
    std::filesystem::path path_;
};
