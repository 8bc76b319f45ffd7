#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scheduler.h"
#include "engine/touch.h"

namespace engine {

class Layer;
class Painter;
class Particles;
class Sprite;

inline constexpr int Opaque = 255;

/// The state in which a new child starts.
struct Look {
    int z = 0;
    float scale = 1;
    float rotation = 0;
    int opacity = Opaque;
    bool visible = true;
    std::optional<Vec2> anchor;
};

/// An element of the scene graph. It owns its children, its actions and its listeners. A child's position is measured
/// from its parent's bottom left. Visibility passes to children; opacity does not.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    // The tree.

    template <std::derived_from<Node> T>
    T* add(std::unique_ptr<T> child, Vec2 at = {}, const Look& look = {}) {
        T* const added = child.get();
        adopt(std::move(child), at, look);
        return added;
    }
    Sprite* addSprite(const std::string& image, Vec2 at, const Look& look = {});
    Particles* addParticles(const std::string& description, Vec2 at, const Look& look = {});
    Layer* addLayer(Vec2 at, const Look& look = {});
    /// Ends the node. It is destroyed after this frame's closures and handlers, so any of them may call this.
    void remove();

    [[nodiscard]] Node* parent() const { return parent_; }
    [[nodiscard]] const Node& root() const;
    /// Back to front.
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    [[nodiscard]] int zOrder() const { return zOrder_; }
    /// Puts the node in front of its new equals. Below 0 it is drawn behind its parent.
    void setZOrder(int z);
    [[nodiscard]] int globalZOrder() const { return globalZOrder_; }
    /// Above 0, lifts the node and its children over the whole scene, for drawing and for touches.
    void setGlobalZOrder(int z) { globalZOrder_ = z; }

    template <class VisitChild, class VisitSelf>
    void inDrawingOrder(const VisitChild& visitChild, const VisitSelf& visitSelf) const {
        auto child = children_.begin();
        for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) visitChild(**child);
        visitSelf();
        for (; child != children_.end(); ++child) visitChild(**child);
    }

    // Place and looks.

    [[nodiscard]] Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    [[nodiscard]] Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// In degrees, clockwise.
    [[nodiscard]] float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// In degrees about the vertical axis.
    [[nodiscard]] float yaw() const { return yaw_; }
    void setYaw(float degrees) { yaw_ = degrees; }
    /// The point, in shares of its size, that the node is placed by and scales and turns about.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    [[nodiscard]] Size size() const { return size_; }

    [[nodiscard]] int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, Opaque); }
    [[nodiscard]] bool visible() const { return visible_; }
    /// Visible, and so are all its ancestors.
    [[nodiscard]] bool shown() const { return visible_ && (parent_ == nullptr || parent_->shown()); }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // Spaces. The world is the design frame.

    [[nodiscard]] Transform toParent() const;
    [[nodiscard]] Transform toWorld() const;
    /// A node at scale 0 has no space: the result is then far from everything.
    [[nodiscard]] Vec2 fromWorld(Vec2 point) const;
    /// A point of another node's space, in this one's.
    [[nodiscard]] Vec2 from(const Node& space, Vec2 point) const;
    /// In the parent's space. It follows scale and rotation, and ignores visibility.
    [[nodiscard]] Rect boundingBox() const { return toParent().apply(Rect{{}, size_}); }
    /// The bounding box and the position, carried up into the space of an ancestor.
    [[nodiscard]] Rect boundingBoxIn(const Node& ancestor) const;
    [[nodiscard]] Vec2 positionIn(const Node& ancestor) const;
    /// Whether the finger is in the bounding box.
    [[nodiscard]] bool isUnder(const Touch& touch) const;

    // Time.

    void run(const Action& action) { actions_.run(action); }
    void stopActions() { actions_.stop(); }
    [[nodiscard]] bool busy() const { return actions_.busy(); }
    /// Lets a frame's time pass for the visible nodes that move by themselves.
    void updateTree(Seconds time);

    // Input.

    void listenToTouches(TouchListener listener);
    void listenToBackKey(Closure listener) { backKeyListener_ = std::move(listener); }
    [[nodiscard]] std::shared_ptr<const TouchListener> touchListener() const { return touchListener_; }
    [[nodiscard]] const Closure& backKeyListener() const { return backKeyListener_; }

    /// Paints the node and its children. `transform` leads from its own space into the world.
    virtual void paintTree(Painter& painter, const Transform& transform) const;

protected:
    void setSize(Size size) { size_ = size; }
    [[nodiscard]] Vec2 anchorPoint() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    [[nodiscard]] Color tint() const { return {.a = static_cast<std::uint8_t>(opacity_)}; }

    /// Where the anchor lies in the parent's space.
    [[nodiscard]] virtual Vec2 pivot() const { return position_; }
    virtual void paint(Painter& /*painter*/, const Transform& /*transform*/) const {}
    virtual void update(Seconds /*time*/) {}
    virtual void onHidden() {}

private:
    void adopt(std::unique_ptr<Node> child, Vec2 at, const Look& look);
    void insert(std::unique_ptr<Node> child);
    std::unique_ptr<Node> release(const Node& child);
    /// Ends the actions and listeners of the node and of all below it.
    void silenceTree();
    [[nodiscard]] Transform parentTo(const Node* ancestor) const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    int zOrder_ = 0;
    int globalZOrder_ = 0;

    Vec2 position_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float yaw_ = 0;
    Vec2 anchor_{0.5, 0.5};
    Size size_;
    int opacity_ = Opaque;
    bool visible_ = true;

    Runner actions_{*this};
    std::shared_ptr<const TouchListener> touchListener_;
    Closure backKeyListener_;
};

/// A node as large as the design frame. It is placed by its bottom left corner, but scales and turns about its anchor.
class Layer : public Node {
public:
    Layer() { setSize(DesignSize); }

protected:
    [[nodiscard]] Vec2 pivot() const override { return position() + anchorPoint(); }
};

/// The root of all that is on the screen.
class Scene final : public Node {};

}  // namespace engine
