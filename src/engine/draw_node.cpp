/*
 * Collects segments as loose strokes, moves them onto a canvas in `update` once there is one, and
 * paints that canvas first with the newer strokes over it.
 */
#include "engine/draw_node.h"

#include "engine/stage.h"

namespace engine {
namespace {

constexpr std::size_t MostLooseStrokes = 8;

}  // namespace

void DrawNode::addSegment(Vec2 from, Vec2 to, float radius, Color color) {
    strokes_.push_back({from, to, radius, color});
}

void DrawNode::clear() {
    strokes_.clear();
    settled_.reset();
}

void DrawNode::expectMany() {
    if (!settled_) settled_ = stage().renderer().createCanvas(DesignSize);
}

void DrawNode::update(Seconds /*time*/) {
    // The ninth loose stroke brings the canvas about; until `clear`, each later update then
    // empties the list.
    if (strokes_.size() > MostLooseStrokes) expectMany();
    if (!settled_ || strokes_.empty()) return;
    settled_->paint(strokes_);
    strokes_.clear();
}

void DrawNode::paint(Painter& painter, const Transform& transform) const {
    if (settled_) painter.picture({settled_.get(), transform, DesignFrame, tint()});
    if (!strokes_.empty()) painter.add(draw::Strokes{strokes_, transform});
}

}  // namespace engine
