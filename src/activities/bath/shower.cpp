#include "activities/bath/bath_view.h"

namespace game::bath {

void BathView::offerShower(const Rinse& rinse, Seconds delay) {
    slideIn(Shower, rinse.showerWayIn, delay, [this, rinse] {
        await(Tap{.step = rinse.step,
                  .target = Shower,
                  .hint = tapHint(Shower->position() + Vec2{35, -120}, 1),
                  .onTap = [this, rinse] { runShower(rinse); }});
    });
}

void BathView::runShower(const Rinse& rinse) {
    constexpr Seconds Duration = 3;
    const auto turnOn = [this, rinse] {
        ShowerWater->show();
        startLoop("shower.mp3");
        runOnAll(rinse.washedAway, FadeOut(Duration));
    };
    const auto turnOff = [this] {
        ShowerWater->hide();
        stopLoop();
    };
    Shower->run(Sequence(pressFeedback(), turnOn, Delay(Duration), turnOff, thenBurstAt(rinse.burst),
                         thenOut(rinse.departure, 0.2)));
}

}  // namespace game::bath
