#pragma once

#include <string>

#include "activities/toolkit/nodes.h"
#include "common/motions.h"

/// Motions that recur in the care scenes.
namespace game {

/// The way into the screen for a thing that waits beside it.
inline constexpr Vec2 FromLeft{1000, 0};
inline constexpr Vec2 FromRight{-1000, 0};
inline constexpr Vec2 FromBelow{0, 1000};
inline constexpr Vec2 FromJustBelow{0, 500};

inline constexpr auto ToolCome_Sound = "ToolCome.mp3";
inline constexpr auto ToolReturn_Sound = "ToolsBack.mp3";

/// Several things do the same. `then` follows once, when all are done.
void moveAll(const Nodes& things, const Action& motion, const Closure& then);

/// After a delay, one thing or several slide as one, with one sound. `then` follows.
void slide(const Nodes& things, const Tween& way, Seconds delay, const Closure& then = {},
           const std::string& sound = ToolCome_Sound);
/// A second's slide along `wayIn` that overshoots a little, and the slide back out.
void slideIn(const Nodes& things, Vec2 wayIn, Seconds delay, const Closure& then = {},
             const std::string& sound = ToolCome_Sound);
void slideOut(const Nodes& things, Vec2 wayIn, Seconds delay, const Closure& then = {},
              const std::string& sound = ToolCome_Sound);
/// The way in alone, for a thing that has sounds or a sequel of its own.
Tween arrive(Vec2 wayIn);

/// How a dropped tool gets to its place.
Tween hopTo(Vec2 point, Seconds duration = 0.5);
/// How a tool gets back, with its sound.
Action flyTo(Vec2 home, Seconds duration = 0.5);

/// Sets another node going, as a part of this one's motion. It takes no time.
Closure startOn(Node* node, const Action& action);
/// A sound that is cut off when `meanwhile` is over: played once, or looped.
Action withSound(const std::string& sound, const Action& meanwhile);
Action withLoop(const std::string& sound, const Action& meanwhile);

/// A vessel hops to `at` and tips; `stream` flows for as long as `meanwhile` takes; then the vessel rights itself.
struct Pour {
    Vec2 at;
    float angle = 0;
    Node* stream = nullptr;
    Action meanwhile;
    /// As the stream ends.
    Closure then;
};
Action pour(const Pour& how);

/// A bin that has been given something stretches up and rocks for 0.8 s.
Action DustbinEffect();

}  // namespace game
