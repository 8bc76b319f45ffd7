#include "platform/file_store.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/owned.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, int>;

/// A line is "VALUE KEY". This one comes last, so that a file which was cut short is noticed.
constexpr std::string_view LastLine = "end";

std::string format(const Values& values) {
    std::string text;
    for (const auto& [key, value] : values) text += std::to_string(value) + ' ' + key + '\n';
    return text.append(LastLine) + '\n';
}

std::optional<Values> parse(std::ifstream file) {
    Values values;
    std::string text;
    for (int value = 0; file >> value && file.get() == ' ' && std::getline(file, text);) values[text] = value;
    file.clear();
    return std::getline(file, text) && text == LastLine ? std::optional(values) : std::nullopt;
}

void writeToDisk(const fs::path& path, const std::string& text) {
    const Owned<std::FILE, std::fclose> file(std::fopen(path.c_str(), "w"));
    if (!file || std::fputs(text.c_str(), file.get()) < 0 || std::fflush(file.get()) != 0 ||
        fsync(fileno(file.get())) != 0) {
        throw std::system_error(errno, std::generic_category());
    }
}

void replaceAtomically(const fs::path& path, const std::string& text) {
    const fs::path draft = path.string() + ".new";
    fs::create_directories(fs::absolute(path).parent_path());
    writeToDisk(draft, text);
    fs::rename(draft, path);
}

fs::path dataFolder() {
    const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
    const fs::path chosen = variable("XDG_DATA_HOME");
    return chosen.is_absolute() ? chosen : variable("HOME") / ".local/share";
}

}  // namespace

FileStore::FileStore(fs::path path, engine::Log& log) : path_(std::move(path)), log_(log) {
    std::error_code ignored;
    if (!fs::exists(path_, ignored)) return;
    if (auto values = parse(std::ifstream(path_))) {
        values_ = std::move(*values);
        return;
    }
    const std::string aside = path_.string() + ".corrupt";
    fs::rename(path_, aside, ignored);
    log_.line("store", path_.string() + " cannot be read and is kept as " + aside);
}

int FileStore::integer(const std::string& key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? 0 : entry->second;
}

void FileStore::setInteger(const std::string& key, int value) {
    values_[key] = value;
    try {
        replaceAtomically(path_, format(values_));
    } catch (const std::system_error& error) {
        log_.line("store", path_.string() + " cannot be written: " + error.code().message());
    }
}

fs::path defaultStorePath() {
    return dataFolder() / "kelvantoria" / "store.txt";
}

}  // namespace platform
