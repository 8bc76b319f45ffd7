#include "activities/doctor/doctor_view.h"
#include "activities/toolkit/standing_baby.h"

namespace game::doctor {

/// The list runs once from its far end to its start, to show that there is more.
void DoctorView::bringStickers(Seconds delay) {
    const auto showEnd = [this] { StickerList->scrollToRight(0); };
    const auto runToStart = [this] { StickerList->scrollToLeft(0.8); };
    slideIn(StickerPanel, FromBelow, delay);
    StickerList->run(Sequence(Delay(delay), arrive(FromBelow), showEnd, Delay(0.1), runToStart, Delay(0.8),
                              [this] { awaitStickerOrDone(); }));
}

/// The list's buttons take their touches themselves. Done is out of reach until the first sticker has landed.
void DoctorView::awaitStickerOrDone() {
    await(Tap{
        .step = Step::Stickers,
        .target = DoneButton,
        .onTap = startOn(DoneButton, Sequence(pressFeedback(), Park(), thenOut(Departure::Stickers))),
    });
}

void DoctorView::OnButtonClick(Button& button, int sticker) {
    if (steps.TouchLock()) return;
    steps.lock();
    playSound("starTouch.mp3");
    button.run(squashPulse());

    const Vec2 start = fromWorld(button.pressPoint());
    const Tween flight = MoveTo(0.5, PlacedSticker->position());
    FlyingSticker->setImage(numbered("DCM_Sticker_Use_%d.png", sticker));
    FlyingSticker->run(
        Sequence(Place(start), Show(), Together(flight, ScaleTo(0.5, 1)), Hide(), [this] { stickOn(); }));
    StickerParticle->restart();
    StickerParticle->run(Sequence(Place(start), Show(), flight, Hide()));
}

void DoctorView::stickOn() {
    PlacedSticker->setImage(FlyingSticker->image());
    PlacedSticker->show();
    burstAt(PlacedSticker->position(), 0.5);
    DoneButton->setPosition(DonePosition);
    awaitStickerOrDone();
}

void DoctorView::takeStickersAway(Seconds delay) {
    slideOut({StickerList, StickerPanel}, FromBelow, delay, [this] {
        ViewComplete();
        Mouth->setImage(forBaby(HappyMouth));
    });
}

}  // namespace game::doctor
