#pragma once

#include "bridges/host_link.h"
#include "engine/stage.h"

namespace game {

/// The whole game, as a host sees it. One exists at a time, and all of it runs on the frame thread.
class GameApplication {
public:
    static constexpr auto ViewName = "kelvantoria";

    /// Starts up and runs the splash. The services and the host must outlive the application.
    GameApplication(const engine::Services& services, HostLink& host);
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    /// Lets the time since the last frame pass. The host calls this, and then draw, 60 times a second.
    /// A time that is not a finite number of at least 0 counts as 0.
    void advance(engine::Seconds time);
    void draw();

    /// In the background no time passes and nothing is drawn; sound goes on.
    void enterBackground() { inBackground_ = true; }
    void enterForeground() { inBackground_ = false; }
    [[nodiscard]] bool inBackground() const { return inBackground_; }

    [[nodiscard]] engine::Input& input() { return stage_.input(); }
    /// The player has left the title screen with the back key.
    [[nodiscard]] bool wantsToQuit() const { return stage_.quitting(); }

private:
    engine::Stage stage_;
    bool inBackground_ = false;
};

}  // namespace game
