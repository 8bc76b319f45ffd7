#pragma once

#include "app/game_application.h"
#include "hosts/desktop/controls.h"
#include "hosts/desktop/desktop_link.h"
#include "hosts/desktop/frame_clock.h"
#include "platform/console_log.h"
#include "platform/file_assets.h"
#include "platform/file_store.h"
#include "platform/gl_renderer.h"
#include "platform/mixer_audio.h"
#include "platform/window.h"

namespace desktop {

/// The game in a window.
class DesktopHost {
public:
    /// Throws std::runtime_error with a message for the user.
    explicit DesktopHost(const std::filesystem::path& assetFolder);

    /// Returns when the window is closed or the player leaves the game.
    void run();

private:
    void playFrame();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);

    platform::ConsoleLog log_;
    platform::Window window_;
    platform::GlRenderer renderer_;
    platform::FileAssets assets_;
    platform::MixerAudio audio_;
    platform::FileStore store_;
    DesktopLink link_{log_};
    game::GameApplication game_;
    Controls controls_{game_.input()};
    FrameClock clock_;
    bool closed_ = false;
};

}  // namespace desktop
