#pragma once

#include <string>
#include <type_traits>
#include <variant>

#include "activities/toolkit/hints.h"
#include "activities/toolkit/rub_sound.h"
#include "activities/toolkit/tool.h"

/// The three things that a step can wait for. A step fills in only what is its own.
namespace game {

/// A waiting step's number, from a scene's own enum.
struct StepNumber {
    template <class Step>
    requires std::is_enum_v<Step>
    constexpr StepNumber(Step step) : value(static_cast<int>(step)) {}

    int value;
};

struct Tap {
    StepNumber step;
    Node* target = nullptr;
    Hint hint;
    std::string sound = Tap_Sound;
    Closure onTap;
};

/// Ends as soon as the tool's box meets a target's.
struct Drag {
    StepNumber step;
    Tool tool;
    /// Tried in this order. None stands for the scene's DropMarker.
    Nodes targets;
    Hint hint;
    std::string pickSound = Tap_Sound;
    std::vector<std::string> dropSounds{"bubble_pop.mp3", "jumping.mp3"};

    Closure onPick;
    /// After every move of the tool.
    Closure onMove;
    /// The finger was lifted too early; the tool is about to go home.
    Closure onRelease;
    Closure onDrop;
};

/// A spot's opacity is the work done on it: foam builds up from 0, dirt wears away from 255.
enum class Spots { Foam, Dirt };
/// The opacities at which they count as done.
inline constexpr int FullFoam = 245;
inline constexpr int LastDirt = 15;

/// Every move changes each spot under the tool by one unit. Ends when all are done. Work done is never undone.
struct Rub {
    StepNumber step;
    Tool tool;
    Nodes spots;
    Spots kind = Spots::Dirt;
    Hint hint;
    std::string pickSound = Tap_Sound;

    double percentPerUnit = 0;
    /// For slower work, only every so many moves on a spot count.
    int movesPerUnit = 1;
    /// A bar of the step's own, in place of the progress panel.
    ProgressBar* bar = nullptr;
    RubSound::Clip sound;
    /// Shown while the tool is at work.
    Node* particles = nullptr;
    /// A move that touches no spot ends the sound and the particles.
    bool restsOffTarget = false;

    Closure onPick;
    /// After every move of the tool, once the spots have been worked.
    Closure onMove;
    /// After every unit of work.
    Closure onUnit;
    std::function<void(Node& spot)> onSpotDone;
    /// The tool stops working: off target, let go, or done.
    Closure onRest;
    Closure onDone;
};

using Gesture = std::variant<Tap, Drag, Rub>;

/// What the child must touch to begin.
Node& handleOf(const Gesture& gesture);

bool isDone(const Node& spot, Spots kind);
Nodes unfinished(const Nodes& spots, Spots kind);
/// One unit of work. A spot that is nearly done snaps to done.
void workOn(Node& spot, Spots kind);

}  // namespace game
