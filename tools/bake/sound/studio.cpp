#include "bake/sound/studio.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "bake/sound/process.h"

namespace bake {
namespace {

constexpr double Headroom = 0.125;  // sox clips between one effect and the next.
constexpr int Mp3Frame = 1152;      // samples

const std::string Rate = std::to_string(SampleRate);

Words operator+(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string_view bytesOf(const Clip& clip) {
    return {reinterpret_cast<const char*>(clip.data()), clip.size() * sizeof(float)};
}

Words raw(const MemoryFile& file, const char* channels = "1") {
    return {"-t", "f32", "-r", Rate, "-c", channels, file.path()};
}

Clip sox(const Words& input, const Words& effects = {}) {
    const MemoryFile output;
    run(Words{"sox", "-R", "-V1"} + input + raw(output) + effects);  // -R: the same noise every time.
    const std::string bytes = output.contents();
    if (bytes.empty()) throw std::runtime_error("sox made no sound");
    Clip clip(bytes.size() / sizeof(float));
    std::memcpy(clip.data(), bytes.data(), clip.size() * sizeof(float));
    return clip;
}

std::string soundFont(const std::string& name) {
    const fs::path font = fs::path("/usr/share/sounds") / name;
    if (!fs::exists(font)) throw std::runtime_error("the sound font " + font.string() + " is not installed");
    return font;
}

std::uint16_t crc16(std::string_view bytes) {
    std::uint16_t crc = 0;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xA001 : 0);
    }
    return crc;
}

/// LAME's tag tells the decoder how many samples to drop at each end, in two fields of 12 bits. Raises both.
void dropAtBothEnds(std::string& mp3, std::uint32_t samples) {
    const std::size_t tag = mp3.find("LAME");
    if (tag == std::string::npos) throw std::runtime_error("lame wrote no tag");
    const std::size_t fields = tag + 21;
    const std::size_t checksum = tag + 34;
    const auto store = [&](std::size_t at, int bytes, std::uint32_t value) {
        for (int index = bytes - 1; index >= 0; --index, value >>= 8) mp3.at(at + index) = static_cast<char>(value);
    };
    std::uint32_t both = 0;
    for (const unsigned char byte : mp3.substr(fields, 3)) both = both << 8 | byte;
    store(fields, 3, both + (samples << 12 | samples));
    store(checksum, 2, crc16(mp3.substr(0, checksum)));
}

std::string encoded(const Clip& clip, const std::string& quality) {
    const MemoryFile samples(bytesOf(clip));
    const MemoryFile wave;
    const MemoryFile mp3;
    run(Words{"sox", "-D"} + raw(samples) + Words{"-t", "wav", "-b", "16", wave.path()});
    run({"lame", "--quiet", "--noreplaygain", quality, wave.path(), mp3.path()});
    return mp3.contents();
}

}  // namespace

Clip withEffects(const Clip& clip, const Words& soxEffects) {
    const MemoryFile input(bytesOf(scaled(clip, Headroom / peakOf(clip))));
    return sox(raw(input), soxEffects);
}

Clip synthesised(const Words& soxSynth) {
    return sox({"-r", Rate, "-n"}, soxSynth);
}

Clip spoken(const std::string& text, double hertz, double stretch) {
    const auto setting = [](const std::string& name, double value) {
        return Words{"--setf", name + '=' + std::to_string(value)};
    };
    const MemoryFile wave;
    // A pitch that swings widely is how one talks to a small child.
    run(Words{"flite", "-voice", "slt"} + setting("int_f0_target_mean", hertz) +
        setting("int_f0_target_stddev", hertz / 5) + setting("duration_stretch", stretch) +
        Words{"-t", text, "-o", wave.path()});
    return sox({"-v", "0.5", "-t", "wav", wave.path()});
}

Clip performed(const std::string& abc) {
    const MemoryFile score(abc);
    const MemoryFile midi;
    const std::string remarks = run({"abc2midi", score.path(), "-o", midi.path()});
    if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
        throw std::runtime_error("abc2midi: " + remarks);
    }
    const MemoryFile stereo;
    run(Words{"fluidsynth", "-niq", "-f", "/dev/null", "-R0", "-C0", "-o", "synth.dynamic-sample-loading=1"} +
        Words{"-r", Rate, "-T", "raw", "-O", "float", "-F", stereo.path()} +
        Words{soundFont("sf3/FluidR3Mono_GM.sf3"), soundFont("sf2/FluidR3_GS.sf2"), midi.path()});
    return sox(raw(stereo, "2"));
}

std::string mp3Of(const Clip& clip) {
    return encoded(clip, "-V2");
}

std::string loopingMp3Of(const Clip& loop) {
    // An encoder smears the silence beyond a clip's ends into it, which clicks at the seam. So it is given a frame of
    // the loop's other end on each side, and the decoder is told to drop those with the padding.
    Clip extended(loop.end() - Mp3Frame, loop.end());
    extended.insert(extended.end(), loop.begin(), loop.end());
    extended.insert(extended.end(), loop.begin(), loop.begin() + Mp3Frame);
    std::string mp3 = encoded(extended, "-b256");  // Coarser, and the two ends are rounded differently enough to tick.
    dropAtBothEnds(mp3, Mp3Frame);
    return mp3;
}

}  // namespace bake
