#include "activities/potty/toilet_view.h"

namespace game::potty {
namespace {

constexpr double PercentPerUnit = 0.408 / 26;
/// From the soap or the towel's thumbnail to where its hint begins.
constexpr Vec2 SpotHintStart{20, 10};

/// The first drip falls from the drop's own place, and all later ones from a little above it.
Action dripLoop(int number, Vec2 place) {
    constexpr Vec2 Fall{0, -20};
    Random& random = stage().random();
    const Seconds pause = number % 2 == 1 ? random.whole(2, 4) : random.whole(1, 3);
    return RepeatForever(
        Sequence(Show(), Delay(pause), MoveTo(1, place + Fall), Delay(0.1), Hide(), MoveTo(0.1, place - Fall)));
}

/// What running water does to the hands, it begins after a second and takes three more.
Action underWater(Tween (*fade)(Seconds)) {
    return Sequence(Delay(1), fade(3));
}

}  // namespace

Nodes ToiletView::washRoom() const {
    return {WashBackground, LeftHand, RightHand, TapBody, TapHandle, Soap};
}

void ToiletView::enterWashRoom(Seconds delay) {
    const auto swap = [this] {
        showAll(washRoom());
        hideAll({Seat.LowerBody, Seat.Diaper});  // The wash room covers the rest.
    };
    flash(delay, swap, [this] { wetHands(); });
}

void ToiletView::offerHandle(Step step, const Action& onceTurned) {
    await(Tap{
        .step = step,
        .target = TapHandle,
        .hint = tapHint(TapHandle, {35, 15}),
        .onTap = [this, onceTurned] { turnHandle(onceTurned); },
    });
}

void ToiletView::turnHandle(const Action& onceTurned) const {
    // The frames are cut around another point than the handle at rest, so both change at once.
    const auto frames = series("QZTM_Tap_%d.png", 2);
    TapHandle->setImage(frames.front());
    TapHandle->setPosition({383, 722});
    TapHandle->run(Sequence(withLoop("screw.mp3", Repeat(Animate(frames, 0.2), 2)), onceTurned));
}

/// The child opens the tap, the hands get wet, and the child shuts it again.
void ToiletView::offerWater(Step open, Step shut, const Closure& asItRuns, const Closure& then) {
    const auto runWater = [this] {
        TapWater->show();
        runOnAll(WaterDrop, underWater(FadeIn));
    };
    const auto offerToShut = [=, this] { offerHandle(shut, Sequence(thenHide(TapWater), then)); };
    offerHandle(open, Sequence(runWater, asItRuns, withLoop("BV_pipe_water.mp3", Delay(4)), offerToShut));
}

void ToiletView::wetHands() {
    const auto startDripping = [this] {
        for (int number = 1; auto* drop : WaterDrop) drop->run(dripLoop(number++, drop->position()));
    };
    offerWater(Step::OpenToWet, Step::ShutAfterWetting, startDripping, [this] { offerSoap(); });
}

void ToiletView::offerSoap() {
    await(Rub{
        .step = Step::Soap,
        .tool = itself(Soap).heldAt({0, 70}),
        .spots = FoamSpot,
        .kind = Spots::Foam,
        .hint = spotHint(Soap->position() + SpotHintStart, FoamSpot, Spots::Foam, PointBelow),
        .percentPerUnit = PercentPerUnit,
        .sound = {"Darno_soap_rubbing.mp3", 0.42},
        .particles = SoapBubbles,
        .onMove = [this] { soakUpDrops(); },
        .onSpotDone = burstOnSpot(),
        .onDone = [this] { returnTool(thenCome(Arrival::Rinse)); },
    });
}

/// Each spot of foam has a drop, elsewhere on the hands, that fades as the foam grows.
void ToiletView::soakUpDrops() {
    for (std::size_t k = 0; k < FoamSpot.size(); ++k)
        WaterDrop[k]->setOpacity(Opaque - std::min(FoamSpot[k]->opacity(), FullFoam));
}

void ToiletView::rinseHands() {
    const auto washFoamOff = [this] { runOnAll(FoamSpot, underWater(FadeOut)); };
    offerWater(Step::OpenToRinse, Step::ShutAfterRinsing, washFoamOff, thenCome(Arrival::Towel));
}

void ToiletView::offerTowel(Seconds delay) {
    slideIn(TowelThumb, FromLeft, delay, [this] {
        await(Rub{
            .step = Step::Towel,
            .tool = fromSlot(TowelThumb, Towel).heldAt({0, 50}),
            .spots = WaterDrop,
            .hint = spotHint(TowelThumb->position() + SpotHintStart, WaterDrop, Spots::Dirt, PointBelow),
            .percentPerUnit = PercentPerUnit,
            .sound = {"towel_rub.mp3", 0.5},
            .particles = TowelDust,
            .onSpotDone = burstOnSpot(),
            .onDone = [this] { returnTool(thenOut(Departure::Towel, 0.2)); },
        });
    });
}

void ToiletView::leaveWashRoom(Seconds delay) {
    const auto swap = [this] {
        hideAll(washRoom());
        hideAll(Seat.allButEyelids());
        Seat.ClosedEyes->stopActions();
        Seat.ClosedEyes->hide();
        BabyLayer->setPosition(BabyOnTheFloor);
        BabyLayer->show();
    };
    flash(delay, swap, thenComplete(0.5));
}

}  // namespace game::potty
