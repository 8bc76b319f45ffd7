#include "app/levels.h"

#include "activities/bath/bath_view.h"
#include "activities/doctor/doctor_view.h"
#include "activities/teeth/teeth_cleaning.h"
#include "activities/potty/toilet_view.h"
#include "learning/learning_activity.h"
#include "colouring/colouring_pages_selection.h"
#include "shell/scene_table.h"

namespace game {

void fillSceneTable() {
    SceneTable = {
        {1, teeth::TeethCleaning::createScene},
        {2, potty::ToiletView::createScene},
        {3, bath::BathView::createScene},
        {6, learning::LearningActivity::createScene},
        {9, colouring::ColouringPages_Selection::createScene},
        {10, doctor::DoctorView::createScene},
    };
}

}  // namespace game
