#pragma once

#include <string>
#include <vector>

#include "engine/action.h"

/// The actions that scenes are written in. Each takes its start values when it starts, not when it is built.
namespace engine {

Tween Delay(Seconds duration);

Tween MoveTo(Seconds duration, Vec2 point);
Tween JumpTo(Seconds duration, Vec2 point, float height, int jumps);
/// Relative moves add up with whatever else moves the node meanwhile.
Tween MoveBy(Seconds duration, Vec2 offset);
Tween JumpBy(Seconds duration, Vec2 offset, float height, int jumps);

Tween ScaleTo(Seconds duration, float scale);
Tween ScaleTo(Seconds duration, float scaleX, float scaleY);

/// Whole turns that the node has already made are forgotten first, so RotateTo(720) spins every time.
Tween RotateTo(Seconds duration, float degrees);
Tween RotateBy(Seconds duration, float degrees);
/// RotateTo about the vertical axis.
Tween YawTo(Seconds duration, float degrees);

Tween FadeTo(Seconds duration, int opacity);
Tween FadeIn(Seconds duration);
Tween FadeOut(Seconds duration);

/// For a ProgressBar.
Tween FillTo(Seconds duration, float percent);
/// For a Sprite, which keeps the last frame afterwards.
Tween Animate(const std::vector<std::string>& images, Seconds perFrame);
/// For a Sprite.
Action SetImage(const std::string& image);

Action Show();
Action Hide();
Action Place(Vec2 point);
/// Plays a sound effect once.
Action Play(const std::string& sound);

Tween BackIn(Tween tween);
Tween BackOut(Tween tween);
Tween BackInOut(Tween tween);
Tween ElasticInOut(Tween tween, float period);

}  // namespace engine
