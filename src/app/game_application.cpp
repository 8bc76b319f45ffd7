#include "app/game_application.h"

#include "app/levels.h"
#include "app/preloaded_sounds.h"
#include "bridges/vandrel.h"
#include "common/globals.h"
#include "shell/loading_screen.h"

namespace game {
namespace {

/// After a stall the game goes on where it was, and does not leap ahead.
constexpr Seconds LongestFrame = 0.1;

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
    stage_.advance(std::min(time, LongestFrame));
}

void GameApplication::draw() {
    if (!inBackground_) stage_.draw();
}

}  // namespace game
