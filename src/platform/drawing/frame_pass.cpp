/*
 * Draws a frame in two passes over its commands. The first goes from front to back, places the
 * pictures and gathers the cells they hide, and the second carries out the remaining commands from
 * back to front. placements_ joins the two as a stack: the picture placed last is the first to be
 * drawn. Geometry collects in mesh_ until flush, which must come before each change of clip state,
 * because GL applies the state in force at the draw call.
 */
#include "platform/drawing/frame_pass.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace platform {
namespace {

using engine::DesignFrame;
using engine::DesignSize;
using namespace engine::draw;

bool beginsClip(const Command& command) {
    return std::holds_alternative<BeginMask>(command) || std::holds_alternative<BeginCrop>(command);
}

}  // namespace

void FramePass::draw(const engine::Frame& frame) {
    glViewport(0, 0, static_cast<GLsizei>(surface_.width), static_cast<GLsizei>(surface_.height));
    device_.prepare(Shader::Picture);  // While the first frame's images are still being decoded.
    Cells hidden;
    const auto commands = placeFrontToBack(frame, hidden);
    if (!hidden.covers(DesignFrame)) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const auto& command : commands) std::visit([this](const auto& each) { carryOut(each); }, command);
    // Draws what is still in the mesh and ends a clip that the frame left on.
    carryOut(EndClip{});
}

std::span<const Command> FramePass::placeFrontToBack(std::span<const Command> frame, Cells& hidden) {
    placements_.reserve(frame.size());
    bool clipped = false;
    std::size_t first = frame.size();
    while (first > 0 && !hidden.covers(DesignFrame)) {
        const Command& command = frame[--first];
        // Seen from the front, EndClip opens a clipped stretch and its begin command closes it.
        // Pictures in between may show only in part, so they hide nothing. As hidden grows only
        // outside such a stretch, the walk cannot stop within one and lose its begin command.
        clipped = std::holds_alternative<EndClip>(command) || (clipped && !beginsClip(command));
        if (const auto* picture = std::get_if<Picture>(&command)) {
            // A picture with nothing to draw gets an empty entry too, since carryOut pops one for
            // every picture.
            const auto& placement = placements_.emplace_back(place(*picture, hidden));
            if (placement && !clipped) placement->addCoverTo(hidden);
        }
    }
    return frame.subspan(first);
}

const Drawable::Uploaded* FramePass::upload(const engine::Texture* texture) const {
    // The cast also gives null for a null texture.
    const auto* drawable = dynamic_cast<const Drawable*>(texture);
    if (drawable == nullptr) return nullptr;
    const auto& image = drawable->uploadedTo(device_.textures());
    return image.silhouette.bounds().empty() ? nullptr : &image;
}

std::optional<Placement> FramePass::place(const Picture& picture, const Cells& hidden) const {
    const auto* image = upload(picture.texture);
    if (image == nullptr) return std::nullopt;
    Placement placement(picture, *image, surface_);
    placement.leaveOut(hidden);
    return placement;
}

void FramePass::carryOut(const Picture& /*picture*/) {
    if (const auto& placement = placements_.back()) placement->addTo(mesh_);
    placements_.pop_back();
}

void FramePass::carryOut(const Strokes& strokes) {
    mesh_.addStrokes(strokes.strokes, strokes.transform);
}

void FramePass::carryOut(const Ribbon& ribbon) {
    const auto* image = upload(ribbon.texture);
    if (image == nullptr) return;
    const engine::Size size = ribbon.texture->size();
    std::vector<Mesh::Vertex> strip;
    strip.reserve(ribbon.strip.size());
    for (const auto& [position, uv, tint] : ribbon.strip) {
        // The strip's coordinates are fractions of the whole image, while uvOf takes a point in
        // the image's own space.
        strip.push_back({position, image->uvOf({uv.x * size.width, uv.y * size.height}), {}, premultiplied(tint)});
    }
    mesh_.addStrip({Shader::Picture, image->texture.name()}, strip);
}

void FramePass::carryOut(const BeginMask& begin) {
    flush();
    // This comes before the crop because a scissor box would confine the clear as well.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);  // They share a buffer, which is faster to clear whole.
    const auto mask = place(begin.mask, {});
    // Without a mask the crop is empty, so nothing shows until the clip ends.
    carryOut(BeginCrop{mask ? mask->box() : engine::Rect{}});
    if (!mask) return;

    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // The mask shader discards fragments at or below the threshold, so only the others write a 1
    // to the stencil. The flush has to come before the colour writes and the stencil test are
    // switched over.
    mask->addAsMaskTo(mesh_, begin.alphaThreshold);
    flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void FramePass::carryOut(const BeginCrop& begin) {
    flush();
    const engine::Rect box = intersection(begin.box, DesignFrame);
    const auto column = [&](float x) { return static_cast<GLint>(std::lround(x * surface_.width / DesignSize.width)); };
    const auto row = [&](float y) { return static_cast<GLint>(std::lround(y * surface_.height / DesignSize.height)); };
    glEnable(GL_SCISSOR_TEST);
    // Edges are rounded rather than sizes, so boxes that share an edge meet at the same pixel.
    // Negative sizes, which glScissor rejects, become 0.
    glScissor(column(box.left()), row(box.bottom()), std::max(0, column(box.right()) - column(box.left())),
              std::max(0, row(box.top()) - row(box.bottom())));
}

void FramePass::carryOut(const EndClip& /*end*/) {
    flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
}

void FramePass::flush() {
    device_.draw(mesh_, DesignSize);
    mesh_.clear();
}

}  // namespace platform
