/*
 * Draws the baby's face and switches it between the normal view and the open-mouthed close-up.
 * Both views use the same three sprites, to which redraw gives another picture and place. The
 * blinking lids and the small mouth belong to the normal view, LargeTeeth to the close-up.
 * MouthOpen picks the state, and thenFace wraps it in a closure so that a flash or the popup can
 * make the change at its own moment.
 */
#include "activities/teeth/teeth_cleaning.h"

namespace game::teeth {
namespace {

struct Feature {
    const char* image;
    Vec2 at;
};
/// The layers that differ between the face and its close-up.
struct Features {
    Feature whiteEye, lens, face;
};
constexpr Features Normal{
    {"W_Eye_Normal_%d_TCM.png", {386, 567}},
    {"Lens_Normal_%d_TCM.png", {384, 560}},
    {"Face_Normal_%d_TCM.png", {378, 683}},
};
constexpr Features CloseUp{
    {"W_Eye_Large_%d_TCM.png", {390, 610}},
    {"Lens_Large_%d_TCM.png", {390, 634}},
    {"Face_Large_%d_TCM.png", {378, 683}},
};

void redraw(Sprite* layer, const Feature& feature) {
    layer->setImage(forBaby(feature.image));
    layer->setPosition(feature.at);
}

}  // namespace

void TeethCleaning::addBaby() {
    const auto addFeature = [this](const Feature& feature) { return addSprite(forBaby(feature.image), feature.at); };
    baby_.WhiteEye = addFeature(Normal.whiteEye);
    baby_.EyeLens = addFeature(Normal.lens);
    addFeature({"Body_%d_TCM.png", {384, 187}});
    baby_.BabyFace = addFeature(Normal.face);
    baby_.ClosedEyes = addSprite(forBaby("blink_Normal_%d_TCM.png"), Normal.whiteEye.at, Hidden);
    baby_.ClosedEyes->run(blinkLoop());
    baby_.Mouth = addFeature({NormalMouth, MouthPlace});
}

void TeethCleaning::MouthOpen(Face state) {
    switch (state) {
        case Face::OpenDirty:
            showCloseUp();
            // The groups have different types, so each is turned into Nodes for one loop.
            // OpenClean leaves the dirt as it is.
            for (const Nodes& dirt : {Nodes(YellowSpot), GreenPiece, Nodes(Germ), Nodes(TongueDirt)}) showAll(dirt);
            break;
        case Face::Normal: showNormalFace(); break;
        case Face::OpenClean: showCloseUp(); break;
        case Face::Happy:
            showNormalFace();
            baby_.Mouth->setImage(forBaby("Happy_Normal_%d_TCM.png"));
            break;
    }
}

Closure TeethCleaning::thenFace(Face state) {
    return [=, this] { MouthOpen(state); };
}

void TeethCleaning::showCloseUp() const {
    // Without this the blink loop would go on working the lids during the close-up.
    baby_.ClosedEyes->stopActions();
    hideAll({baby_.ClosedEyes, baby_.Mouth});
    redraw(baby_.BabyFace, CloseUp.face);
    redraw(baby_.EyeLens, CloseUp.lens);
    redraw(baby_.WhiteEye, CloseUp.whiteEye);
    LargeTeeth->show();
}

/// The eyes are shut at first, and open with the end of the first blink.
void TeethCleaning::showNormalFace() const {
    showAll({baby_.ClosedEyes, baby_.Mouth});
    // Each call starts another loop, so showCloseUp, which stops the last one, has to come in
    // between.
    baby_.ClosedEyes->run(blinkLoop());
    redraw(baby_.BabyFace, Normal.face);
    redraw(baby_.EyeLens, Normal.lens);
    redraw(baby_.WhiteEye, Normal.whiteEye);
    LargeTeeth->hide();
}

}  // namespace game::teeth
