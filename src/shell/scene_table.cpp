/*
 * Looks LEVEL_NO up with find(), so an unknown level leaves both table and scene unchanged.
 */
#include "shell/scene_table.h"

#include "common/globals.h"

namespace game {

void openCurrentLevel() {
    if (const auto entry = SceneTable.find(LEVEL_NO); entry != SceneTable.end()) stage().replaceScene(entry->second());
}

}  // namespace game
