#pragma once

#include <filesystem>
#include <map>

#include "engine/log.h"
#include "engine/store.h"

namespace platform {

/// A store in one small text file. A kill or a failed write leaves the old contents or the new, never less.
///
/// A file that was read whole but cannot be understood reads as empty and is kept aside, under the first free name of
/// ".corrupt", ".corrupt-2", ... after its own. A file that cannot be read at all (or that could not be moved aside)
/// is left as it is: the game goes on with an empty store and saves nothing over it in that run.
///
/// Another copy of the game may share the file, so each change is merged with what is on disk by then. A key that is
/// still on disk as this copy last saw it takes this copy's value; one that another copy has changed meanwhile keeps
/// the larger of the two. Unlocks only ever count up, so neither copy loses one.
class FileStore final : public engine::Store {
public:
    FileStore(std::filesystem::path path, engine::Log& log);

    [[nodiscard]] int integer(const std::string& key) const override;
    /// If the file cannot be written, that is logged and the value holds for this run.
    void setInteger(const std::string& key, int value) override;

private:
    using Values = std::map<std::string, int>;

    /// This copy's values laid over those on disk now.
    [[nodiscard]] Values mergedWith(const Values& disk) const;

    std::filesystem::path path_;
    engine::Log& log_;
    Values values_;
    /// What this copy last read from the file or wrote to it.
    Values onDisk_;
    /// Nothing is written over a file that could not be read.
    bool keepOff_ = false;
};

/// In the user's data folder.
std::filesystem::path defaultStorePath();

}  // namespace platform
