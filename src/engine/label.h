/*
 * Lets a node show a string; text, texture and size change together in `setText`.
 */
#pragma once

#include <string>

#include "engine/assets.h"
#include "engine/node.h"

namespace engine {

/// One line of text.
class Label final : public Node {
public:
    // `style_` has to be set before `setText` runs, which makes the texture with it.
    Label(const std::string& text, TextStyle style) : style_(std::move(style)) { setText(text); }

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(const std::string& text);

private:
    void paint(Painter& painter, const Transform& transform) const override;

    TextStyle style_;
    std::string text_;
    TexturePtr texture_;
};

}  // namespace engine
