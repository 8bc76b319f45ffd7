/*
 * Builds the bottle, the tin and the scoop from sprites whose loose parts are children of one
 * body, and makes the motions that go with them. The motions are returned, not run: the scene must
 * run each on the right node, such as a lid, the kettle or the scoop in the hand.
 */
#include "activities/toolkit/milk_kit.h"

namespace game {
namespace {

constexpr auto LidSound = "heat_bottle_place_on_head.mp3";
constexpr auto PowderSound = "DT_Cream.mp3";

Action somersaultTo(Vec2 point) {
    return Together(hopTo(point), RotateBy(0.5, 360));
}

}  // namespace

MilkBottle addMilkBottle(Node& parent, Vec2 at, const MilkBottle::Images& images) {
    Sprite* const body = parent.addSprite(images.back, at);
    return {.Body = body,
            .Water = addCentred(*body, images.water, {.opacity = 0}),
            .Milk = addCentred(*body, images.milk, {.opacity = 0}),
            .Front = addCentred(*body, images.front, {.z = 1}),  // Leaves room for a stream behind it.
            .Cap = body->addSprite("BSM_Cap.png", CapOnBottle, {.z = 1})};
}

Tin addPowderTin(Node& parent, Vec2 at) {
    Sprite* const body = parent.addSprite("BSM_Milk_P_2.png", at);
    Sprite* const powder = body->addSprite("BSM_Milk_P_3.png", {67, 140});
    addCentred(*body, "BSM_Milk_P_1.png");
    return {.Body = body, .Contents = powder, .Lid = body->addSprite("BSM_Milk_P_4.png", LidOnTin)};
}

Scoop addPowderScoop(Node& scene, Sprite* thumb) {
    Sprite* const inHand = scene.addSprite("BSM_Mikl_Spoon_Use_2.png", Parking);
    return {.Thumb = thumb, .InHand = inHand, .Fill = inHand->addSprite("BSM_Mikl_Spoon_Use_4.png", {36, 40}, Hidden)};
}

Action takeLidOff(Vec2 to, const Action& burst) {
    return Sequence(Play(LidSound), somersaultTo(to), burst, Delay(0.5));
}

Action putLidOn(Vec2 to, const Action& burst) {
    return Sequence(somersaultTo(to), burst, Play(LidSound), squashPulse());
}

Action fillFromKettle(const MilkBottle& bottle, Vec2 at, Node* stream, const Closure& burst) {
    return pour({.at = at,
                 .angle = -50,
                 .stream = stream,
                 .meanwhile = withLoop("pour_water.mp3", Sequence(startOn(bottle.Water, FadeIn(2)), Delay(2))),
                 .then = burst});
}

Action dipScoop(const Closure& fill) {
    // The scoop tilts for 0.5 s and rights itself for another 0.5 s; `fill` comes at 0.8 s, which
    // is 0.3 s into the way back.
    return Together(Sequence(RotateTo(0.5, -20), Play(PowderSound), RotateTo(0.5, 0)), Sequence(Delay(0.8), fill));
}

Action tipPowder(const Scoop& scoop, Vec2 at, const Closure& burst) {
    // The powder shrinks from 0.3 s to 0.5 s, just as its slide ends. It is left at scale 0 and
    // off its place, so both must be set back before another scoopful can be seen.
    const Action slideOff = Together(Play(PowderSound), MoveTo(0.5, {42, -45}), Sequence(Delay(0.3), ScaleTo(0.2, 0)));
    return Sequence(hopTo(at), startOn(scoop.Fill, slideOff), Delay(0.8), burst, putScoopAway(scoop));
}

Action putScoopAway(const Scoop& scoop) {
    // The thumbnail's place is converted to the space in which the scoop moves, as their parents
    // may differ. It is read when the action is made, not when it runs.
    return Sequence(flyTo(scoop.Thumb->positionIn(*scoop.InHand->parent())), Hide(), thenShow(scoop.Thumb));
}

Action shakeAt(Vec2 place) {
    const Action upAndDown = Sequence(MoveTo(0.3, place + Vec2{0, 55}), MoveTo(0.3, place + Vec2{0, -15}));
    // Each swing ends 15 below `place`, so the vessel has to be put back at the end.
    return withLoop("bottle_shake.mp3", Sequence(Repeat(upAndDown, 4), Place(place)));
}

Action shakeMilk(const MilkBottle& bottle) {
    // The bottle's position is read here, so it must already stand in its place when this is
    // called.
    return Sequence(startOn(bottle.Milk, FadeIn(2)), shakeAt(bottle.Body->position()));
}

}  // namespace game
