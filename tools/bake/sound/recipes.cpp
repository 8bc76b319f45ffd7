/*
 * Reads recipes from text into sounds that are ready to bake. Files are cut into blocks, and the
 * parts of all files are gathered by name before the first sound is read, so a sound can use a
 * part from any of them. Each sound then takes its lines in order: settings are filled in, the
 * result is added to the sound's text, and it becomes a property or a layer. A layer that names a
 * part reads that part's lines the same way, one level deeper.
 */
#include "bake/sound/recipes.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

// A sound's own lines are at depth 0, so parts can nest 16 deep. Without a limit, a part that
// names itself would recurse without end.
constexpr int DeepestPart = 16;

struct Line {
    std::string place;
    Words words;
};

/// A `sound` or a `part`, with the indented lines under it.
struct Block {
    fs::path source;
    Line heading;
    std::vector<Line> lines;
};

using Parts = std::map<std::string, Block>;
using Settings = std::map<std::string, std::string>;

[[noreturn]] void fail(const Line& line, const std::string& fault) {
    throw std::runtime_error(line.place + ": " + fault);
}

// Splits at white space, but "a b" in quotes is one word. A # begins a comment only as a word of
// its own: `a #b # c` gives a and #b.
Words wordsOf(const std::string& text) {
    std::istringstream stream(text);
    Words words;
    for (std::string word; stream >> std::quoted(word) && word != "#";) words.push_back(word);
    return words;
}

std::vector<Block> blocksOf(const fs::path& source) {
    std::istringstream file(readFile(source));
    std::vector<Block> blocks;
    std::string text;
    for (int row = 1; std::getline(file, text); ++row) {
        const Line line{source.string() + ':' + std::to_string(row), wordsOf(text)};
        if (line.words.empty()) continue;
        if (text.starts_with(' ') && !blocks.empty()) {
            blocks.back().lines.push_back(line);
        } else if ((line.words[0] == "sound" && line.words.size() == 2) ||
                   (line.words[0] == "part" && line.words.size() >= 2)) {
            blocks.push_back({source, line});
        } else {
            fail(line, "expected `sound FILE` or `part NAME SETTING...`");
        }
    }
    return blocks;
}

Line filledIn(Line line, const Settings& settings) {
    for (std::string& word : line.words) {
        // The search goes on from where the value was put in. That ends, as values come from a
        // calling line that is itself filled in and so holds no $. With pitch set to 3, `$pitch:2`
        // becomes `3:2`.
        for (auto at = word.find('$'); at != std::string::npos; at = word.find('$', at)) {
            const auto end = std::min(word.find_first_not_of("abcdefghijklmnopqrstuvwxyz", at + 1), word.size());
            const auto setting = settings.find(word.substr(at + 1, end - at - 1));
            if (setting == settings.end()) fail(line, "no setting is called " + word.substr(at, end - at));
            word.replace(at, end - at, setting->second);
        }
    }
    return line;
}

/// The number in a step such as `level -6`.
double valueOf(const Words& words, const Line& line) {
    if (words.size() != 2) fail(line, words[0] + " takes one number");
    try {
        return number(words[1]);
    } catch (const std::runtime_error& error) {
        fail(line, error.what());
    }
}

// A line that starts with | gets an empty source. The level is kept apart from the steps, so its
// place among them does not matter, and the last one counts.
Layer layerOf(const Line& line) {
    Layer layer;
    auto bar = std::ranges::find(line.words, "|");
    layer.source.assign(line.words.begin(), bar);
    while (bar != line.words.end()) {
        const auto first = bar + 1;
        bar = std::find(first, line.words.end(), "|");
        if (first == bar) fail(line, "a step is missing after |");
        if (*first == "level") {
            layer.level = valueOf({first, bar}, line);
        } else {
            layer.steps.emplace_back(first, bar);
        }
    }
    return layer;
}

class SoundReader {
public:
    SoundReader(const Block& block, const Parts& parts) : parts_(parts), sound_{block.heading.words[1], block.source} {
        sound_.layers = layersOf(block, {}, 0);
    }

    [[nodiscard]] const Sound& sound() const { return sound_; }

private:
    std::vector<Layer> layersOf(const Block& block, const Settings& settings, int depth) {
        if (depth > DeepestPart) fail(block.heading, "the part uses itself");
        std::vector<Layer> layers;
        for (const Line& written : block.lines) {
            const Line line = filledIn(written, settings);
            note(line, depth);
            if (readProperty(line)) continue;
            layers.push_back(layerOf(line));
            resolve(layers.back(), line, depth);
        }
        // Holds for parts too, so a layer's part is empty only if its source names none.
        if (layers.empty()) fail(block.heading, "there is nothing to hear");
        return layers;
    }

    // Lines go in as filled in, so the text changes with the parts and settings that the sound
    // uses. The depth tells a part's lines from its caller's.
    void note(const Line& line, int depth) {
        sound_.text += std::to_string(depth);
        for (const std::string& word : line.words) sound_.text += '\t' + word;
        sound_.text += '\n';
    }

    // A property inside a part sets that of the whole sound, and the last one read wins.
    bool readProperty(const Line& line) {
        const std::string& name = line.words[0];
        if (name == "loudness") {
            sound_.loudness = valueOf(line.words, line);
        } else if (name == "length" || name == "loop") {
            sound_.length = valueOf(line.words, line);
            sound_.loops = name == "loop";
            if (*sound_.length < 0.1) fail(line, "a sound lasts at least 0.1 s");
        } else {
            return false;
        }
        return true;
    }

    /// Brings in the part or the tune that the layer names.
    void resolve(Layer& layer, const Line& line, int depth) {
        Words& call = layer.source;
        if (call.empty()) return;
        if (const auto part = parts_.find(call[0]); part != parts_.end()) {
            const Words& heading = part->second.heading.words;
            if (call.size() + 1 != heading.size())
                fail(line, "the settings do not match " + part->second.heading.place);
            Settings settings;
            // The heading has the word `part` in front, hence the shift: for `part NAME low high`
            // and the call `NAME 2 5`, low is 2 and high is 5.
            for (std::size_t index = 1; index < call.size(); ++index) settings[heading[index + 1]] = call[index];
            layer.part = layersOf(part->second, settings, depth + 1);
        } else if (call[0] == "tune" && call.size() == 2) {
            // Looked up beside the sound's file, even if the line stands in a part from another
            // folder.
            const fs::path tune = sound_.source.parent_path() / call[1];
            if (!fs::exists(tune)) fail(line, "there is no " + tune.string());
            call[1] = readFile(tune);
            sound_.text += call[1];
        }
    }

    const Parts& parts_;
    Sound sound_;
};

}  // namespace

std::vector<Sound> readSounds(const fs::path& folder) {
    Parts parts;
    std::vector<Block> blocks;
    for (const auto& source : filesBelow(folder, ".sounds")) {
        for (const Block& block : blocksOf(source)) {
            if (block.heading.words[0] == "sound") {
                blocks.push_back(block);
            } else if (const auto [other, added] = parts.emplace(block.heading.words[1], block); !added) {
                fail(block.heading, "the name is taken by " + other->second.heading.place);
            }
        }
    }
    std::vector<Sound> sounds;
    sounds.reserve(blocks.size());
    for (const Block& block : blocks) sounds.push_back(SoundReader(block, parts).sound());
    return sounds;
}

double number(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    // Reading stops at the first character that does not fit, so `3x` fails. An empty word would
    // stop at its own end and pass, so it is caught first.
    if (word.empty() || std::from_chars(word.data(), end, value).ptr != end) {
        throw std::runtime_error('"' + word + "\" is not a number");
    }
    return value;
}

}  // namespace bake
