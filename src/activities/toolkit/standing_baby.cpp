/*
 * Stacks the chosen baby's sprites in a scene, leaving two places where the caller's closures add
 * clothes: after the body and after the lower body. Only the layers that a scene may change are
 * returned, and the closed eyes are set blinking at once.
 */
#include "activities/toolkit/standing_baby.h"

#include "common/globals.h"
#include "common/motions.h"
#include "common/names.h"

namespace game {
namespace {

// From the middle of the body, for each baby.
constexpr Vec2 FacePos[BabyCount]{{-6, 138}, {-6, 133}, {-4, 140}, {-4, 141}};
constexpr Vec2 ClosedEyesPos[BabyCount]{{2, 63}, {-3, 56}, {2, 63}, {2, 63}};

}  // namespace

StandingBaby addStandingBaby(Node& scene, Vec2 at, const StandingBaby::Clothes& clothes) {
    const auto addLayer = [&](const std::string& image, Vec2 offset, const Look& look = {}) {
        return scene.addSprite(forBaby(image), at + offset, look);
    };
    StandingBaby baby{};
    addLayer("DM_White_Eye_%d.png", {1, 61});
    addLayer("DM_Lens_%d.png", {0, 57});
    baby.BabyBody = addLayer("DM_Body_%d.png", {});
    // Both closures are called without a test. Their defaults do nothing, so a caller without
    // garments keeps those and must not pass an empty closure.
    clothes.overBody();
    addLayer("DM_Lower_Body_%d.png", {});
    clothes.overLowerBody();
    addLayer("DM_Face_%d.png", FacePos[CharacterSelection - 1]);
    baby.ClosedEyes = addLayer("DM_Blixk_%d.png", ClosedEyesPos[CharacterSelection - 1], Hidden);
    baby.ClosedEyes->run(blinkLoop());
    baby.Mouth = addLayer(CalmMouth, {0, -35});
    return baby;
}

}  // namespace game
