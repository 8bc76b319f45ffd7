#include "app/game_application.h"

#include <algorithm>
#include <cmath>

#include "app/levels.h"
#include "app/preloaded_sounds.h"
#include "bridges/vandrel.h"
#include "common/globals.h"
#include "shell/loading_screen.h"

namespace game {
namespace {

/// After a stall the game goes on where it was, and does not leap ahead.
constexpr Seconds LongestFrame = 0.1;

/// What a host says has passed. A time that is not a number, runs backwards or never ends lets none pass.
Seconds passed(Seconds time) {
    return std::isfinite(time) && time >= 0 ? std::min(time, LongestFrame) : 0;
}

}  // namespace

GameApplication::GameApplication(const Services& services, HostLink& host) : stage_(services) {
    connectHost(&host);
    fillSceneTable();
    Device_Resosultion_Height = services.renderer.surfaceSize().height;
    for (const char* sound : PreloadedSounds) services.audio.preloadEffect(sound);
    openScreen<Loading_Screen>();
}

void GameApplication::advance(Seconds time) {
    if (inBackground_) return;
    Vandrel::deliverRewardNews();
    stage_.advance(passed(time));
}

void GameApplication::draw() {
    if (!inBackground_) stage_.draw();
}

}  // namespace game
