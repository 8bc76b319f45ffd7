#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Names one playing of an effect. No id is given out twice, so stopping a finished sound stops nothing.
enum class SoundId : std::uint32_t { None = 0 };

/// A file that is missing or broken is logged once and plays as silence.
class Audio {
public:
    enum class Playback { Once, Looped };

    virtual ~Audio() = default;

    virtual void preloadEffect(const std::string& file) = 0;
    virtual SoundId playEffect(const std::string& file, Playback playback) = 0;
    virtual void stopEffect(SoundId id) = 0;
    virtual void stopAllEffects() = 0;

    /// Loops the file from its beginning, in place of any other music.
    virtual void playMusic(const std::string& file) = 0;
    /// False while the music is paused.
    [[nodiscard]] virtual bool musicIsPlaying() const = 0;

    /// Holds the music and the effects that are playing now. Effects started afterwards are heard.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;

    /// A volume above 1 plays as 1.
    virtual void setEffectsVolume(float volume) = 0;
    virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
