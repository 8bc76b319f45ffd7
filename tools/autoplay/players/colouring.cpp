#include "autoplay/players/players.h"
#include "common/globals.h"
#include "common/names.h"

namespace autoplay {
namespace {

/// Zigzags across one band of the page.
void scribble(Child& child, float top) {
    Finger& finger = child.finger;
    const Transform page = child.rig.layer().toWorld();
    finger.down(page.apply(Vec2{100, top}));
    for (const float drop : {20.0F, 60.0F}) {
        finger.slideTo(page.apply(Vec2{680, top - drop}));
        finger.slideTo(page.apply(Vec2{100, top - drop - 20}));
    }
    finger.up();
}

void pick(Child& child, const std::string& image) {
    child.finger.tapImage(image);
    child.rig.wait(0.5);
}

}  // namespace

/// Paints one page: a free one with the first two babies, a locked one with the others.
void playPageSelection(Child& child) {
    if (child.finished.contains("ColouringPages")) return;
    child.pauseAtStep();
    child.unlockAndOpen(numbered("ColourPageThumb_%d_CPM.png", CharacterSelection));
}

void playPainting(Child& child) {
    child.rig.wait(1);
    pick(child, "B_3_CPM.png");
    for (int chip = 1; chip <= 6; ++chip) {
        child.pauseAtStep();
        pick(child, numbered("Color_THumb_%d_CPM.png", chip));
        scribble(child, static_cast<float>(940 - 100 * chip));
    }
    pick(child, "Earser_CPM.png");
    scribble(child, 440);
    child.finger.tapImage("QZC_Next.png");
    child.rig.waitForNextScene();
}

}  // namespace autoplay
