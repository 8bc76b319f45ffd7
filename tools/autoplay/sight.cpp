/*
 * Answers questions about the running scene by walking its tree afresh at each call. The finders
 * narrow down one list of all nodes, and positions and boxes are given in the space of the tree's
 * root. The pointers handed out do not own their nodes, so they must not be kept beyond the scene.
 */
#include "autoplay/sight.h"

namespace autoplay {

Vec2 positionOf(const Node& node) {
    return node.positionIn(node.root());
}

Rect boxOf(const Node& node) {
    return node.boundingBoxIn(node.root());
}

Vec2 wellInside(const Node& node, Vec2 point) {
    const Rect box = boxOf(node);
    const Vec2 margin{box.size.width / 4, box.size.height / 4};
    // In a box from 0 to 100 the range is 25 to 75: 10 becomes 25, and 60 stays.
    return {std::clamp(point.x, box.left() + margin.x, box.right() - margin.x),
            std::clamp(point.y, box.bottom() + margin.y, box.top() - margin.y)};
}

bool inSight(const Node& node) {
    return node.shown() && node.opacity() > 0 && boxOf(node).overlaps(DesignFrame);
}

std::vector<Node*> allNodes() {
    std::vector<Node*> nodes{stage().scene()};
    // Goes by index, since push_back() may move the storage and invalidate iterators.
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        for (const auto& child : nodes[index]->children()) nodes.push_back(child.get());
    }
    return nodes;
}

std::vector<Sprite*> spritesNamed(const std::string& beginning) {
    auto sprites = all<Sprite>();
    std::erase_if(sprites, [&](const Sprite* sprite) { return !sprite->image().starts_with(beginning); });
    return sprites;
}

std::vector<Sprite*> spritesInSight(const std::string& image) {
    auto sprites = all<Sprite>();
    std::erase_if(sprites, [&](const Sprite* sprite) { return sprite->image() != image || !inSight(*sprite); });
    return sprites;
}

Sprite* seen(const std::string& image) {
    const auto sprites = spritesInSight(image);
    return sprites.empty() ? nullptr : sprites.front();
}

bool flying(const std::string& description) {
    return std::ranges::any_of(all<Particles>(), [&](const Particles* particles) {
        return particles->description() == description && particles->shown() && particles->count() > 0;
    });
}

std::function<bool()> sceneChange() {
    // The count is taken now, not at the first test, so ask for the condition before doing what
    // should change the scene.
    return [count = stage().sceneCount()] { return stage().sceneCount() != count; };
}

}  // namespace autoplay
