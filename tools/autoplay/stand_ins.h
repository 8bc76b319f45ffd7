#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "autoplay/journal.h"
#include "bridges/host_link.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/store.h"

/// What takes the outside world's place in a run. Each writes what it is asked into the journal.
namespace autoplay {

class JournalLog final : public engine::Log {
public:
    explicit JournalLog(Journal& journal) : journal_(journal) {}

    void line(const std::string& /*tag*/, const std::string& /*text*/) override {}
    void unusable(const std::string& file, const std::string& reason) override;

private:
    Journal& journal_;
    std::set<std::string> reported_;
};

/// Makes no sound, but checks that each file is there and knows what would be heard.
class JournalAudio final : public engine::Audio {
public:
    JournalAudio(std::filesystem::path folder, Journal& journal, engine::Log& log)
        : folder_(std::move(folder)), journal_(journal), log_(log) {}

    void preloadEffect(const std::string& file) override { check(file); }
    engine::SoundId playEffect(const std::string& file, Playback playback) override;
    void stopEffect(engine::SoundId id) override;
    void stopAllEffects() override { loops_.clear(); }
    void playMusic(const std::string& file) override;
    [[nodiscard]] bool musicIsPlaying() const override { return musicStarted_ && !paused_; }
    void pauseAll() override { paused_ = true; }
    void resumeAll() override { paused_ = false; }
    void setEffectsVolume(float /*volume*/) override {}
    void setMusicVolume(float volume) override { musicVolume_ = volume; }

    [[nodiscard]] bool paused() const { return paused_; }
    [[nodiscard]] float musicVolume() const { return musicVolume_; }
    /// The looped effects that have not been stopped.
    [[nodiscard]] std::vector<std::string> loops() const;
    /// Whether the game has stopped the last playing of this effect by its id.
    [[nodiscard]] bool stopped(const std::string& file) const;

private:
    void check(const std::string& file);

    std::filesystem::path folder_;
    Journal& journal_;
    engine::Log& log_;
    std::uint32_t played_ = 0;
    std::map<engine::SoundId, std::string> loops_;
    std::map<std::string, engine::SoundId> lastPlayed_;
    float musicVolume_ = 1;
    bool musicStarted_ = false;
    bool paused_ = false;
};

class MemoryStore final : public engine::Store {
public:
    [[nodiscard]] int integer(const std::string& key) const override {
        return values_.contains(key) ? values_.at(key) : 0;
    }
    void setInteger(const std::string& key, int value) override { values_[key] = value; }

private:
    std::map<std::string, int> values_;
};

/// A host whose answers a test may change at any time.
class ScriptedHost final : public game::HostLink {
public:
    struct Script {
        std::map<std::string, std::string> answers;
        bool rewardsVideos = true;
    };

    ScriptedHost(Script initial, Journal& journal) : script(std::move(initial)), journal_(journal) {}

    void tell(Class owner, const std::string& method, const std::vector<int>& arguments) override;
    std::string ask(Class owner, const std::string& method) override;

    Script script;

private:
    Journal& journal_;
};

/// For runs that need no pixels.
class BlindRenderer final : public engine::Renderer {
public:
    explicit BlindRenderer(engine::Size pixels) : pixels_(pixels) {}

    void render(const engine::Frame& /*frame*/) override {}
    [[nodiscard]] std::unique_ptr<engine::Canvas> createCanvas(engine::Size size) override;
    [[nodiscard]] engine::Size surfaceSize() const override { return pixels_; }

private:
    engine::Size pixels_;
};

}  // namespace autoplay
