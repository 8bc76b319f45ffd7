#include "activities/teeth/teeth_cleaning.h"

namespace game::teeth {
namespace {

void redraw(Sprite* layer, const std::string& image, Vec2 at) {
    layer->setImage(forBaby(image));
    layer->setPosition(at);
}

}  // namespace

void TeethCleaning::MouthOpen(Face state) {
    switch (state) {
        case Face::OpenDirty:
            showCloseUp();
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
    baby_.ClosedEyes->stopActions();
    hideAll({baby_.ClosedEyes, baby_.Mouth});
    baby_.BabyFace->setImage(forBaby("Face_Large_%d_TCM.png"));
    redraw(baby_.EyeLens, "Lens_Large_%d_TCM.png", {390, 634});
    redraw(baby_.WhiteEye, "W_Eye_Large_%d_TCM.png", {390, 610});
    LargeTeeth->show();
}

/// The eyes are shut at first, and open with the end of the first blink.
void TeethCleaning::showNormalFace() const {
    showAll({baby_.ClosedEyes, baby_.Mouth});
    baby_.ClosedEyes->run(blinkLoop());
    baby_.BabyFace->setImage(forBaby("Face_Normal_%d_TCM.png"));
    redraw(baby_.EyeLens, "Lens_Normal_%d_TCM.png", {384, 560});
    redraw(baby_.WhiteEye, "W_Eye_Normal_%d_TCM.png", {386, 567});
    LargeTeeth->hide();
}

}  // namespace game::teeth
