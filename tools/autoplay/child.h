#pragma once

#include <set>
#include <string>

#include "autoplay/finger.h"
#include "autoplay/sight.h"

namespace autoplay {

/// Who is playing: a finger, some habits, and a memory of what is done.
struct Child {
    struct Habits {
        /// Lets go too early once at every holding step.
        bool letsGo = false;
        /// Opens and closes the exit pop-up at every waiting step.
        bool interrupts = false;
        /// Does just what the hint hand shows, before anything that it would think of by itself.
        bool followsHand = false;
    };

    explicit Child(Rig& game, Habits ways) : rig(game), habits(ways) {}
    explicit Child(Rig& game) : Child(game, {}) {}

    /// What happens at every waiting step before the child acts: a moment's look, and the interruption if that is a
    /// habit.
    void pauseAtStep();
    /// Says no to the exit pop-up, if it is open.
    void closeExitPopUp();
    /// Opens a baby or a page, after its video if it is locked.
    void unlockAndOpen(const std::string& image);

    Rig& rig;
    Finger finger{rig};
    Habits habits;
    /// The screens that have been played to their end.
    std::set<std::string> finished;
    Seconds longestRub = 0;
    /// Noted by a child who follows the hand: the steps that show none, and the rubs whose hand leads the tool across
    /// its work and out again.
    std::set<int> stepsWithoutHand, rubsOvershot;
};

}  // namespace autoplay
