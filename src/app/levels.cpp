#include "app/levels.h"

#include "activities/bath/bath_view.h"
#include "shell/scene_table.h"

namespace game {

void fillSceneTable() {
    SceneTable = {
        {3, bath::BathView::createScene},
    };
}

}  // namespace game
