/*
 * Measures, trims, bends and mixes clips of samples. Functions that take a clip by value alter
 * their own copy and return it, so they can be chained; mixInto alone changes its caller's clip.
 * Both trims judge silence relative to the clip's peak, which makes them independent of its
 * overall volume.
 */
#include "bake/sound/clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

constexpr double LoudnessSeconds = 0.2;
constexpr double SilentLead = -32;  // dB below the peak
constexpr double SilentTail = -48;
constexpr double SoftOnsetSeconds = 0.07;  // The "f" of "fantastic" is too quiet to be told from silence.
constexpr double FadeInSeconds = 0.002;
constexpr double FadeOutSeconds = 0.02;

auto louderThan(double decibels, const Clip& clip) {
    // The floor is computed once, and the comparison is strict, so in a silent clip no sample
    // counts as louder.
    return [floor = peakOf(clip) * gainOf(decibels)](float sample) { return std::abs(sample) > floor; };
}

/// The value on straight lines through evenly spaced points, for a progress from 0 up to 1.
double along(const std::vector<double>& points, double progress) {
    // `points` must not be empty. For {0, 12, 0} and progress 0.25, `at` is 0.5 and the result 6.
    const double at = progress * static_cast<double>(points.size() - 1);
    const auto before = static_cast<std::size_t>(at);
    return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], at - std::floor(at));
}

void fadeFrom(auto first, std::size_t count) {
    for (std::size_t index = 0; index < count; ++index) {
        *first++ *= static_cast<float>(index) / static_cast<float>(count);
    }
}

}  // namespace

std::size_t samplesIn(double seconds) {
    if (seconds < 0) throw std::runtime_error("a time is negative");
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

double peakOf(const Clip& clip) {
    float peak = 0;
    for (const float sample : clip) peak = std::max(peak, std::abs(sample));
    return peak;
}

double loudnessOf(const Clip& clip) {
    const std::size_t window = samplesIn(LoudnessSeconds);
    double energy = 0;
    double most = 0;
    for (std::size_t index = 0; index < clip.size(); ++index) {
        // `energy` is a running sum over the last 0.2 s. A shorter clip is still divided by the
        // full window, so a brief click rates quieter than a long tone of the same height.
        energy += clip[index] * clip[index];
        if (index >= window) energy -= clip[index - window] * clip[index - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

Clip scaled(Clip clip, double gain) {
    for (float& sample : clip) sample *= static_cast<float>(gain);
    return clip;
}

Clip transposed(const Clip& clip, const std::vector<double>& semitones) {
    const auto end = static_cast<double>(clip.size());
    Clip result;
    // Twelve semitones give a step of 2: an octave up in half the time. The condition keeps the
    // second sample read below in range.
    for (double at = 0; at + 1 < end; at += std::exp2(along(semitones, at / end) / 12)) {
        const auto before = static_cast<std::size_t>(at);
        result.push_back(std::lerp(clip[before], clip[before + 1], static_cast<float>(at - std::floor(at))));
    }
    return result;
}

Clip withoutLead(Clip clip) {
    // After 0.5 s of quiet, 0.43 s goes and 0.07 s stays. A silent clip keeps at most its last
    // 0.07 s.
    const auto lead = std::ranges::find_if(clip, louderThan(SilentLead, clip)) - clip.begin();
    const auto kept = std::min(lead, static_cast<std::ptrdiff_t>(samplesIn(SoftOnsetSeconds)));
    clip.erase(clip.begin(), clip.begin() + (lead - kept));
    return clip;
}

Clip withoutTail(Clip clip) {
    // base() points just past the last loud sample; a silent clip becomes empty.
    clip.erase(std::find_if(clip.rbegin(), clip.rend(), louderThan(SilentTail, clip)).base(), clip.end());
    return clip;
}

Clip faded(Clip clip) {
    fadeFrom(clip.begin(), std::min(clip.size(), samplesIn(FadeInSeconds)));
    fadeFrom(clip.rbegin(), std::min(clip.size(), samplesIn(FadeOutSeconds)));
    return clip;
}

Clip wrapped(const Clip& clip, double seconds) {
    Clip loop(samplesIn(seconds));
    // A 2.5 s clip in a 2 s loop lays its last 0.5 s over the start. `seconds` must give at least
    // one sample unless the clip is empty.
    for (std::size_t index = 0; index < clip.size(); ++index) loop[index % loop.size()] += clip[index];
    return loop;
}

void mixInto(Clip& mix, const Clip& clip, double atSeconds) {
    const std::size_t start = samplesIn(atSeconds);
    // Resizing fills a gap with silence and never shortens the mix.
    mix.resize(std::max(mix.size(), start + clip.size()));
    for (std::size_t index = 0; index < clip.size(); ++index) mix[start + index] += clip[index];
}

}  // namespace bake
