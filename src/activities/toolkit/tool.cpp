/*
 * Describes tools as plain values. The factories fill in the nodes and the closures that change
 * the scene at the pick and at the return, and the refining methods each return a changed copy.
 * Calls can therefore be chained, and the tool they start from stays as it was.
 */
#include "activities/toolkit/tool.h"

#include "activities/toolkit/nodes.h"

namespace game {
namespace {

template <class Member, class Value>
Tool with(Tool tool, Member Tool::*member, Value value) {
    tool.*member = std::move(value);
    return tool;
}

/// A tool whose held node shows only while it is out.
Tool twoPart(Node* handle, Node* held, const Closure& emptyHandle, const Closure& restoreHandle) {
    // The closures are kept in the tool and run after this call has returned, so they capture
    // copies and no references.
    const auto take = [=] {
        emptyHandle();
        // The two nodes may have different parents, so the handle's position is converted into the
        // space of the held node's parent.
        held->setPosition(held->parent()->from(*handle->parent(), handle->position()));
        held->show();
    };
    const auto putBack = [=] {
        held->hide();
        restoreHandle();
    };
    return {.handle = handle, .held = held, .take = take, .putBack = putBack};
}

}  // namespace

Tool Tool::heldAt(Vec2 fromFinger) const {
    return with(*this, &Tool::offset, fromFinger);
}

Tool Tool::withHome(Vec2 point) const {
    return with(*this, &Tool::home, point);
}

Tool Tool::probingWith(Node* box, Vec2 fromFinger) const {
    return with(with(*this, &Tool::probe, box), &Tool::probeOffset, fromFinger);
}

Tool Tool::confinedBy(std::function<Vec2(Vec2)> correction) const {
    return with(*this, &Tool::confine, std::move(correction));
}

Tool Tool::goingHomeBy(Action motion) const {
    return with(*this, &Tool::wayHome, std::move(motion));
}

Tool Tool::stayingPut() const {
    return with(*this, &Tool::staysPut, true);
}

Tool itself(Node* node) {
    return {.handle = node, .held = node};
}

Tool standingFor(Node* prop, Node* held) {
    return twoPart(prop, held, thenHide(prop), thenShow(prop));
}

Tool takenFrom(Node* supply, Node* held) {
    const Closure unchanged = [] {};
    return twoPart(supply, held, unchanged, unchanged);
}

Tool outOfSlot(Sprite* thumbnail, Node* held, const std::string& emptySlot) {
    const auto showing = [thumbnail](const std::string& image) { return [=] { thumbnail->setImage(image); }; };
    // The image to restore is read now, not at the pick, so the thumbnail must show its full slot
    // when the tool is made.
    return twoPart(thumbnail, held, showing(emptySlot), showing(thumbnail->image()));
}

}  // namespace game
