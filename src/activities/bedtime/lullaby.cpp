/*
 * Plays the lullaby and puts the baby to sleep. The music box is dragged into place, a tap starts
 * the tune, and the notes float up while the box rocks. Three things then run side by side on
 * different nodes: the rocking on MusicBox, the climb on each note, and the timing on Background,
 * which ends the rocking and sends the box away. fallAsleep is a separate last step that completes
 * the view.
 */
#include "activities/bedtime/sleeping_view.h"

namespace game::bedtime {
namespace {

// Ten points at half a second each make a climb of 5 seconds. The first is NoteSource, so the
// first beat goes on reaching the start.
constexpr Vec2 NotePath[]{NoteSource, {319, 249}, {462, 386}, {297, 492}, {445, 609},
                          {316, 722}, {434, 818}, {320, 903}, {440, 971}, {295, 1150}};
constexpr Seconds NoteBeat = 0.5;
constexpr Seconds TuneLength = 15;

Action floatUp() {
    std::vector<Action> moves;
    for (const Vec2 point : NotePath) moves.emplace_back(MoveTo(NoteBeat, point));
    return Sequence(std::move(moves));
}

// One swing takes 1.6 seconds and repeats without end, so whoever starts it must also stop it.
Action wobble() {
    return RepeatForever(Sequence(RotateTo(0.4, -10), RotateTo(0.4, 0), RotateTo(0.4, 10), RotateTo(0.4, 0)));
}

}  // namespace

void SleepingView::offerMusicBox(Seconds delay) {
    // Marks the drop place, a little below the {384, 100} where the box is set down; offerMusic
    // moves the marker for its own use.
    DropMarker->setPosition({384, 80});
    slideIn(MusicThumb, IntoSlot, delay, [this] {
        const Action setDown = Sequence(hopTo({384, 100}), thenBurstOnIt(), Delay(1), [this] { offerMusic(); });
        await(Drag{
            .step = Step::MusicBox,
            .tool = fromSlot(MusicThumb, MusicBox).heldAt({0, 80}),
            .hint = dropHint(MusicThumb, DragHintStart),
            .onPick = arrowsOver(DropMarker, {0, -25}),
            .onDrop = startOn(MusicBox, setDown),
        });
    });
}

void SleepingView::offerMusic() {
    // The tune starts from a tap on the open lid, where the star dances, not from anywhere on the box.
    DropMarker->setPosition({384, 120});
    await(Tap{
        .step = Step::PlayMusic,
        .target = DropMarker,
        .hint = arrowsOver(DropMarker),
        .onTap = [this] { playLullaby(); },
    });
}

void SleepingView::playLullaby() {
    hints.HideAllArrow();
    MusicBox->run(wobble());
    MusicToneAction();
}

void SleepingView::MusicToneAction() {
    // Notes set off half a second apart: the third appears at 1.5 seconds and ends its climb at
    // 6.5.
    for (int number = 1; auto* note : Note) note->run(Sequence(Delay(NoteBeat * number++), Show(), floatUp()));

    // Stopping can leave the box tilted by up to 10 degrees, hence the reset. It also stops
    // whatever else runs on MusicBox, so the sequence that calls this has to run on another node.
    const Closure comeToRest = [this] {
        MusicBox->stopActions();
        MusicBox->setRotation(0);
        burstAt(MusicBox->position());
    };
    // On Background, so that no loud praise follows the lullaby.
    Background->run(Sequence(withLoop("music_box_shorter.mp3", Delay(TuneLength)), comeToRest, Delay(1),
                             [this] { returnTool(thenOut(Departure::MusicBox, 0.3)); }));
}

void SleepingView::fallAsleep() {
    const Closure shutEyes = [this] {
        // An action still running on the closed eyes could change them again after they are shown.
        baby.ClosedEyes->stopActions();
        showAll({baby.ClosedEyes, SleepParticle});
    };
    NightLamp->run(Sequence(FadeIn(1), shutEyes, Delay(2), [this] { ViewComplete(); }));
}

}  // namespace game::bedtime
