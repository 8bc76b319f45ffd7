#include "app/levels.h"

#include "activities/bath/bath_view.h"
#include "colouring/colouring_pages_selection.h"
#include "shell/scene_table.h"

namespace game {

void fillSceneTable() {
    SceneTable = {
        {3, bath::BathView::createScene},
        {9, colouring::ColouringPages_Selection::createScene},
    };
}

}  // namespace game
