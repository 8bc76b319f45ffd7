#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio.h"
#include "engine/log.h"

namespace platform {

/// Plays the sound files in a folder. With no sound device it says so once and stays silent. There is one at a time.
/// Copies of one effect started at the same instant are heard as one, not as one louder sound.
class MixerAudio final : public engine::Audio {
public:
    MixerAudio(const std::filesystem::path& folder, engine::Log& log);
    ~MixerAudio() override;

    /// Returns at once: the file is decoded in the background, or when it is played if that comes first.
    void preloadEffect(const std::string& file) override;
    engine::SoundId playEffect(const std::string& file, Playback playback) override;
    void stopEffect(engine::SoundId id) override;
    void stopAllEffects() override;

    void playMusic(const std::string& file) override;
    [[nodiscard]] bool musicIsPlaying() const override { return music_ == Music::Playing; }

    void pauseAll() override;
    void resumeAll() override;

    void setEffectsVolume(float volume) override;
    void setMusicVolume(float volume) override;

private:
    class Device;
    /// Music that cannot be heard counts as playing all the same, so that the game does not keep starting it.
    enum class Music { None, Playing, Paused };

    std::unique_ptr<Device> device_;  ///< Null if there is none.
    Music music_ = Music::None;
    std::uint32_t lastId_ = 0;
};

}  // namespace platform
