#include "activities/toolkit/care_scene.h"

namespace game {

CareScene::CareScene(const Setting& setting, Images images, Vec2 progressPlace)
    : ActivityScene(setting),
      progress(*this, progressPlace),
      hints(*this, images.arrow),
      DropMarker(addMarker(*this, Parking)),
      AuxMarker(addMarker(*this, Parking)),
      steps(*this, {hints, progress, *TimerNode, *DropMarker}),
      emptySlot_(std::move(images.emptySlot)),
      WhiteFlash(addBackdrop(*this, "White_Screen_ruvo_768.png", OverlayZ)) {}

Tool CareScene::fromSlot(Sprite* thumbnail, Node* held) const {
    return outOfSlot(thumbnail, held, emptySlot_);
}

Action CareScene::flyHome(Seconds duration) const {
    return Sequence(flyTo(steps.HomePos(), duration), steps.tool().putBack);
}

void CareScene::returnTool(const Closure& then) const {
    steps.tool().held->run(Sequence(flyHome(), then));
}

void CareScene::offerCarriedBaby(StepNumber step, Layer* baby, Seconds delay, const Action& landed) {
    slideIn(baby, FromRight, delay, [=, this] {
        await(Drag{.step = step,
                   .tool = itself(baby).heldAt({-380, -450}).withHome(BabyOnTheFloor).probingWith(AuxMarker, {0, 300}),
                   .hint = dragHint({397, 210}, DropMarker->position() + Vec2{35, 15}),
                   .onDrop = [=] {
                       baby->run(Sequence(hopTo({0, 0}), Hide(), landed));
                   }});
    });
}

Closure CareScene::tapHint(Vec2 point, float rotation) {
    return [=, this] { hints.HandTapEffect(point, rotation); };
}

Closure CareScene::dragHint(Vec2 from, Vec2 to) {
    return [=, this] { hints.OneWayHandMove(from, to); };
}

Hint CareScene::slotHint(const Node* thumbnail) {
    const Vec2 to = DropMarker->position() - Hints::Fingertip;
    return {dragHint(thumbnail->position() + Vec2{0, -35}, to), dragHint(thumbnail->position() + Vec2{0, -25}, to)};
}

Closure CareScene::spotHint(Vec2 from, const Nodes& spots, Spots kind, Vec2 offset) {
    return [=, this] { hints.OneWayHandMove(from, unfinished(spots, kind).front()->positionIn(*this) + offset); };
}

void CareScene::flash(Seconds delay, const Closure& swap, const Closure& then, Seconds fade) {
    WhiteFlash->run(Sequence(Delay(delay), FadeIn(fade), Delay(0.1), swap, Delay(0.1), FadeOut(fade), then));
}

}  // namespace game
