#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/prelude.h"

/// Reading the running scene. Points and boxes lie in the world, where the finger is.
namespace autoplay {

using namespace game;

Vec2 positionOf(const Node& node);
Rect boxOf(const Node& node);
/// The point, pulled into the middle half of the node's box. A child presses a thing on its body, not on its rim, where
/// the game's own test, which works the other way round, may round to the outside.
Vec2 wellInside(const Node& node, Vec2 point);
/// Shown, not transparent, and at least partly on the screen.
bool inSight(const Node& node);

/// Every node of the scene, parents first.
std::vector<Node*> allNodes();
template <class T>
std::vector<T*> all() {
    std::vector<T*> found;
    for (Node* node : allNodes()) {
        if (auto* const match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

/// In sight or not: the sprites whose image's name begins like this.
std::vector<Sprite*> spritesNamed(const std::string& beginning);
/// The sprites in sight that show this image.
std::vector<Sprite*> spritesInSight(const std::string& image);
/// The first of them, or null.
Sprite* seen(const std::string& image);
/// Whether particles of this description are flying.
bool flying(const std::string& description);

/// A condition that holds once another scene has taken the running one's place.
std::function<bool()> sceneChange();

}  // namespace autoplay
