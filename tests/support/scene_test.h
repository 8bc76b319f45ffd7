#pragma once

#include <gmock/gmock.h>

#include "autoplay/players/care.h"
#include "autoplay/players/hand.h"
#include "autoplay/playthrough.h"

namespace autoplay {

inline constexpr auto Arrow = "arrowWixeltend_Ruvo.png";
/// What the host is told, in a window of the design size.
inline constexpr auto HideIconAd = "showIconAd 0 1024 0 0";

/// Times are seen to the frame.
inline auto about(Seconds time) {
    return testing::DoubleNear(time, 2.5 * FrameInterval);
}

/// Any of the sounds for something put in the wrong place.
inline auto aRefusal() {
    return testing::AnyOf("Noo.mp3", "Oho.mp3", "no.mp3", "ohono.mp3");
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.5;
}

/// A test that plays one scene with a finger.
class SceneTest : public testing::Test {
protected:
    /// A line of a scene's script.
    struct Beat {
        int step;
        /// From the end of its gesture to the next step.
        Seconds pause;
        int times = 1;
    };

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

    /// Plays on, expecting these steps in order and on time. A step out of turn ends the test.
    void expectScript(std::initializer_list<Beat> script) {
        for (const auto& [step, pause, times] : script) {
            for (int time = 1; time <= times; ++time) {
                if (!waitForStep(rig)) giveUp(rig, step, "the scene ended first");
                if (steps().StepNo() != step) giveUp(rig, steps().StepNo(), numbered("step %d was due", step));
                EXPECT_THAT(playAndWait(), about(pause)) << "after step " << step << ", time " << time;
            }
        }
    }

    [[nodiscard]] const StepMachine& steps() const { return stepsOf(rig); }
    [[nodiscard]] const Sprite& hand() const { return handOf(rig); }
    [[nodiscard]] std::vector<Seconds> heardAt(const std::string& sound) const {
        return journal.times(Journal::Kind::Sound, sound);
    }
    [[nodiscard]] std::size_t timesHeard(const std::string& sound) const { return heardAt(sound).size(); }

    Rig rig;
    Child child{rig};
    Finger& finger = child.finger;
    Journal& journal = rig.journal();
};

}  // namespace autoplay
