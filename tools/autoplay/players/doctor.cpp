/*
 * Has the shared care player bring the doctor scene up to its sticker step, swipes the list until
 * sticker 10 lies in the scroll window, taps it and lets the care player finish.
 */
#include "autoplay/players/doctor.h"

#include "activities/doctor/doctor_view.h"
#include "autoplay/players/care.h"

namespace autoplay {

void chooseSticker(Child& child, int sticker) {
    constexpr int MostSwipes = 5;
    const std::string image = numbered("DCM_Thumb_%d.png", sticker);
    const Sprite& button = *spritesNamed(image).front();
    const Rect window = boxOf(*all<ScrollView>().front());

    for (int swipes = 0; !window.contains(positionOf(button)); ++swipes) {
        if (swipes == MostSwipes) throw Stuck(image + " cannot be scrolled to");
        // With a window 300 wide and the button to its right, the stroke is -100: the finger goes
        // from 100 right of the centre to 100 left of it, pulling the list leftwards.
        const Vec2 stroke{std::copysign(window.size.width / 3, window.centre().x - positionOf(button).x), 0};
        child.finger.down(window.centre() - stroke);
        child.finger.slideTo(window.centre() + stroke);
        child.rig.wait(0.3);  // Lifted on the move, the finger would fling the list.
        child.finger.up();
        child.rig.wait(0.5);
    }
    child.finger.tap(positionOf(button));
}

void playDoctor(Child& child) {
    constexpr int LastSticker = 10;
    if (!waitForStep(child.rig)) return;
    playUpTo(child, doctor::Step::Stickers);
    child.pauseAtStep();
    chooseSticker(child, LastSticker);
    playCareScene(child);
}

}  // namespace autoplay
