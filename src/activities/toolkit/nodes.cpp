/*
 * Applies one change to a whole list of nodes, and adds sprites, markers and streams to a parent
 * with their usual settings.
 */
#include "activities/toolkit/nodes.h"

#include "common/names.h"

namespace game {

Nodes both(Nodes first, const Nodes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void showAll(const Nodes& nodes) {
    for (Node* node : nodes) node->show();
}

void hideAll(const Nodes& nodes) {
    for (Node* node : nodes) node->hide();
}

void runOnAll(const Nodes& nodes, const Action& action) {
    for (Node* node : nodes) node->run(action);
}

Closure thenShow(const Nodes& nodes) {
    // The list is copied into the closure but the nodes are not, so they must still exist when it
    // is called.
    return [nodes] { showAll(nodes); };
}

Closure thenHide(const Nodes& nodes) {
    return [nodes] { hideAll(nodes); };
}

Sprites addSprites(Node& parent, const std::string& image, std::span<const Vec2> points, const Look& look) {
    Sprites sprites;
    for (int number = 1; const Vec2 point : points)
        sprites.push_back(parent.addSprite(numbered(image, number++), point, look));
    return sprites;
}

Sprite* addCentred(Node& parent, const std::string& image, const Look& look) {
    return parent.addSprite(image, parent.size().centre(), look);
}

Sprite* addMarker(Node& parent, Vec2 at, const std::string& image) {
    return parent.addSprite(image, at, Hidden);
}

Particles* addStream(Node& parent, const std::string& description, Vec2 at, Look look) {
    // This overrides the caller's look. The stream never runs out by itself, so showing and hiding
    // it are what turn it on and off.
    look.visible = false;
    return parent.addParticles(description, at, look)->setDuration(Particles::Endless);
}

}  // namespace game
