#pragma once

#include "bake/sound/clip.h"
#include "bake/sound/recipes.h"

/// What sox, flite, abc2midi, FluidSynth and LAME do for us.
namespace bake {

Clip withEffects(const Clip& clip, const Words& soxEffects);
Clip synthesised(const Words& soxSynth);
Clip spoken(const std::string& text, double hertz, double stretch);
Clip performed(const std::string& abc);

/// The bytes of an MP3 file that decodes to exactly the clip's length.
std::string mp3Of(const Clip& clip);
/// The same, for a clip whose end runs on into its start.
std::string loopingMp3Of(const Clip& loop);

}  // namespace bake
