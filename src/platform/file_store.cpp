#include "platform/file_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "platform/owned.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, int>;

/// A line is "VALUE KEY". This one comes last, so that a file which was cut short is noticed.
constexpr std::string_view LastLine = "end";

/// Enough for every broken file that a player could ever meet.
constexpr int MostAside = 100;

std::system_error lastError() {
    return {errno, std::generic_category()};
}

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

/// The file's contents, or nothing when there is no such file. Throws when it is there but cannot be read whole.
std::optional<std::string> readWhole(const fs::path& path) {
    const Owned<std::FILE, std::fclose> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        if (errno == ENOENT) return std::nullopt;
        throw lastError();
    }
    std::string contents;
    char buffer[4096];
    for (std::size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
        contents.append(buffer, got);
    if (std::ferror(file.get()) != 0) throw lastError();
    return contents;
}

void writeToDisk(const fs::path& path, const std::string& text) {
    const Owned<std::FILE, std::fclose> file(std::fopen(path.c_str(), "w"));
    if (!file || std::fputs(text.c_str(), file.get()) < 0 || std::fflush(file.get()) != 0 ||
        fsync(fileno(file.get())) != 0) {
        throw lastError();
    }
}

void replaceAtomically(const fs::path& path, const std::string& text) {
    const fs::path draft = path.string() + ".new";
    fs::create_directories(fs::absolute(path).parent_path());
    writeToDisk(draft, text);
    fs::rename(draft, path);
}

/// Moves the file to the first free name of ".corrupt", ".corrupt-2", ... after its own, and returns that name.
/// Throws when it cannot.
fs::path moveAside(const fs::path& path) {
    for (int number = 1; number <= MostAside; ++number) {
        fs::path aside = path.string() + ".corrupt" + (number == 1 ? "" : '-' + std::to_string(number));
        struct stat taken {};
        if (lstat(aside.c_str(), &taken) == 0) continue;
        if (errno != ENOENT || std::rename(path.c_str(), aside.c_str()) != 0) throw lastError();
        return aside;
    }
    throw std::system_error(std::make_error_code(std::errc::file_exists));
}

fs::path dataFolder() {
    const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
    const fs::path chosen = variable("XDG_DATA_HOME");
    return chosen.is_absolute() ? chosen : variable("HOME") / ".local/share";
}

}  // namespace

FileStore::FileStore(fs::path path, engine::Log& log) : path_(std::move(path)), log_(log) {
    const std::string name = path_.string();
    const auto keepOff = [&](const std::string& what, const std::system_error& error) {
        keepOff_ = true;
        log_.line("store", name + what + " (" + error.code().message() +
                               "); it is left as it is, and nothing is saved in this run");
    };
    std::optional<std::string> contents;
    try {
        contents = readWhole(path_);
    } catch (const std::system_error& error) {
        keepOff(" cannot be read", error);
        return;
    }
    if (!contents) return;
    if (auto values = parse(*contents)) {
        values_ = onDisk_ = std::move(*values);
        return;
    }
    try {
        log_.line("store", name + " cannot be understood and is kept as " + moveAside(path_).string());
    } catch (const std::system_error& error) {
        keepOff(" cannot be understood and cannot be moved aside", error);
    }
}

int FileStore::integer(const std::string& key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? 0 : entry->second;
}

void FileStore::setInteger(const std::string& key, int value) {
    values_[key] = value;
    if (keepOff_) return;
    try {
        const std::optional<std::string> contents = readWhole(path_);
        const std::optional<Values> disk = contents ? parse(*contents) : Values{};
        if (!disk) {
            log_.line("store", path_.string() + " has been changed into something that cannot be understood, and is " +
                                   "not written over");
            return;
        }
        Values merged = mergedWith(*disk);
        replaceAtomically(path_, format(merged));
        values_ = onDisk_ = std::move(merged);
    } catch (const std::system_error& error) {
        log_.line("store", path_.string() + " cannot be written: " + error.code().message());
    }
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
