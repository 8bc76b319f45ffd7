/*
 * One object stands in for the renderer, assets, audio and store, so engine code can run without a
 * window, files or sound. Most calls do nothing or return a fixed answer; the last rendered frame
 * is kept for tests to inspect, and the particle style can be set by them.
 */
#pragma once

#include "engine/stage.h"
#include "support/kept_log.h"

/// Services that touch nothing outside the test. An image is 100 by 50, unless it is called "big.png".
class BlankServices final : engine::Renderer, engine::Assets, engine::Audio, engine::Store {
public:
    // The bases are private, so this member is the way to reach the interfaces. The result refers
    // back to this object, which must outlive its users.
    engine::Services services() { return {*this, *this, *this, *this, log_}; }

    engine::Frame lastFrame;
    engine::ParticleStyle particleStyle{.images = {"dot.png"}};

private:
    using Size = engine::Size;

    struct Blank final : engine::Canvas {
        explicit Blank(Size ofSize) : size_(ofSize) {}
        [[nodiscard]] Size size() const override { return size_; }
        void paint(std::span<const engine::Stroke>) override {}
        Size size_;
    };

    void render(const engine::Frame& frame) override { lastFrame = frame; }
    std::unique_ptr<engine::Canvas> createCanvas(Size size) override { return std::make_unique<Blank>(size); }
    [[nodiscard]] Size surfaceSize() const override { return engine::DesignSize; }

    // Each call makes a new blank texture; nothing is cached.
    engine::TexturePtr image(const std::string& file) override {
        return createCanvas(file == "big.png" ? Size{400, 300} : Size{100, 50});
    }
    // The text is treated as a file name, so its length and style do not affect the size.
    engine::TexturePtr text(const std::string& text, const engine::TextStyle&) override { return image(text); }
    std::shared_ptr<const engine::ParticleStyle> particles(const std::string&) override {
        // The style is copied, so a later change to particleStyle affects only later requests.
        return std::make_shared<engine::ParticleStyle>(particleStyle);
    }
    void forgetImages() override {}
    void searchFirst(const std::string&) override {}

    void preloadEffect(const std::string&) override {}
    engine::SoundId playEffect(const std::string&, Playback) override { return {}; }
    void stopEffect(engine::SoundId) override {}
    void stopAllEffects() override {}
    void playMusic(const std::string&) override {}
    [[nodiscard]] bool musicIsPlaying() const override { return false; }
    void pauseAll() override {}
    void resumeAll() override {}
    void setEffectsVolume(float) override {}
    void setMusicVolume(float) override {}

    [[nodiscard]] int integer(const std::string&) const override { return 0; }
    // Writes are dropped, and reading any key still gives 0.
    void setInteger(const std::string&, int) override {}

    KeptLog log_;
};
