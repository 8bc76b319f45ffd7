/*
 * Checks the mixer by what comes out of it: SDL writes its output to a file, and the tests read
 * samples back from there. Most sounds are constant levels, so the level heard tells by simple
 * addition which of them are playing and how loud. Each reading first skips what may have been
 * mixed before the last order, so a test can give orders and measure in turn. The environment has
 * to be set before the mixer is made, since SDL reads it when the device is opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

#include "platform/mixer_audio.h"
#include "support/kept_log.h"
#include "support/scratch_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Playback = engine::Audio::Playback;
using Samples = std::vector<std::int16_t>;

// Appends the raw bytes of each number in the machine's own order, so the type of an argument
// decides its width: an int gives four bytes, an int16_t two.
template <class... Numbers>
std::string bytesOf(Numbers... numbers) {
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

/// Listens through SDL's driver that plays into a file. The sounds are steady levels, so a mix is their sum.
class Sound : public testing::Test {
protected:
    Sound() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), 1);
        // The driver pauses 2 ms after each buffer instead of for as long as the buffer would
        // play, which keeps the tests short.
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        audio.emplace(folder.path(), log);
        writeLevel("10.wav", 10);
        writeLevel("200.wav", 200);
        writeLevel("4000.wav", 4000);
    }

    void writeLevel(const std::string& name, std::int16_t level, int samples = 1500) const {
        constexpr std::int16_t Pcm = 1, Mono = 1, SampleBytes = 2, SampleBits = 16;
        constexpr int Rate = 44100;
        const int Bytes = samples * SampleBytes;
        // The RIFF size counts all that follows it: 36 bytes of headers plus the samples, so 3036
        // for the usual 1500 samples of two bytes. Sizes and rates must be int and the other
        // fields int16_t, or the header shifts.
        std::string wav = "RIFF" + bytesOf(36 + Bytes) + "WAVEfmt " +
                          bytesOf(16, Pcm, Mono, Rate, Rate * SampleBytes, SampleBytes, SampleBits) + "data" +
                          bytesOf(Bytes);
        for (int written = 0; written < Bytes; written += SampleBytes) wav += bytesOf(level);
        folder.write(name, wav);
    }

    /// So many samples, from a moment when all that was ordered so far has taken effect.
    [[nodiscard]] Samples listen(std::size_t count) const {
        constexpr std::size_t BytesUnderWay = 16384;
        // Rounds the size down to a whole sample and then skips what may still be under way: a
        // file of 1001 bytes is read from 1000 + 16384 = 17384.
        const std::size_t from = std::filesystem::file_size(folder / "heard") / 2 * 2 + BytesUnderWay;
        while (std::filesystem::file_size(folder / "heard") < from + 2 * count) std::this_thread::sleep_for(2ms);
        Samples samples(count);
        std::memcpy(samples.data(), folder.read("heard").data() + from, 2 * count);
        return samples;
    }
    /// The level that is heard over several rounds of a loop, or -1 if it is not steady.
    [[nodiscard]] int level() const {
        // At 1500 samples a round, 5000 samples span at least three joins of a loop, so a gap at a
        // join shows as a second level. Given a temporary, minmax returns copies, so the two
        // values outlive the vector.
        const auto [lowest, highest] = std::ranges::minmax(listen(5000));
        return lowest == highest ? lowest : -1;
    }

    ScratchFolder folder;
    KeptLog log;
    // Optional, so that it can be made after the environment is set and made again with another
    // driver. As the last member it goes first, while the folder and log it was given still exist.
    std::optional<MixerAudio> audio;
};

TEST_F(Sound, LoopsHaveNoGapAndAreNeverCutToMakeRoom) {
    audio->preloadEffect("200.wav");
    const auto first = audio->playEffect("200.wav", Playback::Looped);
    for (int count = 0; count < 70; ++count) audio->playEffect("10.wav", Playback::Looped);
    audio->playMusic("4000.wav");
    // 200 + 70 * 10 + 4000: all 71 loops and the music sound together.
    EXPECT_EQ(level(), 4900);
    audio->stopEffect(first);
    EXPECT_EQ(level(), 4700);
    audio->stopAllEffects();
    EXPECT_EQ(level(), 4000);
}

TEST_F(Sound, Mp3LoopsWithoutASeamAsAnEffectAndAsMusic) {
    const std::string encode =
        "cd '" + folder.path().string() +
        "' && sox -r 44100 -n -b 16 hum.wav synth 0.5 sine 200 vol 0.25 && lame -S hum.wav hum.mp3";
    ASSERT_EQ(std::system(encode.c_str()), 0);
    const auto expectEvenHum = [&] {
        const Samples heard = listen(50000);
        // At 44100 samples a second a 200 Hz wave takes 220.5 samples, so two waves are the
        // shortest whole number after which the hum repeats. The half second holds exactly 100
        // waves, so a seamless loop keeps this rhythm across the join.
        constexpr std::size_t TwoWaves = 441;
        int worst = 0;
        for (std::size_t at = TwoWaves; at < heard.size(); ++at) {
            worst = std::max(worst, std::abs(heard[at] - heard[at - TwoWaves]));
        }
        // Silence would also be even, so the hum must come near its peak, a quarter of 32767.
        EXPECT_GT(std::ranges::max(heard), 7000);
        EXPECT_LT(worst, 800);
    };
    audio->playEffect("hum.mp3", Playback::Looped);
    expectEvenHum();
    audio->stopAllEffects();
    audio->playMusic("hum.mp3");
    expectEvenHum();
}

TEST_F(Sound, StoppingAFinishedSoundStopsNoOther) {
    const auto finished = audio->playEffect("10.wav", Playback::Once);
    // The reading takes far more than the 1500 samples of the sound, so it has ended by now.
    EXPECT_EQ(level(), 0);
    audio->playEffect("200.wav", Playback::Looped);
    audio->stopEffect(finished);
    audio->stopEffect(engine::SoundId::None);
    EXPECT_EQ(level(), 200);
}

TEST_F(Sound, CopiesStartedAtOneInstantAreHeardAsOne) {
    // Twenty seconds are 882000 samples, so no copy runs out during the readings.
    writeLevel("long.wav", 200, 20 * 44100);
    audio->preloadEffect("long.wav");
    std::array<engine::SoundId, 12> copies{};
    for (auto& copy : copies) copy = audio->playEffect("long.wav", Playback::Once);
    // Twelve separate copies would add up to 2400.
    EXPECT_EQ(level(), 200);
    std::this_thread::sleep_for(20ms);
    const auto later = audio->playEffect("long.wav", Playback::Once);
    EXPECT_EQ(level(), 400);
    // Stopping one of the twelve silences the sound they share, and only the later copy is left.
    audio->stopEffect(copies.back());
    EXPECT_EQ(level(), 200);
    audio->stopEffect(later);
    EXPECT_EQ(level(), 0);
}

TEST_F(Sound, VolumesAreSeparateAndStopAtOne) {
    audio->setEffectsVolume(1.5);
    audio->setMusicVolume(0.25);
    audio->playMusic("4000.wav");
    audio->playEffect("200.wav", Playback::Looped);
    // The 1.5 counts as 1: 4000 * 0.25 + 200 * 1.
    EXPECT_EQ(level(), 1200);
    audio->setEffectsVolume(0.5);
    for (int count = 0; count < 20; ++count) audio->playEffect("200.wav", Playback::Looped);
    // 21 loops * 200 * 0.5 + 4000 * 0.25 = 2100 + 1000, so the change also reaches the loop that
    // was already playing.
    EXPECT_EQ(level(), 3100);
}

TEST_F(Sound, PauseHoldsWhatIsPlayingButNotWhatStartsLater) {
    audio->playMusic("4000.wav");
    audio->playEffect("200.wav", Playback::Looped);
    audio->pauseAll();
    audio->playEffect("10.wav", Playback::Looped);
    EXPECT_FALSE(audio->musicIsPlaying());
    EXPECT_EQ(level(), 10);
    audio->resumeAll();
    EXPECT_TRUE(audio->musicIsPlaying());
    EXPECT_EQ(level(), 4210);
    audio->pauseAll();
    audio->playMusic("10.wav");
    // New music starts in spite of the pause, while the two loops stay held.
    EXPECT_EQ(level(), 10);
}

TEST_F(Sound, UnusableFileIsOneLogLineAndSilence) {
    folder.write("broken.mp3", "not a sound");
    audio->preloadEffect("broken.mp3");
    for (int time = 0; time < 2; ++time) {
        audio->playEffect("broken.mp3", Playback::Looped);
        audio->playMusic("missing.mp3");
    }
    EXPECT_EQ(level(), 0);
    ASSERT_EQ(log.lines.size(), 2U);
    EXPECT_TRUE(log.lines[0].starts_with("broken.mp3: "));
    EXPECT_TRUE(log.lines[1].starts_with("missing.mp3: "));
}

TEST_F(Sound, WithNoDeviceTheGameGoesOnSilently) {
    audio.reset();
    // SDL has no driver of this name, so opening the device fails, which is the one line in the
    // log.
    setenv("SDL_AUDIODRIVER", "none", 1);
    audio.emplace(folder.path(), log);
    audio->preloadEffect("10.wav");
    audio->stopEffect(audio->playEffect("10.wav", Playback::Looped));
    audio->playMusic("200.wav");
    audio->pauseAll();
    audio->resumeAll();
    EXPECT_TRUE(audio->musicIsPlaying());
    EXPECT_EQ(log.lines.size(), 1U);
}

}  // namespace
}  // namespace platform
