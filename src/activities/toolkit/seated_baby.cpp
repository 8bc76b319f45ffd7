/*
 * Stacks the chosen baby's sprites on a parent, from the whites of the eyes to the mouth, all
 * moved by the same shift, and returns them for the scene to change.
 */
#include "activities/toolkit/seated_baby.h"

#include "common/globals.h"
#include "common/names.h"

namespace game {
namespace {

// Indexed by CharacterSelection - 1, as the selection counts from 1: baby 4 takes the last entry.
constexpr Vec2 EyelidPoints[BabyCount]{{387, 720}, {387, 720}, {387, 720}, {389, 724}};
constexpr Vec2 MouthPoints[BabyCount]{{387, 640}, {387, 640}, {387, 647}, {387, 640}};

}  // namespace

SeatedBaby addSeatedBaby(Node& parent, Vec2 shift) {
    const auto part = [&](const std::string& image, Vec2 at, const Look& look = {}) {
        return parent.addSprite(forBaby(image), at + shift, look);
    };
    // Initialisers run in the order written, so this is also the order in which the layers are
    // added.
    return {.WhiteEye = part("TM_W_Eye_%d.png", {387, 723}),
            .EyeLens = part("TM_Lens_%d.png", {387, 715}),
            .Body = part("TM_Body_%d.png", {384, 665}),
            .Cloth = part("TM_Cloth_%d.png", {384, 529}),
            .Flower = part("TM_Flower.png", {382, 425}),
            .Diaper = part("TM_Daiper_Toilet.png", SeatedBaby::DiaperPlace),
            .LowerBody = part("TM_BodyLower_%d.png", {384, 665}),
            .Face = part("TM_Face_%d.png", {384, 785}),
            .ClosedEyes = part("TM_Blink_%d.png", EyelidPoints[CharacterSelection - 1], Hidden),
            .Mouth = part(SeatedBaby::RestingMouth, MouthPoints[CharacterSelection - 1])};
}

}  // namespace game
