/*
 * Plays actions as time passes. A runner owns what it started, while the scheduler holds only weak
 * references, so dropping an action from its runner ends it. In each frame the scheduler adds the
 * new time to what an action is owed, and a Performance hands that on to the motion.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/actions.h"
#include "engine/stage.h"

namespace engine {

struct RunningAction {
    Node& node;
    std::unique_ptr<Motion> motion;
    Seconds owed = 0;  ///< Time that has passed and that the motion has not been given yet.
    bool over = false;
};

void Runner::run(const Action& action) {
    std::erase_if(actions_, [](const auto& running) { return running->over; });
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{node_, action.start()}));
    stage().scheduler().add(actions_.back());
}

void Runner::stop() {
    // The flag is needed besides the release: when a closure stops its own runner, the scheduler
    // still holds that action.
    for (const auto& running : std::exchange(actions_, {})) running->over = true;
}

bool Runner::busy() const {
    return std::ranges::any_of(actions_, [](const auto& running) { return !running->over; });
}

void Timer::once(Seconds delay, const Closure& callback) {
    cancel();
    runner_.run(Sequence(Delay(delay), callback));
}

void Timer::every(Seconds interval, const Closure& callback) {
    cancel();
    runner_.run(RepeatForever(Sequence(Delay(interval), callback)));
}

class Scheduler::Performance final : public Motion::Player {
public:
    Performance(Scheduler& scheduler, RunningAction& action) : scheduler_(scheduler), action_(action) {}

    void advance() {
        // What is owed goes back to 0 before the motion runs. `over` is set only after the motion
        // returns, so the runner is still busy during its last closure.
        if (action_.motion->advance(*this, std::exchange(action_.owed, 0))) action_.over = true;
    }

    [[nodiscard]] Node& node() const override { return action_.node; }
    [[nodiscard]] bool stopped() const override { return action_.over; }
    void call(const Closure& closure, Seconds late) override {
        scheduler_.lateness_ = late;
        closure();
    }

private:
    Scheduler& scheduler_;
    RunningAction& action_;
};

void Scheduler::add(const std::shared_ptr<RunningAction>& action) {
    // Started by a closure that came 0.01 s late, an action begins with 0.01 s owed.
    if (&action->node.root() == advancing_) action->owed = lateness_;
    actions_.push_back(action);
}

void Scheduler::advance(const Node& scene, Seconds time, const std::function<bool()>& interrupted) {
    advancing_ = &scene;
    const std::size_t count = actions_.size();  // What a closure starts is first advanced in the next frame.
    // By index, since a closure may start actions and so make the vector reallocate.
    for (std::size_t index = 0; index < count; ++index) {
        const auto action = actions_[index].lock();
        if (!action || action->over || &action->node.root() != &scene) continue;
        // Credited before the interruption is checked, so an action held back gets this time
        // later.
        action->owed += time;
        if (!interrupted()) Performance(*this, *action).advance();
    }
    advancing_ = nullptr;
    std::erase_if(actions_, [](const auto& entry) { return entry.expired() || entry.lock()->over; });
}

}  // namespace engine
