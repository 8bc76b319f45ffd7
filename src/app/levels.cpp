#include "app/levels.h"

#include "shell/scene_table.h"

namespace game {

void fillSceneTable() {
    SceneTable = {};
}

}  // namespace game
