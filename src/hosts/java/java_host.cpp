/*
 * Builds the game for a Java host and turns its touch points into design coordinates.
 */
#include "hosts/java/java_host.h"

namespace java {

// Flips y as well as scaling: y = 0 gives the full design height, and y = pixels.height gives 0.
engine::Vec2 Surface::toDesign(float x, float y) const {
    const engine::Size pixels = surfaceSize();
    return {x / pixels.width * engine::DesignSize.width, (1 - y / pixels.height) * engine::DesignSize.height};
}

JavaHost::JavaHost(JavaVM& vm, const Files& files, engine::Size pixels)
    : surface_(pixels),
      assets_(files.assetFolder, log_, platform::FileAssets::Decoding::Ahead),
      audio_(files.assetFolder, log_),
      store_(files.store, log_),
      link_(vm),
      game_({surface_, assets_, audio_, store_, log_, std::random_device{}()}, link_) {}

}  // namespace java
