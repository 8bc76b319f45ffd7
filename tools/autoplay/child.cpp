/*
 * Combines finger actions with waits into what a child does between gestures: pausing at a step,
 * dismissing the exit pop-up and opening locked items.
 */
#include "autoplay/child.h"

#include "common/globals.h"

namespace autoplay {

void Child::pauseAtStep() {
    rig.wait(0.2);
    if (!habits.interrupts) return;
    finger.tapImage("QZC_Level_Button.png");
    rig.waitUntil([] { return open_check == 1; }, "the exit pop-up", 1);
    rig.wait(0.5);
    closeExitPopUp();
}

void Child::closeExitPopUp() {
    if (open_check == 1) finger.tapImage("BEM_No.png");
}

void Child::unlockAndOpen(const std::string& image) {
    constexpr auto Watch = "BCS_CM_Popup_1.png";
    constexpr Seconds Debounce = 1.1;
    constexpr int MostTaps = 5;
    const auto opened = sceneChange();
    // Waits before the first tap too, since the scene may already be changing. Five taps and six
    // waits without a change end in Stuck.
    for (int taps = 0; !rig.waitFor(opened, Debounce); ++taps) {
        if (taps == MostTaps) throw Stuck(image + " does not open");
        // While the video pop-up is showing, it is tapped instead of the item.
        finger.tapImage(seen(Watch) != nullptr ? Watch : image);
    }
}

}  // namespace autoplay
