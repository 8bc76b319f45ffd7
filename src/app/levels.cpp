/*
 * Fills the shared table that leads from a level's number to the function that creates its scene.
 * The functions are stored and not called, so no activity is built here. GameApplication does this
 * before it opens its first screen. The whole table is assigned, so a second call leaves the same
 * entries.
 */
#include "app/levels.h"

#include "activities/bath/bath_view.h"
#include "activities/beach/castle_view.h"
#include "activities/bedtime/sleeping_view.h"
#include "activities/doctor/doctor_view.h"
#include "activities/dressup/dressup_view.h"
#include "activities/feeding/eating_view.h"
#include "activities/potty/toilet_view.h"
#include "activities/teeth/teeth_cleaning.h"
#include "colouring/colouring_pages_selection.h"
#include "learning/learning_activity.h"
#include "shell/scene_table.h"

namespace game {

void fillSceneTable() {
    SceneTable = {
        {1, teeth::TeethCleaning::createScene},
        {2, potty::ToiletView::createScene},
        {3, bath::BathView::createScene},
        {4, feeding::EatingView::createScene},
        {5, dressup::DressupView::createScene},
        {6, learning::LearningActivity::createScene},
        {7, bedtime::SleepingView::createScene},
        {8, beach::CastleView::createScene},
        {9, colouring::ColouringPages_Selection::createScene},
        {10, doctor::DoctorView::createScene},
    };
}

}  // namespace game
