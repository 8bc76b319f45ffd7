#pragma once

#include <optional>

#include "platform/drawing/gl_device.h"
#include "platform/drawing/placement.h"

namespace platform {

/// The drawing of one frame. It looks at the frame from the front to learn what is hidden, then draws the rest from
/// the back.
class FramePass {
public:
    FramePass(GlDevice& device, engine::Size surface) : device_(device), surface_(surface) {}

    void draw(const engine::Frame& frame);

private:
    /// Stops once all is hidden, and returns the commands from there to the front.
    std::span<const engine::draw::Command> placeFrontToBack(std::span<const engine::draw::Command> frame,
                                                            Cells& hidden);
    /// Null if there is nothing to draw.
    [[nodiscard]] const Drawable::Uploaded* upload(const engine::Texture* texture) const;
    [[nodiscard]] std::optional<Placement> place(const engine::draw::Picture& picture, const Cells& hidden) const;

    void carryOut(const engine::draw::Picture& picture);
    void carryOut(const engine::draw::Strokes& strokes);
    void carryOut(const engine::draw::Ribbon& ribbon);
    void carryOut(const engine::draw::BeginMask& begin);
    void carryOut(const engine::draw::BeginCrop& begin);
    void carryOut(const engine::draw::EndClip& end);
    void flush();

    GlDevice& device_;
    engine::Size surface_;
    Mesh mesh_;
    std::vector<std::optional<Placement>> placements_;  ///< Of the pictures not yet drawn; the next is last.
};

}  // namespace platform
