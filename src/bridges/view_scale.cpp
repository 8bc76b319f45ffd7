#include "bridges/view_scale.h"

#include "bridges/vandrel.h"
#include "common/globals.h"

namespace game {
namespace {

void GetBannerHeight(Node& layer) {
    if (Audio& audio = stage().audio(); !audio.musicIsPlaying()) {
        audio.playMusic("BackgroundHarlune.mp3");
        audio.setMusicVolume(0.2);
        audio.setEffectsVolume(1.5);
    }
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

}  // namespace game
