/*
 * Plays actions frame by frame. An Action holds only a recipe; start() makes a Motion, which keeps
 * the progress of one performance. The player hands each frame's time to advance(), and a finished
 * motion gives back what it did not need, so that the next one starts within the same frame and
 * long chains do not fall behind. A closure may stop the whole action, so the composite motions
 * ask stopped() after each part and go no further.
 */
#include "engine/action.h"

#include <algorithm>

namespace engine {
namespace {

/// Sums of frame times are not exact: what ends this soon after a frame ends in that frame.
constexpr Seconds Tolerance = 1e-5;

class TweenMotion final : public Motion {
public:
    explicit TweenMotion(Tween tween) : tween_(std::move(tween)) {}

    std::optional<Seconds> advance(Player& player, Seconds time) override {
        // Begins at the first advance, not at construction, so that the start values are those the
        // node has when its turn comes.
        if (!update_) update_ = tween_.begin(player.node());
        elapsed_ += time;
        if (elapsed_ < tween_.duration - Tolerance && tween_.duration > 0) {
            // Ending within the tolerance hands on a slightly negative rest: 0.499995 s of a 0.5 s
            // tween leaves -0.000005. The next tween counts that in, which keeps the total exact,
            // but must not show progress below 0.
            update_(static_cast<float>(std::max(elapsed_, 0.0) / tween_.duration));
            return std::nullopt;
        }
        update_(1);
        return elapsed_ - tween_.duration;
    }

private:
    Tween tween_;
    Tween::Update update_;
    Seconds elapsed_ = 0;
};

class InstantMotion final : public Motion {
public:
    explicit InstantMotion(std::function<void(Node&)> change) : change_(std::move(change)) {}

    std::optional<Seconds> advance(Player& player, Seconds time) override {
        // Takes no time itself, so what is left of the frame is also how late the closure runs.
        player.call([&] { change_(player.node()); }, time);
        return time;
    }

private:
    std::function<void(Node&)> change_;
};

using Parts = std::shared_ptr<const std::vector<Action>>;

class SequenceMotion final : public Motion {
public:
    explicit SequenceMotion(Parts parts) : parts_(std::move(parts)) {}

    std::optional<Seconds> advance(Player& player, Seconds time) override {
        for (; index_ < parts_->size(); ++index_) {
            if (!current_) current_ = (*parts_)[index_].start();
            const auto left = current_->advance(player, time);
            if (!left || player.stopped()) return std::nullopt;
            current_.reset();
            // With parts of 0.3 s and 0.5 s, a frame of 0.4 s ends the first and gives 0.1 s to
            // the second.
            time = *left;
        }
        return time;
    }

private:
    Parts parts_;
    std::size_t index_ = 0;
    std::unique_ptr<Motion> current_;
};

class TogetherMotion final : public Motion {
public:
    explicit TogetherMotion(const std::vector<Action>& parts) {
        for (const Action& part : parts) unfinished_.push_back(part.start());
    }

    std::optional<Seconds> advance(Player& player, Seconds time) override {
        // The part that ends last leaves the least: parts of 0.2 s and 0.3 s in a frame of 0.5 s
        // leave 0.3 and 0.2, so 0.2 is returned.
        Seconds leastLeft = time;
        for (auto& part : unfinished_) {
            const auto left = part->advance(player, time);
            if (player.stopped()) return std::nullopt;
            if (!left) continue;
            leastLeft = std::min(leastLeft, *left);
            part.reset();
        }
        std::erase(unfinished_, nullptr);
        return unfinished_.empty() ? std::optional(leastLeft) : std::nullopt;
    }

private:
    std::vector<std::unique_ptr<Motion>> unfinished_;
};

class RepeatMotion final : public Motion {
public:
    RepeatMotion(Action action, int times) : action_(std::move(action)), timesLeft_(times) {}

    std::optional<Seconds> advance(Player& player, Seconds time) override {
        while (timesLeft_ != 0) {
            const bool fresh = !current_;
            // Each round is a new motion and so takes new start values.
            if (fresh) current_ = action_.start();
            const auto left = current_->advance(player, time);
            if (!left || player.stopped()) return std::nullopt;
            current_.reset();
            // Forever is negative and is not counted down, so it does not reach 0.
            if (timesLeft_ > 0) --timesLeft_;
            // An endless repeat of something that takes no time happens once a frame.
            if (timesLeft_ < 0 && fresh && *left >= time) return std::nullopt;
            time = *left;
        }
        return time;
    }

private:
    Action action_;
    int timesLeft_;
    std::unique_ptr<Motion> current_;
};

template <class Kind, class... Arguments>
Action actionOf(Arguments... arguments) {
    // Naming Starter picks the constructor: a Closure would accept this lambda as well and drop
    // the motion it returns.
    return Action(Action::Starter([=] { return std::make_unique<Kind>(arguments...); }));
}

}  // namespace

Action::Action(Tween tween) : Action(actionOf<TweenMotion>(std::move(tween))) {}

Action::Action(Closure closure)
    : Action(OnNode([closure = std::move(closure)](Node&) {
          if (closure) closure();
      })) {}

Action OnNode(std::function<void(Node&)> change) {
    return actionOf<InstantMotion>(std::move(change));
}

Action Sequence(std::vector<Action> parts) {
    return actionOf<SequenceMotion>(std::make_shared<const std::vector<Action>>(std::move(parts)));
}

Action Together(std::vector<Action> parts) {
    return actionOf<TogetherMotion>(std::move(parts));
}

Action Repeat(Action action, int times) {
    return actionOf<RepeatMotion>(std::move(action), times);
}

Action RepeatForever(Action action) {
    return Repeat(std::move(action), Forever);
}

}  // namespace engine
