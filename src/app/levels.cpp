#include "app/levels.h"

#include "activities/bath/bath_view.h"
#include "colouring/colouring_pages_selection.h"
#include "activities/teeth/teeth_cleaning.h"
#include "shell/scene_table.h"

namespace game {

void fillSceneTable() {
    SceneTable = {
        {1, teeth::TeethCleaning::createScene},
        {3, bath::BathView::createScene},
        {9, colouring::ColouringPages_Selection::createScene},
    };
}

}  // namespace game
