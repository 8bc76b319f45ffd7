#pragma once

#include <gmock/gmock.h>

#include "autoplay/players/care.h"
#include "autoplay/playthrough.h"

namespace autoplay {

/// A test that plays one scene with a finger.
class SceneTest : public testing::Test {
protected:
    explicit SceneTest(const std::string& screen, const Rig::Options& options = {}) : rig(options) {
        openScreen(rig, screen);
    }

    /// Plays up to a step and forgets what was heard on the way.
    void skipTo(StepNumber step) {
        playUpTo(child, step);
        journal.clear();
    }

    /// Makes the awaited gesture, and returns how long after its end the next step opens or the scene ends.
    Seconds playAndWait() {
        playStep(child);
        const Seconds end = rig.now() - FrameInterval;  // Lifting the finger took a frame.
        waitForStep(rig);
        return rig.now() - end;
    }

    [[nodiscard]] const StepMachine& steps() const { return stepsOf(rig); }
    [[nodiscard]] const Sprite& hand() const { return rig.screen<CareScene>()->hintHand(); }
    [[nodiscard]] std::size_t timesHeard(const std::string& sound) const {
        return journal.times(Journal::Kind::Sound, sound).size();
    }

    Rig rig;
    Child child{rig};
    Finger& finger = child.finger;
    Journal& journal = rig.journal();
};

/// Times are seen to the frame.
inline auto about(Seconds time) {
    return testing::DoubleNear(time, 2.5 * FrameInterval);
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.5;
}

}  // namespace autoplay
