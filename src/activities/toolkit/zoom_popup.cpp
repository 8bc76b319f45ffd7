/*
 * Moves a close-up between a parked layer of scale 0 and the open state, by sequences of actions
 * that end with the caller's closure.
 */
#include "activities/toolkit/zoom_popup.h"

#include "common/motions.h"

namespace game {

void ZoomPopup::open(const Closure& then, Seconds delay) const {
    if (backdrop != nullptr) backdrop->run(Sequence(Delay(delay), FadeIn(0.5)));
    layer->run(Sequence(Delay(delay), Place({}), Play(ZoomInSound), BackOut(ScaleTo(0.5, 1)), then));
}

void ZoomPopup::close(const Closing& how, const Closure& then) const {
    if (backdrop != nullptr) backdrop->run(Sequence(Delay(how.delay + how.backdropLag), FadeOut(0.5)));
    // Parking follows the shrink, which takes 0.5 s. With a delay of 1 and a backdropLag of 0.5,
    // the backdrop begins to fade at 1.5, just as the shrink ends.
    layer->run(Sequence(Delay(how.delay), Play(how.sound), BackIn(ScaleTo(0.5, 0)), Park(), then));
}

ZoomPopup addZoomPopup(Node& scene, Node* backdrop, int z) {
    return {scene.addLayer(Parking, {.z = z, .scale = 0}), backdrop};
}

Sprite* addBackdrop(Node& scene, const std::string& image, int z) {
    return scene.addSprite(image, ScreenCentre, {.z = z, .opacity = 0});
}

}  // namespace game
