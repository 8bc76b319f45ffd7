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

}  // namespace autoplay
