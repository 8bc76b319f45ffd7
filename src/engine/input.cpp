/*
 * Queues the host's touch and key reports and replays them one at a time against the scene. A new
 * touch is offered from the front until a listener swallows it; those that claimed it are kept in
 * the finger's contact, and later moves and the end go to them alone, wherever the finger is.
 * `deliverNext` needs a pending event.
 */
#include "engine/input.h"

#include <algorithm>
#include <utility>

#include "engine/node.h"

namespace engine {
namespace {

void listBackToFront(Node& node, int globalZ, std::vector<std::pair<int, Node*>>& list) {
    // A global z-order other than 0 replaces the inherited one for this node and its subtree,
    // until a descendant sets its own.
    if (node.globalZOrder() != 0) globalZ = node.globalZOrder();
    node.inDrawingOrder([&](Node& child) { listBackToFront(child, globalZ, list); },
                        [&] { list.emplace_back(globalZ, &node); });
}

std::vector<Node*> frontToBack(Node& scene) {
    std::vector<std::pair<int, Node*>> list;
    listBackToFront(scene, 0, list);
    // Must be stable, so that nodes of equal global z-order keep their drawing order.
    std::ranges::stable_sort(list, {}, [](const auto& entry) { return entry.first; });
    std::vector<Node*> nodes(list.size());
    std::ranges::transform(list, nodes.rbegin(), [](const auto& entry) { return entry.second; });
    return nodes;
}

}  // namespace

void Input::touchBegan(Finger finger, Vec2 point) {
    events_.push_back({Kind::Began, finger, point});
}

void Input::touchMoved(Finger finger, Vec2 point) {
    // Only the finger's latest event may absorb the move, or a move could slip in before an
    // earlier end. Back events carry the default finger 0 and must not be taken for that finger's.
    const auto last = std::find_if(events_.rbegin(), events_.rend(), [&](const Event& event) {
        return event.kind != Kind::Back && event.finger == finger;
    });
    if (last != events_.rend() && last->kind == Kind::Moved) {
        last->point = point;
    } else {
        events_.push_back({Kind::Moved, finger, point});
    }
}

void Input::touchEnded(Finger finger, Vec2 point) {
    events_.push_back({Kind::Ended, finger, point});
}

void Input::backKey() {
    events_.push_back({Kind::Back});
}

void Input::cancelTouches() {
    for (auto& [finger, contact] : contacts_) {
        // The claimants are taken out and the contact stays, so the finger's later events find
        // nobody to call.
        for (const auto& claimant : std::exchange(contact.claimants, {})) {
            const auto listener = claimant.lock();
            if (listener && listener->cancelled) listener->cancelled(contact.touch);
        }
    }
}

void Input::deliverNext(Node& scene) {
    const Event event = events_.front();
    events_.pop_front();
    switch (event.kind) {
        case Kind::Began: begin(event, scene); break;
        case Kind::Moved: follow(event, &TouchListener::moved); break;
        case Kind::Ended:
            follow(event, &TouchListener::ended);
            contacts_.erase(event.finger);
            break;
        case Kind::Back:
            for (const Node* node : frontToBack(scene)) {
                // Copied, since the listener may remove its own node, which clears the stored
                // closure while it runs.
                if (const Closure listener = node->backKeyListener()) listener();
            }
            break;
    }
}

void Input::begin(const Event& event, Node& scene) {
    follow(event, &TouchListener::ended);  // In case the host lost the end of this finger's last touch.
    Contact& contact = contacts_[event.finger] = {{event.point, event.point, event.point}};
    for (const Node* node : frontToBack(scene)) {
        const auto listener = node->touchListener();
        const Claim claim = listener ? listener->began(contact.touch) : Claim::None;
        if (claim != Claim::None) contact.claimants.emplace_back(listener);
        if (claim == Claim::Swallow) break;
    }
}

void Input::follow(const Event& event, std::function<void(const Touch&)> TouchListener::*handler) {
    const auto entry = contacts_.find(event.finger);
    if (entry == contacts_.end()) return;
    auto& [touch, claimants] = entry->second;
    touch.previous = std::exchange(touch.point, event.point);
    for (const auto& claimant : claimants) {
        // The lock keeps the listener alive through the call, even if its handler removes the
        // node.
        const auto listener = claimant.lock();
        if (listener && (*listener).*handler) ((*listener).*handler)(touch);
    }
}

}  // namespace engine
