/*
 * Synthesizes a voice sample by sample from a list of mouths and times. babbled blends one mouth
 * into the next and feeds each blend to a Throat, which makes a buzz at the pitch, adds breath
 * noise and sends both through three resonators tuned to the formants. One Throat serves the whole
 * clip because its phase and filter memory must carry across glides; a fresh one per glide could
 * click.
 */
#include "bake/sound/babble.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace bake {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double HighestHarmonic = 6000;  // Hz
constexpr double VibratoHertz = 6.5;

// The table leaves `pitch` at 0; mouthOf fills it in.
struct Mouth {
    std::array<double, 3> formants;  ///< In Hz.
    double voice;
    double breath;
    double pitch;
};

/// A short throat puts every formant about half as high again as a grown-up's.
const std::map<std::string, Mouth> Mouths{
    {"a", {{1080, 1750, 3900}, 1, 0.12}},  {"e", {{740, 2550, 3900}, 1, 0.1}},    {"i", {{450, 3100, 4100}, 0.8, 0.06}},
    {"o", {{680, 1150, 3700}, 0.9, 0.08}}, {"u", {{470, 1050, 3500}, 0.6, 0.06}}, {"m", {{330, 1400, 3200}, 0.5, 0.01}},
    {"h", {{900, 2100, 3900}, 0.03, 0.5}}, {"-", {{700, 1800, 3800}, 0, 0}},
};

Mouth mouthOf(const std::string& word) {
    const auto colon = word.find(':');
    const auto known = Mouths.find(word.substr(0, colon));
    if (colon == std::string::npos || known == Mouths.end()) throw std::runtime_error(word + " is not MOUTH:HERTZ");
    Mouth mouth = known->second;
    mouth.pitch = number(word.substr(colon + 1));
    // This also bounds the loop over harmonics in Throat: at 50 Hz it makes 119 of them, at 0 it
    // would never end.
    if (mouth.pitch < 50) throw std::runtime_error(word + " is too low for a voice");
    return mouth;
}

Mouth between(Mouth from, const Mouth& to, double progress) {
    // The eased curve is level at both ends, so glides join without a kink: 0.25 becomes 0.0625 *
    // 2.5 = 0.156.
    const double eased = progress * progress * (3 - 2 * progress);
    for (std::size_t index = 0; index < from.formants.size(); ++index) {
        from.formants[index] = std::lerp(from.formants[index], to.formants[index], eased);
    }
    return {from.formants, std::lerp(from.voice, to.voice, eased), std::lerp(from.breath, to.breath, eased),
            std::lerp(from.pitch, to.pitch, eased)};
}

class Resonator {
public:
    double pass(double input, double hertz) {
        const double bandwidth = 140 + hertz / 12;
        const double radius = std::exp(-Turn / 2 * bandwidth / SampleRate);
        const double a = 2 * radius * std::cos(Turn * hertz / SampleRate);
        const double b = -radius * radius;
        // The factor 1 - a - b lets a constant input settle at its own level; a radius below 1
        // makes the ringing die away.
        const double output = (1 - a - b) * input + a * last_ + b * beforeLast_;
        beforeLast_ = last_;
        return last_ = output;
    }

private:
    double last_ = 0;
    double beforeLast_ = 0;
};

class Throat {
public:
    float next(const Mouth& mouth, Dice& dice) {
        // A steady pitch sounds like a machine.
        time_ += 1.0 / SampleRate;
        waver_ = 0.999 * waver_ + dice.between(-0.001, 0.001);
        // The phase is summed step by step; computed as pitch times time, it would jump whenever
        // the pitch changes.
        phase_ += Turn * mouth.pitch * (1 + waver_ + 0.012 * std::sin(Turn * VibratoHertz * time_)) / SampleRate;

        double buzz = 0;
        for (int harmonic = 1; harmonic * mouth.pitch < HighestHarmonic; ++harmonic) {
            // The taper reaches 0 at the limit, so a harmonic that a rising pitch pushes past it
            // fades out instead of snapping off.
            const double taper = 1 - harmonic * mouth.pitch / HighestHarmonic;
            buzz += taper * std::sin(harmonic * phase_) / harmonic;
        }
        double sample = mouth.voice * (1 + 5 * waver_) * buzz + mouth.breath * dice.between(-1, 1);
        for (std::size_t index = 0; index < tract_.size(); ++index) {
            sample = tract_[index].pass(sample, mouth.formants[index]);
        }
        return static_cast<float>(sample);
    }

private:
    double time_ = 0;
    double phase_ = 0;
    double waver_ = 0;
    std::array<Resonator, 3> tract_;
};

}  // namespace

Clip babbled(const Words& words, Dice& dice) {
    if (words.size() < 4 || words.size() % 2 != 0) throw std::runtime_error("babble takes mouths with seconds between");
    Throat throat;
    Clip clip;
    // Word 0 is the recipe's name, times stand at even places and mouths at odd ones, so one
    // glide's last mouth is the next one's first.
    for (std::size_t glide = 2; glide < words.size(); glide += 2) {
        const Mouth from = mouthOf(words[glide - 1]);
        const Mouth to = mouthOf(words[glide + 1]);
        const std::size_t samples = samplesIn(number(words[glide]));
        for (std::size_t index = 0; index < samples; ++index) {
            const double progress = static_cast<double>(index) / static_cast<double>(samples);
            clip.push_back(throat.next(between(from, to, progress), dice));
        }
    }
    return clip;
}

}  // namespace bake
