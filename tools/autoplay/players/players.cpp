/*
 * Keeps the one table that ties a screen's class name to the factory that opens it, the function
 * that plays it and its level entry. Looking up a name serves to open and play a screen, while the
 * search for the next level holds the same rows against the child's finished set. The order of the
 * rows is therefore behaviour: it settles which level is played next.
 */
#include "autoplay/players/players.h"

#include "activities/bath/bath_view.h"
#include "activities/beach/castle_view.h"
#include "activities/bedtime/sleeping_view.h"
#include "activities/doctor/doctor_view.h"
#include "activities/dressup/dressup_view.h"
#include "activities/feeding/eating_view.h"
#include "activities/potty/toilet_view.h"
#include "activities/teeth/teeth_cleaning.h"
#include "autoplay/players/care.h"
#include "autoplay/players/doctor.h"
#include "autoplay/players/learning.h"
#include "colouring/colouring_pages.h"
#include "colouring/colouring_pages_selection.h"
#include "learning/color_matching.h"
#include "learning/connect_alphabet.h"
#include "learning/jigsaw_puzzle.h"
#include "learning/learning_activity.h"
#include "learning/memory_match.h"
#include "shell/character_selection_screen.h"
#include "shell/level_screen.h"
#include "shell/loading_screen.h"
#include "shell/loading_screen_complete.h"
#include "shell/main_screen.h"

namespace autoplay {

// Built on the first call and kept until the program ends, so the reference and the pointer that
// the two lookups hand out stay valid.
const std::vector<Player>& players() {
    static const std::vector<Player> table{
        {"Loading_Screen", Loading_Screen::createScene, waitOut},
        {"MainScreen", MainScreen::createScene, playMainScreen},
        {"CharacterSelectionScreen", CharacterSelectionScreen::createScene, playCharacterSelection},
        {"LevelScreen", LevelScreen::createScene, playLevelScreen},
        {"LoadingScreen_Complete", LoadingScreen_Complete::createScene, waitOut},

        {"TeethCleaning", teeth::TeethCleaning::createScene, playCareScene, 1},
        {"ToiletView", potty::ToiletView::createScene, playCareScene, 2},
        {"BathView", bath::BathView::createScene, playCareScene, 3},
        {"EatingView", feeding::EatingView::createScene, playCareScene, 4},
        {"DressupView", dressup::DressupView::createScene, playDressup, 5},
        {"LearningActivity", learning::LearningActivity::createScene, playLearningHub, 6},
        {"ColorMatching", learning::ColorMatching::createScene, playCareScene, 6},
        {"ConnectAlphabet", learning::ConnectAlphabet::createScene, playCareScene, 6},
        {"JigsawPuzzle", learning::JigsawPuzzle::createScene, playCareScene, 6},
        {"MemoryMatch", learning::MemoryMatch::createScene, playMemoryMatch, 6},
        {"SleepingView", bedtime::SleepingView::createScene, playCareScene, 7},
        {"CastleView", beach::CastleView::createScene, playCareScene, 8},
        {"ColouringPages_Selection", colouring::ColouringPages_Selection::createScene, playPageSelection, 9},
        {"ColouringPages", colouring::ColouringPages::createScene, playPainting, 9},
        {"DoctorView", doctor::DoctorView::createScene, playDoctor, 10},
    };
    return table;
}

// The name has to equal what Rig::screenName() makes of the running class, without its namespace.
// A screen class that is renamed or added needs its row changed too, or playing it throws.
const Player& playerOf(const std::string& screen) {
    const auto player = std::ranges::find(players(), screen, &Player::screen);
    if (player == players().end()) throw std::invalid_argument("there is no screen " + screen);
    return *player;
}

// Goes by screens, not by level numbers. Level 6 has five rows, so with the hub finished and
// ColorMatching not, the answer is still level 6, and SleepingView of level 7 follows only when
// all five are in the set.
const Player* nextLevelFor(const Child& child) {
    for (const Player& player : players()) {
        // Level 0 marks the shell's screens, which are played when they come up but are never a
        // goal.
        if (player.level > 0 && !child.finished.contains(player.screen)) return &player;
    }
    return nullptr;
}

}  // namespace autoplay
