/*
 * Moves one hand sprite and a set of arrows over a scene. Each motion of the hand begins with
 * putHandAt, which ends the one before, and HideOneWayHand parks it. Arrows are listed with their
 * targets, so that they can be taken away singly or together.
 */
#include "activities/toolkit/hints.h"

namespace game {

Hints::Hints(Node& scene, std::string arrowImage)
    : scene_(scene),
      arrowImage_(std::move(arrowImage)),
      HintHand(scene.addSprite("Hand_Indication.png", Parking,
                               {.z = OverlayZ, .scale = 0, .opacity = 0, .anchor = Vec2{0.5, 0.9}})),
      arrowLayer_(scene.add(std::make_unique<Node>(), {}, {.z = OverlayZ})) {}

void Hints::putHandAt(Vec2 point, float rotation) {
    // The motions repeat forever, so one left running would compete with the next for the hand's
    // position or scale.
    HintHand->stopActions();
    HintHand->setPosition(point);
    HintHand->setRotation(rotation);
    HintHand->setOpacity(Opaque);
}

void Hints::OneWayHandMove(Vec2 from, Vec2 to) {
    putHandAt(from, 0);
    HintHand->setScale(1);
    // FadeIn(0) makes the hand visible again at the start of each lap, and it jumps back to `from`
    // only once it has faded out.
    HintHand->run(RepeatForever(Sequence(FadeIn(0), MoveTo(1, to), FadeOut(0.5), Place(from))));
}

void Hints::TwoWayMove(Vec2 a, Vec2 b) {
    putHandAt(a, 0);
    HintHand->setScale(1);
    HintHand->run(RepeatForever(Sequence(MoveTo(1, b), MoveTo(1, a))));
}

void Hints::HandTapEffect(Vec2 point, float rotation) {
    putHandAt(point, rotation);  // The scale is left alone, so a scene's first hint grows in.
    HintHand->run(RepeatForever(Sequence(ScaleTo(0.3, 0.9), ScaleTo(0.3, 1))));
}

void Hints::HideOneWayHand() {
    HintHand->stopActions();
    HintHand->setOpacity(0);
    HintHand->setPosition(Parking);
}

void Hints::ArrowIndication(const Node& target, Vec2 offset) {
    // The target's place is read once, so the arrow stays behind if the target moves.
    Sprite* const arrow =
        arrowLayer_->addSprite(arrowImage_, target.positionIn(scene_) + offset, {.anchor = Vec2{0.5, 0}});
    arrow->run(RepeatForever(JumpBy(0.7, {}, 10, 1)));
    HintArrow.push_back({&target, arrow});
}

void Hints::pointAtEach(const Nodes& targets, Vec2 offset) {
    for (const Node* target : targets) ArrowIndication(*target, offset);
}

void Hints::HideArrow(const Node& target) {
    const auto arrow = std::ranges::find(HintArrow, &target, &Arrow::target);
    // A rub calls this for each spot that it finishes, whether or not an arrow was put there.
    if (arrow == HintArrow.end()) return;
    arrow->sprite->remove();
    HintArrow.erase(arrow);
}

void Hints::HideAllArrow() {
    for (const Arrow& arrow : HintArrow) arrow.sprite->remove();
    HintArrow.clear();
}

}  // namespace game
