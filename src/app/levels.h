#pragma once

namespace game {

/// Tells the shell which activity each level entry opens.
void fillSceneTable();

}  // namespace game
