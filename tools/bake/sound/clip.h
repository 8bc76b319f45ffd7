#pragma once

#include <cstddef>
#include <random>
#include <vector>

namespace bake {

constexpr int SampleRate = 44100;

/// Mono samples, with full scale at 1.
using Clip = std::vector<float>;

/// Chance that falls the same way with every standard library, which the standard's distributions do not.
class Dice {
public:
    explicit Dice(std::seed_seq seed) : engine_(seed) {}

    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(engine_()) / std::mt19937::max();
    }

private:
    std::mt19937 engine_;
};

std::size_t samplesIn(double seconds);
double gainOf(double decibels);

double peakOf(const Clip& clip);
/// The RMS of the loudest fifth of a second, which is about as long as the ear takes to judge loudness.
double loudnessOf(const Clip& clip);

Clip scaled(Clip clip, double gain);
/// Played faster and higher, or slower and lower, like a tape. Several pitches are passed through at even steps.
Clip transposed(const Clip& clip, const std::vector<double>& semitones);
/// Without the silence at its start, or at its end.
Clip withoutLead(Clip clip);
Clip withoutTail(Clip clip);
/// With a quick fade at each end.
Clip faded(Clip clip);
/// Wound round a loop: what rings on past the end sounds under the start.
Clip wrapped(const Clip& clip, double seconds);

void mixInto(Clip& mix, const Clip& clip, double atSeconds = 0);

}  // namespace bake
