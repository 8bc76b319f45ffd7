#pragma once

#include <ranges>
#include <span>
#include <vector>

#include "common/prelude.h"

namespace game {

/// Hints, bursts and flashes lie over all of a scene's own nodes.
inline constexpr int OverlayZ = 100;

/// A list of nodes, which can be given as one node, a braced list, or any range of pointers to nodes.
class Nodes : public std::vector<Node*> {
public:
    Nodes() = default;
    Nodes(Node* one) : vector{one} {}
    Nodes(std::initializer_list<Node*> list) : vector(list) {}
    template <std::ranges::range Range>
    Nodes(const Range& range) : vector(std::ranges::begin(range), std::ranges::end(range)) {}
};

/// One list, followed by the other.
Nodes both(Nodes first, const Nodes& second);

/// One node of each of the things.
template <class Thing>
Nodes nodesOf(const std::vector<Thing>& things, Sprite* Thing::*node) {
    Nodes nodes;
    for (const Thing& thing : things) nodes.push_back(thing.*node);
    return nodes;
}

void showAll(const Nodes& nodes);
void hideAll(const Nodes& nodes);
void runOnAll(const Nodes& nodes, const Action& action);

/// Shows or hides other nodes, as a part of this one's motion.
Closure thenShow(const Nodes& nodes);
Closure thenHide(const Nodes& nodes);

using Sprites = std::vector<Sprite*>;

/// One sprite at each point. A "%d" in the image's name counts from 1.
Sprites addSprites(Node& parent, const std::string& image, std::span<const Vec2> points, const Look& look = {});

/// A layer of a picture, which lies on the middle of its parent.
Sprite* addCentred(Node& parent, const std::string& image, const Look& look = {});

/// An invisible box, to be touched or to be dragged onto.
Sprite* addMarker(Node& parent, Vec2 at, const std::string& image = "CloseSelected.png");

/// Particles that flow for as long as they are shown. They start hidden.
Particles* addStream(Node& parent, const std::string& description, Vec2 at, Look look = {});

}  // namespace game
