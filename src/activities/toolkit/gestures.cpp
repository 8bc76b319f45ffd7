/*
 * Answers questions about gestures and their spots, and does the work of a rub one unit at a time.
 */
#include "activities/toolkit/gestures.h"

namespace game {

Node& handleOf(const Gesture& gesture) {
    if (const auto* tap = std::get_if<Tap>(&gesture)) return *tap->target;
    if (const auto* drag = std::get_if<Drag>(&gesture)) return *drag->tool.handle;
    return *std::get<Rub>(gesture).tool.handle;
}

bool isDone(const Node& spot, Spots kind) {
    return kind == Spots::Foam ? spot.opacity() >= FullFoam : spot.opacity() <= LastDirt;
}

Nodes unfinished(const Nodes& spots, Spots kind) {
    Nodes left = spots;
    std::erase_if(left, [kind](const Node* spot) { return isDone(*spot, kind); });
    return left;
}

void workOn(Node& spot, Spots kind) {
    spot.setOpacity(spot.opacity() + (kind == Spots::Foam ? 1 : -1));
    // Dirt at 16 goes to 15, which counts as done, and so jumps to 0; foam at 244 goes to 245 and
    // jumps to Opaque.
    if (isDone(spot, kind)) spot.setOpacity(kind == Spots::Foam ? Opaque : 0);
}

}  // namespace game
