#include "platform/file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/owned.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, int>;

/// A line is "VALUE KEY". This one comes last, so that a file which was cut short is noticed.
constexpr std::string_view LastLine = "end";

/// Enough for every broken file that a player could ever meet.
constexpr int MostAside = 100;

/// A copy holds the lock for a few milliseconds. One that keeps it far longer is stuck, and a child at the screen
/// must not wait for it.
constexpr std::chrono::milliseconds LockWait{1000}, LockRetry{5};

/// Why the file is not as it should be, in words that follow its name.
struct Trouble {
    std::string why;
};

Trouble troubleFrom(const std::string& what, const std::system_error& error) {
    return {what + " (" + error.code().message() + ")"};
}

std::system_error lastError() {
    return {errno, std::generic_category()};
}

/// The lock that every copy of the game holds while it reads, merges and replaces the file. It is on a file of its own
/// beside the store, because the store is replaced on each write and a lock on it would go with the old file. The
/// system lets go of it when a copy dies.
class Lock {
public:
    /// Throws Trouble when the lock cannot be had.
    explicit Lock(const fs::path& store)
        : file_(::open((store.string() + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644)) {
        if (file_ < 0) throw troubleFrom(" cannot be written, as its lock cannot be made", lastError());
        try {
            wait();
        } catch (const Trouble&) {
            close(file_);
            throw;
        }
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { close(file_); }

private:
    void wait() const {
        for (const auto until = std::chrono::steady_clock::now() + LockWait; flock(file_, LOCK_EX | LOCK_NB) != 0;) {
            if (errno != EWOULDBLOCK && errno != EINTR) throw troubleFrom(" cannot be locked", lastError());
            if (std::chrono::steady_clock::now() >= until) {
                throw Trouble{" stays locked by another process for more than a second"};
            }
            std::this_thread::sleep_for(LockRetry);
        }
    }

    int file_;
};

std::string format(const Values& values) {
    std::string text;
    for (const auto& [key, value] : values) text += std::to_string(value) + ' ' + key + '\n';
    return text.append(LastLine) + '\n';
}

std::optional<Values> parse(const std::string& contents) {
    std::istringstream file(contents);
    Values values;
    std::string text;
    for (int value = 0; file >> value && file.get() == ' ' && std::getline(file, text);) values[text] = value;
    file.clear();
    return std::getline(file, text) && text == LastLine ? std::optional(values) : std::nullopt;
}

/// The file's contents, or nothing when there is no such file. Throws Trouble when it is there but cannot be read
/// whole.
std::optional<std::string> readWhole(const fs::path& path) {
    const Owned<std::FILE, std::fclose> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        if (errno == ENOENT) return std::nullopt;
        throw troubleFrom(" cannot be read", lastError());
    }
    std::string contents;
    char buffer[4096];
    for (std::size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
        contents.append(buffer, got);
    if (std::ferror(file.get()) != 0) throw troubleFrom(" cannot be read", lastError());
    return contents;
}

/// What the file holds: nothing when there is no file, no values when they cannot be understood.
std::optional<Values> readValues(const fs::path& path) {
    const std::optional<std::string> contents = readWhole(path);
    return contents ? parse(*contents) : Values{};
}

void writeToDisk(const fs::path& path, const std::string& text) {
    const Owned<std::FILE, std::fclose> file(std::fopen(path.c_str(), "w"));
    if (!file || std::fputs(text.c_str(), file.get()) < 0 || std::fflush(file.get()) != 0 ||
        fsync(fileno(file.get())) != 0) {
        throw lastError();
    }
}

/// A name of this copy's own beside the file, so that no copy renames or removes another's draft.
fs::path draftFor(const fs::path& path) {
    static std::atomic<unsigned> count;
    return path.string() + ".new-" + std::to_string(getpid()) + '-' + std::to_string(++count);
}

fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

/// Drafts are written only under the lock, so those found while holding it were left by copies that died.
void removeLeftDrafts(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".new-";
    std::error_code error;
    for (fs::directory_iterator entry(folderOf(path), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with(prefix)) fs::remove(entry->path(), error);
    }
}

/// Throws Trouble when it cannot, and then leaves no draft behind.
void replaceAtomically(const fs::path& path, const std::string& text) {
    const fs::path draft = draftFor(path);
    try {
        writeToDisk(draft, text);
        fs::rename(draft, path);
    } catch (const std::system_error& error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw troubleFrom(" cannot be written", error);
    }
}

/// Moves the file to the first free name of ".corrupt", ".corrupt-2", ... after its own, and returns that name.
/// Throws Trouble when it cannot.
fs::path moveAside(const fs::path& path) {
    const auto cannot = [](const std::system_error& error) {
        return troubleFrom(" cannot be understood and cannot be moved aside", error);
    };
    for (int number = 1; number <= MostAside; ++number) {
        fs::path aside = path.string() + ".corrupt" + (number == 1 ? "" : '-' + std::to_string(number));
        struct stat taken {};
        if (lstat(aside.c_str(), &taken) == 0) continue;
        if (errno != ENOENT || std::rename(path.c_str(), aside.c_str()) != 0) throw cannot(lastError());
        return aside;
    }
    throw cannot(std::system_error(std::make_error_code(std::errc::file_exists)));
}

fs::path dataFolder() {
    const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
    const fs::path chosen = variable("XDG_DATA_HOME");
    return chosen.is_absolute() ? chosen : variable("HOME") / ".local/share";
}

}  // namespace

FileStore::FileStore(fs::path path, engine::Log& log) : path_(std::move(path)), log_(log) {
    try {
        // Writes replace the file whole, so reading needs no lock. Moving a broken file aside does: two copies that
        // found it at once would otherwise both move it, and the second could move away what the first had saved.
        if (auto values = readValues(path_)) {
            values_ = onDisk_ = std::move(*values);
            known_ = true;
            return;
        }
        const Lock lock(path_);
        learnDisk();
    } catch (const Trouble& trouble) {
        log_.line("store", path_.string() + trouble.why + "; it is left as it is, and nothing is written over it " +
                               "while that lasts");
    }
}

int FileStore::integer(const std::string& key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? 0 : entry->second;
}

void FileStore::setInteger(const std::string& key, int value) {
    values_[key] = value;
    try {
        std::error_code ignored;  // A folder that cannot be made shows when the lock cannot.
        fs::create_directories(folderOf(path_), ignored);
        const Lock lock(path_);
        save(known_ ? currentDisk() : learnDisk());
    } catch (const Trouble& trouble) {
        log_.line("store",
                  path_.string() + trouble.why + "; " + key + " is not saved, but keeps its value in this run");
    }
}

FileStore::Values FileStore::learnDisk() {
    std::optional<Values> disk = readValues(path_);
    if (!disk) {
        log_.line("store", path_.string() + " cannot be understood and is kept as " + moveAside(path_).string());
        disk.emplace();
    }
    values_ = mergedWith(*disk);
    onDisk_ = *disk;
    known_ = true;
    return *disk;
}

FileStore::Values FileStore::currentDisk() const {
    std::optional<Values> disk = readValues(path_);
    if (!disk) throw Trouble{" has been changed into something that cannot be understood, and is not written over"};
    return *disk;
}

void FileStore::save(const Values& disk) {
    Values merged = mergedWith(disk);
    removeLeftDrafts(path_);
    replaceAtomically(path_, format(merged));
    values_ = onDisk_ = std::move(merged);
}

FileStore::Values FileStore::mergedWith(const Values& disk) const {
    Values merged = disk;
    for (const auto& [key, value] : values_) {
        const auto there = disk.find(key);
        const auto seen = onDisk_.find(key);
        const bool changedThere = there != disk.end() && (seen == onDisk_.end() || seen->second != there->second);
        merged[key] = changedThere ? std::max(value, there->second) : value;
    }
    return merged;
}

fs::path defaultStorePath() {
    return dataFolder() / "kelvantoria" / "store.txt";
}

}  // namespace platform
