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
/// is left as it is, and the game goes on with an empty store. Each change tries to read it again: once it can, the
/// change is merged and saved as usual; until then, nothing is written over it.
///
/// Other copies of the game may share the file. Each change is made under a lock on a file beside it, ".lock" after its
/// name, and is merged with what is on disk by then. A key that is still on disk as this copy last saw it takes this
/// copy's value; one that another copy has changed meanwhile, or that this copy has never seen, keeps the larger of
/// the two. Unlocks only ever count up, so no copy loses one.
class FileStore final : public engine::Store {
public:
    FileStore(std::filesystem::path path, engine::Log& log);

    [[nodiscard]] int integer(const std::string& key) const override;
    /// Waits for other copies for about a second at most. A change that cannot be saved is logged; its value holds for
    /// this run, and goes to disk with the next change that can be saved.
    void setInteger(const std::string& key, int value) override;

private:
    using Values = std::map<std::string, int>;

    /// Reads the file for the first time, after moving it aside if it is broken, and returns what it held. It needs the
    /// lock.
    Values learnDisk();
    /// What the file holds now. It needs the lock.
    [[nodiscard]] Values currentDisk() const;
    /// Merges this copy's values with those on disk and replaces the file. It needs the lock.
    void save(const Values& disk);
    /// This copy's values laid over those on disk now.
    [[nodiscard]] Values mergedWith(const Values& disk) const;

    std::filesystem::path path_;
    engine::Log& log_;
    Values values_;
    /// What this copy last read from the file or wrote to it.
    Values onDisk_;
    /// Whether the file has been read, or found missing. Nothing is written over one that could not be read.
    bool known_ = false;
};

/// In the user's data folder.
std::filesystem::path defaultStorePath();

}  // namespace platform
