#pragma once

#include <filesystem>

#include "engine/particle_style.h"

namespace platform {

/// Reads a particle description (docs/assets.md). Throws std::runtime_error with the reason, also for a key that
/// means nothing.
engine::ParticleStyle readParticleStyle(const std::filesystem::path& path);

}  // namespace platform
