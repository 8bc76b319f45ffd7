#pragma once

#include <optional>

#include "app/game_application.h"
#include "hosts/java/jni_link.h"
#include "platform/console_log.h"
#include "platform/file_assets.h"
#include "platform/file_store.h"
#include "platform/gl_renderer.h"
#include "platform/mixer_audio.h"

namespace java {

/// The host app's drawing surface, whose GL context may be lost and made anew while the game goes on.
class Surface final : public engine::Renderer {
public:
    explicit Surface(engine::Size pixels) { gl_.emplace(pixels); }

    /// With the new context current, before anything else is done in it.
    void renew(engine::Size pixels) { gl_.emplace(pixels); }
    void resize(engine::Size pixels) { gl_->resize(pixels); }
    /// From pixels, counted from the top left.
    [[nodiscard]] engine::Vec2 toDesign(float x, float y) const;

    void render(const engine::Frame& frame) override { gl_->render(frame); }
    [[nodiscard]] std::unique_ptr<engine::Canvas> createCanvas(engine::Size size) override {
        return gl_->createCanvas(size);
    }
    [[nodiscard]] engine::Size surfaceSize() const override { return gl_->surfaceSize(); }

private:
    std::optional<platform::GlRenderer> gl_;
};

/// The game inside a Java app. All of it runs on the thread that draws.
class JavaHost {
public:
    struct Files {
        std::filesystem::path assetFolder, store;
    };

    JavaHost(JavaVM& vm, const Files& files, engine::Size pixels);

    [[nodiscard]] Surface& surface() { return surface_; }
    [[nodiscard]] game::GameApplication& game() { return game_; }

private:
    platform::ConsoleLog log_;
    Surface surface_;
    platform::FileAssets assets_;
    platform::MixerAudio audio_;
    platform::FileStore store_;
    JniLink link_;
    game::GameApplication game_;
};

}  // namespace java
