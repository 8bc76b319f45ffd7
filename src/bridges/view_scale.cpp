/*
 * Checks an activity's music and banner through an action that repeats on the layer itself.
 */
#include "bridges/view_scale.h"

#include "bridges/vandrel.h"
#include "common/globals.h"

namespace game {
namespace {

constexpr float MusicVolume = 0.2;

void GetBannerHeight(Node& layer) {
    if (Audio& audio = stage().audio(); !audio.musicIsPlaying()) {
        audio.playMusic("BackgroundHarlune.mp3");
        audio.setMusicVolume(MusicVolume);
        audio.setEffectsVolume(1.5);
    }
    // A y scale of 1 means not yet squeezed. A height of 0 leaves it at 1, so the host is asked
    // again; a banner of 100 pixels in 1000 gives 0.9 and ends the queries.
    if (layer.scale().y == 1) {
        const float bannerShare = static_cast<float>(Vandrel::getBannerHeight()) / Device_Resosultion_Height;
        layer.setAnchor({0.5, 0});
        layer.setScale({layer.scale().x, 1 - bannerShare});
    }
}

}  // namespace

void viewScale(Node& layer) {
    GetBannerHeight(layer);
    layer.run(RepeatForever(Sequence(Delay(1), OnNode(GetBannerHeight))));
}

MusicBreak::MusicBreak() {
    stage().audio().setMusicVolume(0);
}

MusicBreak::~MusicBreak() {
    stage().audio().setMusicVolume(MusicVolume);
}

}  // namespace game
