#pragma once

#include <memory>
#include <span>

#include "activities/toolkit/gestures.h"
#include "activities/toolkit/progress_panel.h"

namespace game {

/// Turns a scene's touches into the gesture that its current step waits for. Between a gesture's end and the next
/// `await` the scene is locked. It does not tell fingers apart: any finger moves the tool, and lifting any lets it go.
/// A touch that is taken away, as when the exit pop-up opens, lets go in the same way.
class StepMachine {
public:
    static constexpr int NoStep = 100000;

    struct Equipment {
        Hints& hints;
        ProgressPanel& progress;
        Node& timer;
        Node& dropMarker;
    };

    StepMachine(Node& scene, const Equipment& equipment);

    /// Opens a waiting step, at which the child may begin any of these gestures. The first one's hint is shown.
    void await(std::vector<Gesture> choices);
    /// Closes the waiting step, for a scene that has taken a touch some other way.
    void lock();

    /// A waiting step's number; one more while its tool is held or its tap plays out; two more once its tool is done.
    [[nodiscard]] int StepNo() const { return StepNo_; }
    [[nodiscard]] bool TouchLock() const { return phase_ != Phase::Waiting; }
    /// What the open step waits for; nothing while the scene is locked.
    [[nodiscard]] std::span<const Gesture> awaited() const;
    /// The drag or rub that is under way, if one is.
    [[nodiscard]] const Gesture* inProgress() const { return phase_ == Phase::Holding ? begun_.get() : nullptr; }

    /// The last touch, in the scene's space.
    [[nodiscard]] Vec2 TouchPos() const { return TouchPos_; }
    /// Of the tool that was picked last: the tool, its home, and the target that it was dropped on.
    [[nodiscard]] const Tool& tool() const { return tool_; }
    [[nodiscard]] Vec2 HomePos() const { return HomePos_; }
    [[nodiscard]] Node& target() const { return *target_; }

    /// Whether two nodes' boxes meet, wherever in the scene they are.
    [[nodiscard]] bool overlap(const Node& a, const Node& b) const;

private:
    enum class Phase { Locked, Waiting, Holding };

    void onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded();

    void open(const Closure& hint);
    void accept(const std::string& sound, Phase next);
    void finish();

    void begin(const Tap& tap);
    void begin(const Drag& drag);
    void begin(const Rub& rub);
    void takeUp(const Tool& tool);
    void carryTool();
    void letGo(const Hint& hint);

    void move(const Drag& drag);
    void move(const Rub& rub);
    void work(const Rub& rub, Node& spot);
    void rest(const Rub& rub);
    [[nodiscard]] ProgressBar& barOf(const Rub& rub) const;

    Node& scene_;
    Equipment equipment_;
    RubSound rubSound_;

    Phase phase_ = Phase::Locked;
    int StepNo_ = NoStep;
    /// Shared, since a gesture's own closure may open the next step.
    std::shared_ptr<const std::vector<Gesture>> choices_;
    std::shared_ptr<const Gesture> begun_;
    Tool tool_;
    Vec2 TouchPos_, HomePos_;
    Node* target_ = nullptr;
    int movesOnSpots_ = 0;
};

}  // namespace game
