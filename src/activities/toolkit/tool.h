#pragma once

#include <optional>

#include "common/prelude.h"

namespace game {

/// Something that the child picks up and moves. Make one with `itself`, `standingFor` or CareScene's `fromSlot`, then
/// say how it differs: `fromSlot(SoapThumb, Soap).heldAt({0, 110})`.
struct Tool {
    /// What the child touches to pick it up.
    Node* handle = nullptr;
    /// What then follows the finger.
    Node* held = nullptr;
    /// From the finger to the held node. Most tools ride above it, where the hand does not hide them.
    Vec2 offset{0, 100};
    /// Where it goes back to, if that is not where the handle stands.
    std::optional<Vec2> home;
    /// An invisible box that touches things in place of the held node's own.
    Node* probe = nullptr;
    Vec2 probeOffset;
    /// Corrects where the held node is put.
    std::function<Vec2(Vec2)> confine;
    /// In place of the usual flight home, when it is let go too early.
    std::optional<Action> wayHome;
    /// When it is let go too early it stays where it is, and the step waits again at once.
    bool staysPut = false;
    /// How the scene changes at the pick, and how it changes back once the tool is home.
    Closure take, putBack;

    [[nodiscard]] Tool heldAt(Vec2 fromFinger) const;
    [[nodiscard]] Tool withHome(Vec2 point) const;
    [[nodiscard]] Tool probingWith(Node* box, Vec2 fromFinger) const;
    [[nodiscard]] Tool confinedBy(std::function<Vec2(Vec2)> correction) const;
    [[nodiscard]] Tool goingHomeBy(Action motion) const;
    [[nodiscard]] Tool stayingPut() const;

    /// The node whose box does the work, and the way from the finger to it.
    [[nodiscard]] Node& tip() const { return probe != nullptr ? *probe : *held; }
    [[nodiscard]] Vec2 tipOffset() const { return probe != nullptr ? probeOffset : offset; }
};

/// The thing that is touched is the thing that moves.
Tool itself(Node* node);
/// `held` appears in the place of `prop`, which is hidden until it is back.
Tool standingFor(Node* prop, Node* held);
/// `held` is taken from `supply`, which stays as it is.
Tool takenFrom(Node* supply, Node* held);
/// `held` comes out of a thumbnail, which shows `emptySlot` until it is back.
Tool outOfSlot(Sprite* thumbnail, Node* held, const std::string& emptySlot);

}  // namespace game
