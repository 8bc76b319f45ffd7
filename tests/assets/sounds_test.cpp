/*
 * Decodes the game's sounds through its own mixer and measures whether they are fit to play. A
 * catalogue gives each sound a loudness band, bounds on its length and whether it loops. The test
 * decodes one sound after another, checks length, loudness, peak and then either the seam of a
 * loop or the two ends. Last it compares a fingerprint with those of the sounds before it, so that
 * no two are nearly the same. Samples are floats from -1 to 1, at 44100 a second.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/console_log.h"
#include "platform/mixer_audio.h"
#include "platform/owned.h"

namespace {

constexpr int Rate = 44100;

using Samples = std::vector<float>;
using Span = std::span<const float>;

/// Bounds on the RMS of the loudest 0.2 s, in dB of full scale.
struct Band {
    double quietest;
    double loudest;
};
constexpr Band Music{-15, -12};  // Played at a fifth of full volume.
constexpr Band Voice{-22, -16};
constexpr Band Effect{-29, -17};

// The lengths are in seconds and both bounds are exclusive. A sound that loops is checked at its
// seam, any other at its two ends.
struct Sound {
    std::string name;
    Band band;
    double shortest = 0.05;
    double longest = 3;
    bool loops = false;
};

// A sound added here also changes the count at the end of the test.
std::vector<Sound> catalogue() {
    std::vector<Sound> sounds{
        {"BackgroundHarlune", Music, 30, 90, true}, {"pop_up_open", Effect}, {"button_touch_Wood", Effect}};
    // Numbers run from 1 up to and including count: "alphabet_" with 4 gives alphabet_1 to
    // alphabet_4.
    const auto addNumbered = [&](const std::string& stem, int count, Band band, double longest) {
        for (int number = 1; number <= count; ++number) {
            sounds.push_back({.name = stem + std::to_string(number), .band = band, .longest = longest});
        }
    };
    addNumbered("vac_snd_", 24, Voice, 1.6);
    addNumbered("alphabet_", 4, Voice, 1);
    addNumbered("BabyLaugh_", 4, Voice, 2);
    addNumbered("BabySad_", 5, Voice, 2);
    addNumbered("germs_out_", 6, Effect, 1);

    // clang-format off
    for (const char* name : {
             "BabyCry", "BabyHappy", "cheer", "no", "Noo", "Oho", "ohono", "oo_try_again", "oooooo", "try_again"}) {
        sounds.push_back({name, Voice});
    }
    for (const char* name : {
             "arrow_tap", "band_aid", "beep", "bubble_pop", "button_press", "button_quenmaril_2", "button_tap",
             "button_touch", "coloring_selected", "complete_tool", "cream_squeez", "cutfood_Ruvo", "Darno_zoom_in_sfx",
             "Darno_zoom_out_sfx", "diaper_popup_close_side", "drop", "DT_Cream", "eat_real", "egg_crack", "Entry_SFX",
             "EV_mixure_start", "fesku_dig_up_ice", "fesku_dust_in", "fill_color", "fridgeclose", "fridgeopen",
             "germs_out", "heat_bottle_place_on_head", "HO_Tool_Complete", "HX_Full_Screen", "item_dust", "item_jump",
             "jump_once", "jumping", "magical_sound_5", "magical_stars", "match_sound", "p0_particle_fly1",
             "paint_choose_color", "paper_pick_up", "particle", "pour_seeds", "RQJ-drinking", "spray2", "starTouch",
             "sugar_pouring", "Tap_Button", "tapbutton", "ToiletFlush", "tool_complete", "ToolCome", "ToolsBack",
             "tooth_fall_on_table", "TV_water_throw copy", "water_out", "WaterDrinkSnd", "woosh"}) {
        sounds.push_back({name, Effect});
    }
    const std::map<std::string, double> rubCooldowns{
        {"broom1", 0.84}, {"brush_new", 0.76}, {"butter_apply", 1.15}, {"Darno_soap_rubbing", 0.42},
        {"HS_towel_rub", 0.79}, {"rubbing_soap", 1.68}, {"SC_color_paint", 0.65}, {"spray", 0.34},
        {"teeth_clean", 3.42}, {"towel_rub", 0.5}};
    const std::map<std::string, double> loopLengths{
        {"baby_suck_milk", 2.4}, {"bg_21", 7.68}, {"bottle_shake", 1.2}, {"BV_pipe_water", 2}, {"gurglingsound", 2},
        {"kissingsound", 0.6}, {"Mixture", 2}, {"music_box_shorter", 15}, {"oven_bake", 2}, {"pour_water", 2},
        {"pouring-milk", 2}, {"SaltSound", 1.2}, {"screw", 0.8}, {"shower", 2}, {"spoon_in_cup", 1.6},
        {"syruf_pour", 2}, {"tap_water_sound", 2}, {"TapPour_water", 2}, {"TV_water_throw", 3}};
    // clang-format on

    // To the sample, so that any of the encoder's padding shows.
    constexpr double Slack = 0.5 / Rate;
    // For 0.5 s the bounds are 22049.5 and 22050.5 samples, so exactly 22050 pass.
    for (const auto& [name, time] : rubCooldowns) sounds.push_back({name, Effect, time - Slack, time + Slack});
    for (const auto& [name, time] : loopLengths) sounds.push_back({name, Effect, time - Slack, time + Slack, true});
    return sounds;
}

double energyOf(Span samples) {
    // The sum takes its type from the 0.0. An integer 0 would cut every partial sum down to a
    // whole number.
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

double peakOf(Span samples) {
    // An empty range has no minimum or maximum, so there must be at least one sample.
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

// Slides a window of 8820 samples along in steps of 882 and keeps the highest energy. The samples
// are taken by value because a short sound is padded with silence to fill one window. A steady
// sound of 0.05 s therefore measures about 6 dB lower than the same sound held for 0.2 s. Pure
// silence gives minus infinity, which is below every band.
double loudnessOf(Samples samples) {
    constexpr std::size_t Window = Rate / 5;
    samples.resize(std::max(samples.size(), Window));
    double most = 0;
    for (std::size_t at = 0; at + Window <= samples.size(); at += Window / 10) {
        most = std::max(most, energyOf(Span(samples).subspan(at, Window)));
    }
    return 10 * std::log10(most / Window);
}

/// The peak of the highest treble, where the sounds have little of their own and a click stands out.
double sharpestOf(Span samples) {
    constexpr int Differences = 6;
    Samples treble(samples.begin(), samples.end());
    for (int pass = 0; pass < Differences; ++pass) {
        // Halved differences of neighbours wipe out anything steady and leave an alternating 1,
        // -1, 1 at full size, so six passes keep mainly the highest treble. Working in place is
        // possible because each value is overwritten only after its last use.
        for (std::size_t at = 1; at < treble.size(); ++at) treble[at - 1] = (treble[at] - treble[at - 1]) / 2;
        // The last sample has no neighbour to be subtracted from, so each pass shortens the sound
        // by one.
        treble.pop_back();
    }
    return peakOf(treble);
}

// Joins the last 2205 samples to the first 2205, as they meet when the loop comes round, which
// puts the seam in the middle at index 2205. The loop must have at least that many samples.
void expectSeamless(const Samples& loop) {
    constexpr std::ptrdiff_t Side = Rate / 20;
    Samples joined(loop.end() - Side, loop.end());
    joined.insert(joined.end(), loop.begin(), loop.begin() + Side);
    const Span around(joined);

    constexpr double Inaudible = 0.0001;
    // The sides stop 8 samples short of the seam, so that a click there cannot raise the measure
    // it is held against.
    const double elsewhere = std::max(sharpestOf(around.first(Side - 8)), sharpestOf(around.last(Side - 8)));
    // The small constant lets nearly silent loops pass, where a ratio alone would trip over
    // rounding noise.
    EXPECT_LE(sharpestOf(around.subspan(Side - 8, 16)), 1.2 * elsewhere + Inaudible) << "a click at the seam";

    constexpr std::size_t Gap = Rate / 200;
    const double quieterSide = std::min(energyOf(around.first(Side)), energyOf(around.last(Side))) / Side;
    // The 220 samples around the seam may have no less than a thirtieth of the quieter side's mean
    // energy, about 15 dB down. The constant is squared because energies are squares of
    // amplitudes.
    EXPECT_GE(energyOf(around.subspan(Side - Gap / 2, Gap)) / Gap + Inaudible * Inaudible, quieterSide / 30)
        << "a gap at the seam";
}

/// Of two fingerprints: 1 if the sounds differ only in volume, and near 0 if they are unrelated.
double likeness(Span first, Span second) {
    const std::size_t shared = std::min(first.size(), second.size());
    // Both prints have an energy of 1, so the product is at most 1. The sign is dropped because a
    // wave turned upside down sounds the same.
    return std::abs(std::inner_product(first.begin(), first.begin() + shared, second.begin(), 0.0));
}

/// The first half second, thinned out and scaled to an energy of 1.
Samples fingerprintOf(const Samples& samples) {
    Samples print;
    // Half a second is 22050 samples, and every seventh of them makes a print of 3150 values.
    for (std::size_t at = 0; at < std::min<std::size_t>(samples.size(), Rate / 2); at += 7)
        print.push_back(samples[at]);
    const auto size = static_cast<float>(std::sqrt(energyOf(print)));
    for (float& sample : print) sample /= size;
    return print;
}

/// Decodes with the mixer that the game has opened.
class Sounds : public testing::Test {
protected:
    Sounds() {
        // This has to come before the mixer is opened, as SDL chooses its driver then. The dummy
        // one needs no sound device.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio_.emplace(KELVANTORIA_ASSETS, log_);
    }

    /// Nothing if the file does not decode.
    static Samples decoded(const std::string& name) {
        const std::string path = KELVANTORIA_ASSETS "/" + name + ".mp3";
        const platform::Owned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(path.c_str()));
        if (!chunk) return {};
        Samples samples;
        // SDL_mixer converts a file to the format it was opened with. Reading the buffer as
        // Sint16, and counting Rate samples to a second later, relies on that format being 16
        // bits, one channel and 44100 Hz.
        for (const Sint16 sample : std::span(reinterpret_cast<Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16))) {
            samples.push_back(static_cast<float>(sample) / 32768);
        }
        return samples;
    }

private:
    platform::ConsoleLog log_;
    // Optional so that it can be built in the constructor's body, after the driver is set. As a
    // plain member it would be built before.
    std::optional<platform::MixerAudio> audio_;
};

void expectFit(const Sound& sound, const Samples& samples) {
    const double seconds = static_cast<double>(samples.size()) / Rate;
    EXPECT_GT(seconds, sound.shortest);
    EXPECT_LT(seconds, sound.longest);
    const double loudness = loudnessOf(samples);
    EXPECT_GT(loudness, sound.band.quietest);
    EXPECT_LT(loudness, sound.band.loudest);
    EXPECT_LT(peakOf(samples), 0.95) << "it clips";
    if (sound.loops) {
        expectSeamless(samples);
    } else {
        // A sound that starts or stops far from zero makes the speaker jump, which is heard as a
        // click.
        EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 0.01) << "a click at an end";
    }
}

TEST_F(Sounds, EachIsFitToPlayAndUnlikeTheOthers) {
    std::map<std::string, Samples> heard;
    for (const Sound& sound : catalogue()) {
        SCOPED_TRACE(sound.name);
        const Samples samples = decoded(sound.name);
        if (samples.empty()) {
            // Skipping the rest also keeps the sound out of the map, so the count at the end falls
            // short too.
            ADD_FAILURE() << Mix_GetError();
            continue;
        }
        expectFit(sound, samples);
        const Samples print = fingerprintOf(samples);
        // Only the sounds heard so far are compared, which covers each pair once.
        for (const auto& [name, other] : heard) EXPECT_LT(likeness(print, other), 0.9) << "too like " << name;
        heard[sound.name] = print;
    }
    // The map is keyed by name, so a name that stands in the catalogue twice lowers this count as
    // well.
    EXPECT_EQ(heard.size(), 142U);
}

}  // namespace
