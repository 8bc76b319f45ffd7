#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/touch.h"

namespace engine {

class Node;

/// Collects what the host reports between two frames and hands it to the scene's listeners, front to back.
/// Points lie in the design frame.
class Input {
public:
    using Finger = std::int64_t;

    void touchBegan(Finger finger, Vec2 point);
    /// Rubbing counts moves, so a finger's moves within one frame become one.
    void touchMoved(Finger finger, Vec2 point);
    void touchEnded(Finger finger, Vec2 point);
    void backKey();

    /// Takes every touch that is down from whoever claimed it, for something that opens over them. Each claimant hears
    /// a cancel; those fingers then reach nothing until they are lifted.
    void cancelTouches();

    [[nodiscard]] bool pending() const { return !events_.empty(); }
    void deliverNext(Node& scene);

private:
    enum class Kind { Began, Moved, Ended, Back };
    struct Event {
        Kind kind;
        Finger finger = 0;
        Vec2 point;
    };
    struct Contact {
        Touch touch;
        std::vector<std::weak_ptr<const TouchListener>> claimants;
    };

    void begin(const Event& event, Node& scene);
    void follow(const Event& event, std::function<void(const Touch&)> TouchListener::*handler);

    std::deque<Event> events_;
    std::map<Finger, Contact> contacts_;
};

}  // namespace engine
