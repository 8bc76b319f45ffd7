#pragma once

#include <filesystem>
#include <map>

#include "engine/log.h"
#include "engine/store.h"

namespace platform {

/// A store in one small text file. A kill or a failed write leaves the old contents or the new, never less. A file
/// that cannot be understood reads as empty and is kept aside, with ".corrupt" after its name.
class FileStore final : public engine::Store {
public:
    FileStore(std::filesystem::path path, engine::Log& log);

    [[nodiscard]] int integer(const std::string& key) const override;
    /// If the file cannot be written, that is logged and the value holds for this run.
    void setInteger(const std::string& key, int value) override;

private:
    std::filesystem::path path_;
    engine::Log& log_;
    std::map<std::string, int> values_;
};

/// In the user's data folder.
std::filesystem::path defaultStorePath();

}  // namespace platform
