/*
 * Slides a bar in from beyond the left edge and out again, and remembers which of the two came
 * last.
 */
#include "activities/toolkit/progress_panel.h"

#include <utility>

#include "activities/toolkit/nodes.h"

namespace game {
namespace {

constexpr Vec2 WayIn{500, 0};

}  // namespace

ProgressPanel::ProgressPanel(Node& scene, Vec2 place)
    : frame_(scene.addSprite("QZC_Progress_Bar_Down.png", place - WayIn, {.z = OverlayZ})),
      bar_(addBarTo(*frame_, "QZC_Progress_Bar_Up.png", ProgressBar::Fill::Upward)) {}

void ProgressPanel::ProgressPanel_Come(Seconds delay) {
    // The slide is relative, so a second one in a row would carry the frame another 500 too far.
    if (std::exchange(shown_, true)) return;
    frame_->run(Sequence(Delay(delay), BackOut(MoveBy(0.3, WayIn))));
}

void ProgressPanel::ProgressPanel_Go(Seconds delay) {
    if (!std::exchange(shown_, false)) return;
    // The bar is emptied only after the slide, when the child can no longer see it drop.
    frame_->run(Sequence(Delay(delay), BackIn(MoveBy(0.3, -WayIn)), [this] { bar_->setPercent(0); }));
}

}  // namespace game
