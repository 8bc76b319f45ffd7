/*
 * Runs the game in a desktop window. While the game is in the foreground, each pass of the loop
 * takes the waiting events and then advances and draws one frame; in the background the loop
 * blocks until an event arrives. Both ways lead to the same event handler, where a window event
 * can switch between the two states and a quit event ends the loop.
 */
#include "hosts/desktop/desktop_host.h"

namespace desktop {

// Members are built in the order the header declares them. The renderer asks the window for its
// size, so the window has to come first.
DesktopHost::DesktopHost(const std::filesystem::path& assetFolder)
    : window_(game::GameApplication::ViewName, platform::Window::Kind::Desktop),
      renderer_(window_.pixelSize()),
      assets_(assetFolder, log_, platform::FileAssets::Decoding::Ahead),
      audio_(assetFolder, log_),
      store_(platform::defaultStorePath(), log_),
      game_({renderer_, assets_, audio_, store_, log_, std::random_device{}()}, link_) {}

void DesktopHost::run() {
    while (!closed_ && !game_.wantsToQuit()) {
        if (!game_.inBackground()) {
            playFrame();
        } else if (SDL_Event event; SDL_WaitEvent(&event) != 0) {
            handle(event);
            clock_ = {};  // The time spent here does not pass in the game.
        }
    }
}

void DesktopHost::playFrame() {
    const engine::Seconds time = clock_.nextFrame();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
    // An event handled just above may have sent the game to the background.
    if (game_.inBackground()) return;
    renderer_.resize(window_.pixelSize());
    game_.advance(time);
    game_.draw();
    window_.swap();
}

void DesktopHost::handle(const SDL_Event& event) {
    controls_.handle(event, window_.size());
    if (event.type == SDL_WINDOWEVENT) handleWindow(event.window);
    if (event.type == SDL_QUIT) closed_ = true;
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: game_.enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: game_.enterForeground(); break;
        default: break;
    }
}

}  // namespace desktop
