#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;
using Closure = std::function<void()>;

/// One performance of an action.
class Motion {
public:
    /// What a motion may ask of whoever plays it.
    class Player {
    public:
        [[nodiscard]] virtual Node& node() const = 0;
        /// Runs a closure that fell due `late` seconds before the end of this frame.
        virtual void call(const Closure& closure, Seconds late) = 0;
        /// A closure has stopped the action: nothing more of it may happen.
        [[nodiscard]] virtual bool stopped() const = 0;

    protected:
        ~Player() = default;
    };

    virtual ~Motion() = default;
    /// Lets time pass. Once the motion is over, returns the part of that time which it did not need.
    virtual std::optional<Seconds> advance(Player& player, Seconds time) = 0;
};

/// A gradual change of a node.
struct Tween {
    using Update = std::function<void(float progress)>;

    Seconds duration = 0;
    /// Notes the node's state as the change begins, and returns what carries it from progress 0 to 1.
    std::function<Update(Node&)> begin;
};

/// Something that a node does over time. It is a value: it can be copied, and run any number of times on any node.
/// A tween or a closure is an action as it stands.
class Action {
public:
    using Starter = std::function<std::unique_ptr<Motion>()>;

    /// Does nothing and takes no time.
    Action() : Action([] {}) {}
    Action(Tween tween);
    Action(Closure closure);
    template <std::invocable Lambda>
    requires std::is_void_v<std::invoke_result_t<Lambda>> Action(Lambda lambda) : Action(Closure(std::move(lambda))) {}
    explicit Action(Starter starter) : starter_(std::make_shared<const Starter>(std::move(starter))) {}

    [[nodiscard]] std::unique_ptr<Motion> start() const { return (*starter_)(); }

private:
    std::shared_ptr<const Starter> starter_;
};

inline constexpr int Forever = -1;

/// One after the other.
Action Sequence(std::vector<Action> parts);
/// All at once, ending with the longest.
Action Together(std::vector<Action> parts);
Action Repeat(Action action, int times);
Action RepeatForever(Action action);
/// A closure that is handed the node.
Action OnNode(std::function<void(Node&)> change);

template <class First, class Second, class... Rest>
Action Sequence(First first, Second second, Rest... rest) {
    return Sequence({Action(std::move(first)), Action(std::move(second)), Action(std::move(rest))...});
}
template <class First, class Second, class... Rest>
Action Together(First first, Second second, Rest... rest) {
    return Together({Action(std::move(first)), Action(std::move(second)), Action(std::move(rest))...});
}

}  // namespace engine
