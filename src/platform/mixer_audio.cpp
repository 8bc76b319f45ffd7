#include "platform/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "platform/loading/complaints.h"
#include "platform/loading/workers.h"
#include "platform/owned.h"

namespace platform {
namespace {

using engine::SoundId;

constexpr int SamplesPerSecond = 44100;
constexpr int Speakers = 1;  // The sounds are mono, and would take twice the memory in stereo.
constexpr int SamplesPerBuffer = 1024;
constexpr std::chrono::seconds PreloadDelay{1};     // Even in the background, decoding holds up the first frame.
constexpr std::uintmax_t LargestPreload = 1 << 20;  // Bytes. A larger file is music, which needs no preloading.
constexpr int Endlessly = -1;
constexpr int AllChannels = -1;
constexpr int AnyChannel = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

template <class T>
T* checked(T* loaded) {
    if (loaded == nullptr) throw std::runtime_error(Mix_GetError());
    return loaded;
}

using Samples = Owned<Mix_Chunk, Mix_FreeChunk>;

Samples decode(const std::filesystem::path& path) {
    // Left to SDL_mixer, a file in no known format would stay open.
    const Owned<SDL_RWops, SDL_RWclose> file(checked(SDL_RWFromFile(path.c_str(), "rb")));
    return Samples(checked(Mix_LoadWAV_RW(file.get(), SDL_FALSE)));
}

class OpenMixer {
public:
    OpenMixer() {
        // Allowing no changes makes SDL convert the finished mix, so that no loop is resampled across its seam.
        if (Mix_OpenAudioDevice(SamplesPerSecond, AUDIO_S16SYS, Speakers, SamplesPerBuffer, nullptr, 0) != 0) {
            const std::string reason = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw std::runtime_error(reason);
        }
        Mix_Init(MIX_INIT_MP3);
    }
    OpenMixer(const OpenMixer&) = delete;
    OpenMixer& operator=(const OpenMixer&) = delete;
    ~OpenMixer() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

}  // namespace

class MixerAudio::Device {
public:
    Device(std::filesystem::path folder, engine::Log& log) : folder_(std::move(folder)), complaints_(log) {}

    void preload(const std::string& file) {
        std::error_code ignored;
        if (std::filesystem::file_size(folder_ / file, ignored) <= LargestPreload) loader_.add(effect(file));
    }

    void play(const std::string& file, int repeats, SoundId id) try {
        Mix_Chunk* const samples = effect(file)->get().get();
        const Uint64 now = SDL_GetTicks64();
        if (const auto start = starts_.find(samples);
            repeats == 0 && start != starts_.end() && start->second.isNow(samples, now)) {
            lastOnChannel_.emplace(start->second.channel, id);
            return;
        }
        if (Mix_GroupAvailable(AnyChannel) < 0) addChannels();
        const int channel = Mix_PlayChannel(AnyChannel, samples, repeats);
        if (channel < 0) return;
        lastOnChannel_.erase(channel);
        lastOnChannel_.emplace(channel, id);
        if (repeats == 0) starts_[samples] = {channel, now};
    } catch (const std::runtime_error& error) {
        complaints_.about(file, error.what());
    }

    void stop(SoundId id) const {
        for (const auto& [channel, last] : lastOnChannel_) {
            if (last == id) Mix_HaltChannel(channel);
        }
    }

    /// Music is decoded as it plays, which costs neither start-up time nor memory.
    void playMusic(const std::string& file) try {
        music_.reset();
        music_.reset(checked(Mix_LoadMUS((folder_ / file).c_str())));
        Mix_PlayMusic(music_.get(), Endlessly);
    } catch (const std::runtime_error& error) {
        complaints_.about(file, error.what());
    }

    void setEffectsVolume(int volume) {
        effectsVolume_ = volume;
        Mix_Volume(AllChannels, volume);
    }

private:
    const std::shared_ptr<Lazy<Samples>>& effect(const std::string& file) {
        auto& effect = effects_[file];
        if (!effect) effect = std::make_shared<Lazy<Samples>>([path = folder_ / file] { return decode(path); });
        return effect;
    }

    /// No sound is ever cut to make room for another.
    void addChannels() const {
        Mix_AllocateChannels(2 * Mix_AllocateChannels(-1));
        Mix_Volume(AllChannels, effectsVolume_);
    }

    OpenMixer mixer_;
    std::filesystem::path folder_;
    Complaints complaints_;
    std::map<std::string, std::shared_ptr<Lazy<Samples>>> effects_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    /// The plays that each channel carries: the last sound it started, and the copies that were merged into it.
    std::multimap<int, SoundId> lastOnChannel_;
    /// Copies of one sound started at the same instant would only add up to a louder one, and clip: they are heard
    /// as one.
    struct Start {
        int channel;
        Uint64 at;

        [[nodiscard]] bool isNow(const Mix_Chunk* samples, Uint64 now) const {
            constexpr Uint64 OneInstant = 8;  // ms: half a frame
            return now - at < OneInstant && Mix_GetChunk(channel) == samples && Mix_Playing(channel) != 0;
        }
    };
    std::map<const Mix_Chunk*, Start> starts_;
    int effectsVolume_ = MIX_MAX_VOLUME;
    Workers loader_{1, PreloadDelay};
};

MixerAudio::MixerAudio(const std::filesystem::path& folder, engine::Log& log) {
    try {
        device_ = std::make_unique<Device>(folder, log);
    } catch (const std::runtime_error& error) {
        log.line("audio", std::string("playing without sound: ") + error.what());
    }
}

MixerAudio::~MixerAudio() = default;

void MixerAudio::preloadEffect(const std::string& file) {
    if (device_) device_->preload(file);
}

SoundId MixerAudio::playEffect(const std::string& file, Playback playback) {
    const SoundId id{++lastId_};
    if (device_) device_->play(file, playback == Playback::Looped ? Endlessly : 0, id);
    return id;
}

void MixerAudio::stopEffect(SoundId id) {
    if (device_) device_->stop(id);
}

void MixerAudio::stopAllEffects() {
    if (device_) Mix_HaltChannel(AllChannels);
}

void MixerAudio::playMusic(const std::string& file) {
    music_ = Music::Playing;
    if (device_) device_->playMusic(file);
}

void MixerAudio::pauseAll() {
    if (music_ == Music::Playing) music_ = Music::Paused;
    if (!device_) return;
    Mix_Pause(AllChannels);
    Mix_PauseMusic();
}

void MixerAudio::resumeAll() {
    if (music_ == Music::Paused) music_ = Music::Playing;
    if (!device_) return;
    Mix_Resume(AllChannels);
    Mix_ResumeMusic();
}

void MixerAudio::setEffectsVolume(float volume) {
    if (device_) device_->setEffectsVolume(mixerVolume(volume));
}

void MixerAudio::setMusicVolume(float volume) {
    if (device_) Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace platform
