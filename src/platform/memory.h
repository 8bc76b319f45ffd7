#pragma once

namespace platform {

/// For a program of our own, at its start: makes the memory of a scene's images go back to the system with the scene.
void releaseLargeBlocksWhenFreed();

}  // namespace platform
