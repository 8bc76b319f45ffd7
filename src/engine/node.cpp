/*
 * Keeps the scene tree, its coordinate spaces and its passes for time and painting. A parent owns
 * its children in a list sorted by z-order; `insert` and `release` change that list and the
 * child's parent pointer together. `toParent` gives a node's own map, and the other conversions
 * chain these maps up the tree afresh at each call.
 */
#include "engine/node.h"

#include "engine/painter.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/stage.h"

namespace engine {

Sprite* Node::addSprite(const std::string& image, Vec2 at, const Look& look) {
    return add(std::make_unique<Sprite>(image), at, look);
}

Particles* Node::addParticles(const std::string& description, Vec2 at, const Look& look) {
    return add(std::make_unique<Particles>(description), at, look);
}

Layer* Node::addLayer(Vec2 at, const Look& look) {
    return add(std::make_unique<Layer>(), at, look);
}

void Node::adopt(std::unique_ptr<Node> child, Vec2 at, const Look& look) {
    child->zOrder_ = look.z;
    child->setPosition(at);
    // Multiplies the scale the child already has: one at 0.5 that is added with a look of 2 starts
    // at 1.
    child->setScale(child->scale_ * look.scale);
    child->setRotation(look.rotation);
    child->setOpacity(look.opacity);
    child->setVisible(look.visible);
    if (look.anchor) child->setAnchor(*look.anchor);
    insert(std::move(child));
}

void Node::insert(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // The child goes after its equals and so is drawn over them. `inDrawingOrder` relies on the
    // sorting to find where the children below 0 end.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder);
    children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::release(const Node& child) {
    // `child` must be one of this node's children.
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    auto released = std::move(*place);
    children_.erase(place);
    released->parent_ = nullptr;
    return released;
}

void Node::remove() {
    if (parent_ == nullptr) return;
    silenceTree();
    stage().retire(parent_->release(*this));
}

void Node::silenceTree() {
    stopActions();
    touchListener_.reset();
    backKeyListener_ = nullptr;
    for (const auto& child : children_) child->silenceTree();
}

const Node& Node::root() const {
    return parent_ == nullptr ? *this : parent_->root();
}

void Node::setZOrder(int z) {
    if (z == zOrder_) return;
    zOrder_ = z;
    // Taken out and inserted anew, to keep the list sorted.
    if (Node* const holder = parent_) holder->insert(holder->release(*this));
}

void Node::setVisible(bool visible) {
    if (visible_ && !visible) onHidden();
    visible_ = visible;
}

Transform Node::toParent() const {
    // Yaw is shown by narrowing the width: 60 degrees leave half of it, and just past 90 the image
    // is mirrored.
    const Vec2 scale{yaw_ == 0 ? scale_.x : scale_.x * std::cos(radians(yaw_)), scale_.y};
    Transform transform = Transform::turning(rotation_) * Transform::scaling(scale);
    // Picks the origin that sends the anchor to `pivot()`. For a 100 by 100 node at (300, 200)
    // with scale 2, the anchor (50, 50) maps to (100, 100), so the origin is (200, 100).
    transform.origin = pivot() - transform.applyToOffset(anchorPoint());
    return transform;
}

Transform Node::parentTo(const Node* ancestor) const {
    // Leaves out the node's own map, as it serves values already in the parent's space. Without a
    // matching ancestor it climbs through the root, whose own map is included.
    return parent_ == ancestor || parent_ == nullptr ? Transform{} : parent_->parentTo(ancestor) * parent_->toParent();
}

Transform Node::toWorld() const {
    return parentTo(nullptr) * toParent();
}

Vec2 Node::fromWorld(Vec2 point) const {
    constexpr Vec2 Nowhere{-1e9, -1e9};
    const auto inverse = toWorld().inverse();
    return inverse ? inverse->apply(point) : Nowhere;
}

Vec2 Node::from(const Node& space, Vec2 point) const {
    return &space == this ? point : fromWorld(space.toWorld().apply(point));
}

Rect Node::boundingBoxIn(const Node& ancestor) const {
    return parentTo(&ancestor).apply(boundingBox());
}

Vec2 Node::positionIn(const Node& ancestor) const {
    return parentTo(&ancestor).apply(position_);
}

bool Node::isUnder(const Touch& touch) const {
    // The bounding box lies in the parent's space, so the finger is brought there first.
    return boundingBox().contains(parent_ == nullptr ? touch.point : parent_->fromWorld(touch.point));
}

void Node::updateTree(Seconds time) {
    if (!visible_) return;
    update(time);
    for (const auto& child : children_) child->updateTree(time);
}

void Node::listenToTouches(TouchListener listener) {
    // A new object each time, so that the weak claims `Input` holds on the earlier listener lapse.
    touchListener_ = std::make_shared<const TouchListener>(std::move(listener));
}

void Node::paintTree(Painter& painter, const Transform& transform) const {
    inDrawingOrder([&](const Node& child) { painter.paintChild(child, transform); },
                   [&] { paint(painter, transform); });
}

}  // namespace engine
