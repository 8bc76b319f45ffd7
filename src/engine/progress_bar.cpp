/*
 * Draws an image cut down to its filled share: `part` shrinks towards its bottom left, so 25
 * percent of a 200-wide image shows 50.
 */
#include "engine/progress_bar.h"

#include "engine/painter.h"

namespace engine {

void ProgressBar::paint(Painter& painter, const Transform& transform) const {
    draw::Picture filled = picture(transform);
    (fill_ == Fill::Rightward ? filled.part.size.width : filled.part.size.height) *= percent_ / 100;
    painter.picture(filled);
}

ProgressBar* addBarTo(Node& frame, const std::string& image, ProgressBar::Fill fill) {
    return frame.add(std::make_unique<ProgressBar>(image, fill), frame.size().centre());
}

}  // namespace engine
