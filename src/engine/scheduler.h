#pragma once

#include <memory>
#include <vector>

#include "engine/action.h"

namespace engine {

struct RunningAction;

/// Plays the actions of one owner on a node. They end when the runner does.
class Runner {
public:
    explicit Runner(Node& node) : node_(node) {}
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;
    ~Runner() { stop(); }

    void run(const Action& action);
    void stop();
    /// An action counts until after its last closure.
    [[nodiscard]] bool busy() const;

private:
    Node& node_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
};

/// A callback that waits for its time. It is no action of its node: it neither keeps the node busy nor ends when the
/// node's actions are stopped. Setting a timer again replaces the call that was pending.
class Timer {
public:
    explicit Timer(Node& node) : runner_(node) {}

    void once(Seconds delay, const Closure& callback);
    /// The first call comes one interval from now.
    void every(Seconds interval, const Closure& callback);
    void cancel() { runner_.stop(); }

private:
    Runner runner_;
};

/// Advances every action in a scene, in the order in which they were started.
class Scheduler {
public:
    void add(const std::shared_ptr<RunningAction>& action);
    /// Once `interrupted` holds, the actions not yet reached keep their share of `time` for the next call.
    void advance(const Node& scene, Seconds time, const std::function<bool()>& interrupted);

private:
    class Performance;

    std::vector<std::weak_ptr<RunningAction>> actions_;
    const Node* advancing_ = nullptr;
    Seconds lateness_ = 0;  ///< Of the closure that is running: what it starts makes this up, so chains do not drift.
};

}  // namespace engine
