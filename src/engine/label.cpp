/*
 * Makes a texture when the text is set, sizes the node to it and paints it whole.
 */
#include "engine/label.h"

#include "engine/stage.h"

namespace engine {

void Label::setText(const std::string& text) {
    text_ = text;
    texture_ = stage().assets().text(text, style_);
    setSize(texture_->size());
}

void Label::paint(Painter& painter, const Transform& transform) const {
    painter.picture({texture_.get(), transform, {{}, size()}, tint()});
}

}  // namespace engine
