/*
 * Slides the shower in and waits for a tap, which sets off three seconds of water and sound, then
 * a burst and the departure, with places and targets taken from the Rinse.
 */
#include "activities/bath/bath_view.h"

namespace game::bath {

void BathView::offerShower(const Rinse& rinse, Seconds delay) {
    slideIn(Shower, rinse.showerWayIn, delay, [this, rinse] {
        await(Tap{
            .step = rinse.step,
            .target = Shower,
            .hint = tapHint(Shower, {35, -120}, 1),
            .onTap = [this, rinse] { runShower(rinse); },
        });
    });
}

void BathView::runShower(const Rinse& rinse) {
    constexpr Seconds Duration = 3;
    // The fade runs on other nodes and does not hold up the sequence, so the equal Delay keeps the
    // water on until it ends.
    const auto washAway = [rinse] { runOnAll(rinse.washedAway, FadeOut(Duration)); };
    const Action water = Sequence(thenShow(ShowerWater), washAway, Delay(Duration), thenHide(ShowerWater));
    Shower->run(Sequence(pressFeedback(), withLoop("shower.mp3", water), thenBurstAt(rinse.burst),
                         thenOut(rinse.departure, 0.2)));
}

}  // namespace game::bath
