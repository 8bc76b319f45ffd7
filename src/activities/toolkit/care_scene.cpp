/*
 * Gives care scenes their shared parts: markers, hints, the tool in hand and a white flash. The
 * hint makers return closures, so calling them shows nothing yet. flyHome and returnTool take the
 * tool from the current step, so they have to be called before the next step is awaited.
 */
#include "activities/toolkit/care_scene.h"

namespace game {

// Members are set up in the order of their declaration, not of this list. `steps` is given the
// hints, the progress and DropMarker, so these have to be declared before it.
CareScene::CareScene(const Setting& setting, Images images, Vec2 progressPlace)
    : ActivityScene(setting),
      progress(*this, progressPlace),
      hints(*this, images.arrow),
      DropMarker(addMarker(*this, Parking)),
      AuxMarker(addMarker(*this, Parking)),
      steps(*this, {hints, progress, *TimerNode, *DropMarker}),
      emptySlot_(std::move(images.emptySlot)),
      WhiteFlash(addBackdrop(*this, "White_Screen_ruvo_768.png", OverlayZ)) {}

void CareScene::awaitTapOn(StepNumber step, Node* thing, Vec2 hintOffset, const Action& motion) {
    await(Tap{.step = step, .target = thing, .hint = tapHint(thing, hintOffset), .onTap = startOn(thing, motion)});
}

Tool CareScene::fromSlot(Sprite* thumbnail, Node* held) const {
    return outOfSlot(thumbnail, held, emptySlot_);
}

Action CareScene::flyHome(Seconds duration) const {
    // The home position and putBack are read as the action is built, not as it runs.
    return Sequence(flyTo(steps.HomePos(), duration), steps.tool().putBack);
}

void CareScene::returnTool(const Closure& then) const {
    steps.tool().held->run(Sequence(flyHome(), then));
}

Closure CareScene::thenFinishRub(Vec2 burst, const Closure& then) {
    return [=, this] {
        // The burst does not wait for the tool; only `then` does.
        returnTool(then);
        burstAt(burst);
    };
}

void CareScene::offerCarriedBaby(StepNumber step, Layer* baby, Seconds delay, const Action& landed) {
    slideIn(baby, FromRight, delay, [=, this] {
        // DropMarker is the goal here, so AuxMarker does the probing. The hint reads DropMarker's
        // position after the slide, so the marker has to be in place by then.
        await(Drag{
            .step = step,
            .tool = itself(baby).heldAt({-380, -450}).withHome(BabyOnTheFloor).probingWith(AuxMarker, {0, 300}),
            .hint = dragHint({397, 210}, DropMarker->position() + Vec2{35, 15}),
            .onDrop = startOn(baby, Sequence(hopTo({0, 0}), Hide(), landed)),
        });
    });
}

Closure CareScene::tapHint(Vec2 point, float rotation) {
    return [=, this] { hints.HandTapEffect(point, rotation); };
}

Closure CareScene::tapHint(const Node* node, Vec2 offset, float rotation) {
    // The position is taken now, while the dragHint for two nodes reads its positions when the
    // hint runs.
    return tapHint(node->positionIn(*this) + offset, rotation);
}

Closure CareScene::dragHint(Vec2 from, Vec2 to) {
    return [=, this] { hints.OneWayHandMove(from, to); };
}

Closure CareScene::dragHint(const Node* tool, Vec2 start, const Node* target, Vec2 end) {
    return [=, this] { hints.OneWayHandMove(tool->positionIn(*this) + start, target->positionIn(*this) + end); };
}

Closure CareScene::dropHint(const Node* tool, Vec2 start, Vec2 end) {
    return dragHint(tool, start, DropMarker, end);
}

Hint CareScene::slotHint(const Node* thumbnail) {
    return {dropHint(thumbnail, {0, -35}), dropHint(thumbnail, {0, -25})};
}

Closure CareScene::spotHint(Vec2 from, const Nodes& spots, Spots kind, Vec2 offset) {
    // The first unfinished spot is looked up on each run, so the hint moves on with the work. At
    // least one has to be left, as front() needs it.
    return [=, this] { hints.OneWayHandMove(from, unfinished(spots, kind).front()->positionIn(*this) + offset); };
}

Closure CareScene::toAndFroHint(Vec2 a, Vec2 b) {
    return [=, this] { hints.TwoWayMove(a, b); };
}

Closure CareScene::arrowsOver(const Nodes& targets, Vec2 offset) {
    return [=, this] { hints.pointAtEach(targets, offset); };
}

std::function<void(Node&)> CareScene::burstOnSpot() {
    // position() is relative to the spot's parent, so the spot has to be a direct child of the
    // scene.
    return [this](const Node& spot) { burstAt(spot.position()); };
}

void CareScene::flash(Seconds delay, const Closure& swap, const Closure& then, Seconds fade) {
    // The swap happens under full white, with 0.1 s on either side. The whole lasts the delay, two
    // fades and 0.2 s: with no delay and a fade of 0.4 s, that is 1 s.
    WhiteFlash->run(Sequence(Delay(delay), FadeIn(fade), Delay(0.1), swap, Delay(0.1), FadeOut(fade), then));
}

}  // namespace game
