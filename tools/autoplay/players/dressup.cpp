/*
 * Plays the dress-up scene as one chain of taps, each held back until the scene's touch lock
 * opens. Once Next is in sight, the taps still to come do nothing and the final wait returns at
 * once.
 */
#include "activities/dressup/dressup_view.h"
#include "autoplay/players/players.h"

namespace autoplay {

/// Puts on one thing of each kind, picked at random from both pages, and presses Done.
void playDressup(Child& child) {
    using namespace dressup;
    const DressupView& scene = *child.rig.screen<DressupView>();
    const auto ended = [&] { return inSight(scene.panel().nextButton()); };
    const auto tapInTurn = [&](const std::string& image) {
        child.rig.waitUntil([&] { return ended() || !scene.TouchLock(); }, "its turn");
        if (ended()) return;
        child.pauseAtStep();
        child.finger.tapImage(image);
    };

    for (int category = 1; category <= CategoryCount; ++category) {
        // With n items a page, 1 to n are on the first page and n + 1 to 2n on the second, which
        // needs the extra tap.
        const int item = stage().random().whole(1, 2 * ItemsPerPage);
        tapInTurn(numbered("DM_DressThumb_%d.png", category));
        if (item > ItemsPerPage) tapInTurn("DM_Up.png");
        tapInTurn(cardImage(category, item));
    }
    tapInTurn("QZMU_Done_Button.png");
    child.rig.waitUntil(ended, "Next");
}

}  // namespace autoplay
