/*
 * Checks in both directions that the asset folder and the names in the code agree. Quoted names
 * with one of four extensions are gathered from the source tree, and image names from the particle
 * descriptions. Each asset file is then held against that set, where "%d" stands for a number. A
 * name without a file fails the test, and so does a file without a name.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

void collect(const fs::path& file, const std::regex& pattern, Names& names) {
    std::ifstream text(file);
    for (std::string line; std::getline(text, line);) {
        // Both patterns need a literal dot, so this skips the slow regex without losing a match.
        if (line.find('.') == std::string::npos) continue;
        for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match) {
            // The code spells this character as a backslash and "x03", while the file's name holds
            // the byte itself.
            names.insert(std::regex_replace((*match)[1].str(), std::regex(R"(\\x03)"), "\x03"));
        }
    }
}

/// The file names in the game's code, some with "%d" in them, and those in the particle descriptions.
Names namedFiles() {
    const std::regex literal(R"re("([^"]+\.(png|mp3|plist|ttf))")re");
    const std::regex particleImage(R"(<string>([^<]+\.png)</string>)");
    Names names;
    for (const auto& entry : fs::recursive_directory_iterator(KELVANTORIA_SOURCES)) {
        if (entry.is_regular_file()) collect(entry.path(), literal, names);
    }
    for (const auto& entry : fs::directory_iterator(KELVANTORIA_ASSETS)) {
        if (entry.path().extension() == ".plist") collect(entry.path(), particleImage, names);
    }
    return names;
}

// "%d" takes one digit or more, and each length is tried in turn. For "a_%d.png" and "a_12.png",
// taking "1" leaves "2.png", which does not fit ".png"; taking "12" leaves ".png", which does.
bool fits(std::string_view name, std::string_view file) {
    const auto number = name.find("%d");
    if (number == std::string_view::npos) return name == file;
    if (!file.starts_with(name.substr(0, number))) return false;
    for (auto end = number; end < file.size() && std::isdigit(file[end]) != 0; ++end) {
        if (fits(name.substr(number + 2), file.substr(end + 1))) return true;
    }
    return false;
}

// That no number of a series is missing shows in the playthroughs.
TEST(AssetNames, AllThatIsNamedIsBakedAndNothingElse) {
    const Names named = namedFiles();
    Names unbaked = named;
    Names unnamed;
    for (const auto& entry : fs::recursive_directory_iterator(KELVANTORIA_ASSETS)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().filename();
        const auto namesIt = [&](const std::string& name) { return fits(name, file); };
        // One file is enough to strike a whole series off.
        std::erase_if(unbaked, namesIt);
        if (std::ranges::none_of(named, namesIt)) unnamed.insert(file);
    }
    EXPECT_THAT(unbaked, testing::IsEmpty());
    EXPECT_THAT(unnamed, testing::IsEmpty());
}

}  // namespace
