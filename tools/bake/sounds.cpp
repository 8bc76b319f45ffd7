#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "bake/sound/babble.h"
#include "bake/sound/studio.h"
#include "bake/sources.h"

namespace bake {
namespace {

/// Raise this with any change to the baker that alters what a recipe sounds like, so that every sound is baked anew.
constexpr int Revision = 1;
constexpr double HighestPeak = 0.7;    // Leaves room for the encoder's overshoot and for sounds played together.
constexpr double QuietestPeak = 0.09;  // About -21 dB: a sound whose peak is lower is lost under the music.

void expectArguments(const Words& words, std::size_t count) {
    if (words.size() != count + 1) throw std::runtime_error(words[0] + " takes " + std::to_string(count) + " values");
}

/// A phrase in C major for one instrument, given as PROGRAM or BANK:PROGRAM. A plain note lasts 0.1 s.
std::string phraseAbc(const std::string& instrument, const std::string& notes) {
    const auto colon = instrument.find(':');
    const std::string bank = colon == std::string::npos ? "0" : instrument.substr(0, colon);
    const std::string program = colon == std::string::npos ? instrument : instrument.substr(colon + 1);
    return "X:1\nT:Phrase\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI nobeataccents\n%%MIDI chordattack 0\n"
           "%%MIDI control 0 " +
           bank + "\n%%MIDI program " + program + '\n' + notes + '\n';
}

/// `at 0 0.3:2` sounds the clip at once, and again after 0.3 s two semitones higher.
Clip placed(const Clip& clip, const Words& step) {
    Clip result;
    for (std::size_t index = 1; index < step.size(); ++index) {
        const auto colon = step[index].find(':');
        const double semitones = colon == std::string::npos ? 0 : number(step[index].substr(colon + 1));
        mixInto(result, transposed(clip, {semitones}), number(step[index].substr(0, colon)));
    }
    return result;
}

/// `glide 0 3 -2` bends the clip up three semitones by its middle, and down to two below by its end.
Clip bent(const Clip& clip, const Words& step) {
    if (step.size() < 2) throw std::runtime_error("glide takes semitones");
    std::vector<double> semitones(step.size() - 1);
    std::transform(step.begin() + 1, step.end(), semitones.begin(), number);
    return transposed(clip, semitones);
}

/// `scatter COUNT SECONDS SEMITONES` makes water of a bubble, and a pour of a grain.
Clip scattered(const Clip& clip, const Words& step, Dice& dice) {
    expectArguments(step, 3);
    const auto count = static_cast<int>(number(step[1]));
    const double interval = number(step[2]) / count;
    const double spread = number(step[3]);
    Clip result;
    for (int index = 0; index < count; ++index) {
        const Clip copy = transposed(clip, {dice.between(-spread, spread)});
        const double gain = gainOf(dice.between(-14, 0));
        mixInto(result, scaled(copy, gain), interval * dice.between(index, index + 1));
    }
    return result;
}

Clip mixOf(const std::vector<Layer>& layers, Dice& dice);

Clip sourceOf(const Layer& layer, Dice& dice) {
    const Words& words = layer.source;
    if (!layer.part.empty()) return mixOf(layer.part, dice);
    if (words[0] == "synth") return synthesised(words);
    if (words[0] == "babble") return babbled(words, dice);
    if (words[0] == "say") {
        expectArguments(words, 3);
        return withoutTail(withoutLead(spoken(words[3], number(words[1]), number(words[2]))));
    }
    if (words[0] == "notes") {
        expectArguments(words, 2);
        return withoutTail(performed(phraseAbc(words[1], words[2])));
    }
    if (words[0] == "tune") {
        expectArguments(words, 1);
        return performed(words[1]);
    }
    throw std::runtime_error("no source or part is called " + words[0]);
}

Clip audible(Clip clip, const Words& after) {
    if (peakOf(clip) == 0) throw std::runtime_error("there is only silence after " + after[0]);
    return clip;
}

Clip after(const Clip& clip, const Words& step, Dice& dice) {
    if (step[0] == "at") return placed(clip, step);
    if (step[0] == "glide") return bent(clip, step);
    if (step[0] == "scatter") return scattered(clip, step, dice);
    return withEffects(clip, step);
}

Clip mixOf(const std::vector<Layer>& layers, Dice& dice) {
    Clip mix;
    for (const Layer& layer : layers) {
        Clip clip = layer.source.empty() ? audible(std::exchange(mix, {}), {"|"})
                                         : audible(sourceOf(layer, dice), layer.source);
        for (const Words& step : layer.steps) clip = audible(after(clip, step, dice), step);
        mixInto(mix, scaled(clip, gainOf(layer.level) / loudnessOf(clip)));
    }
    return mix;
}

Clip mastered(const Sound& sound) {
    Dice dice({sound.file.begin(), sound.file.end()});
    // Rumble is wasted on a tablet's speaker, and the top of the treble is harsh to young ears.
    Clip clip = withEffects(mixOf(sound.layers, dice), {"pad", "0", "0.05", "highpass", "70", "lowpass", "9000"});
    if (sound.loops) {
        clip = wrapped(clip, *sound.length);
    } else {
        clip = withoutTail(clip);
        if (sound.length) clip.resize(samplesIn(*sound.length));
        clip = faded(clip);
    }
    clip = scaled(clip, std::min(gainOf(sound.loudness) / loudnessOf(clip), HighestPeak / peakOf(clip)));
    if (peakOf(clip) < QuietestPeak) throw std::runtime_error("it is too quiet to be heard under the music");
    return clip;
}

void bakeSound(const Sound& sound, const fs::path& target) {
    const Clip clip = mastered(sound);
    const std::string mp3 = sound.loops ? loopingMp3Of(clip) : mp3Of(clip);
    if (!(std::ofstream(target, std::ios::binary) << mp3 << std::flush)) throw std::runtime_error("cannot be written");
}

}  // namespace

Jobs soundJobs(const fs::path& soundFolder) {
    Jobs jobs;
    for (const Sound& sound : readSounds(soundFolder)) {
        jobs.push_back({sound.file, sound.source, std::to_string(Revision) + '\n' + sound.text,
                        [sound](const fs::path& target) { bakeSound(sound, target); }});
    }
    return jobs;
}

}  // namespace bake
