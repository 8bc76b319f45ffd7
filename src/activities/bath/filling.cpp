/*
 * Fills the tub and spreads the sheet. Tapping the water button opens a popup in which two gauges
 * are raised by two taps apiece; closing it lets the water rise in the tub. The sheet is then
 * dragged in and unfolded by three taps, after which ToolOut sends its thumbnail away and the baby
 * comes. Gauge turns and folds are both table-driven, with an index choosing the step, target or
 * image.
 */
#include <array>

#include "activities/bath/bath_view.h"

namespace game::bath {
namespace {

constexpr Vec2 SheetBurst{390, 478};

// One tap on the sheet: where its hint points and the image that the tap reveals.
struct Unfolding {
    Step step;
    Vec2 hint;
    const char* image;
};
constexpr std::array<Unfolding, 3> Unfoldings{{
    {Step::FirstUnfold, {415, 665}, "BBM_Sheet_Use_2.png"},
    {Step::SecondUnfold, {625, 340}, "BBM_Sheet_Use_3.png"},
    {Step::ThirdUnfold, {220, 340}, "BBM_Sheet_Use_4.png"},
}};

}  // namespace

void BathView::offerWaterButton(Seconds delay) {
    after(delay, *Background, [this] {
        await(Tap{
            .step = Step::WaterButton,
            .target = WaterButton,
            .hint = tapHint(WaterButton, {35, 10}),
            .onTap = [this] { TempPopup.open(thenCome(Arrival::FirstGaugeHalf, 0.5)); },
        });
    });
}

/// Each gauge is tapped twice, and rises by half each time.
void BathView::offerGauge(std::size_t turn, Seconds delay) {
    struct Turn {
        Step step;
        Gauge gauge;
        Closure then;
    };
    // Built on each call because it copies the gauge members and makes closures from this object.
    // Turn 1, for example, fills FirstGauge to the top and leads to SecondGaugeHalf. The index is
    // unchecked, so turn must be 0 to 3.
    const Turn now = std::to_array<Turn>({
        {Step::FirstGaugeHalf, FirstGauge, thenCome(Arrival::FirstGaugeFull, 0.1)},
        {Step::FirstGaugeFull, FirstGauge, thenCome(Arrival::SecondGaugeHalf, 0.1)},
        {Step::SecondGaugeHalf, SecondGauge, thenCome(Arrival::SecondGaugeFull, 0.1)},
        {Step::SecondGaugeFull, SecondGauge, thenOut(Departure::TempPopup)},
    })[turn];

    // The row is captured by value, since the local is gone by the time the delay has passed.
    after(delay, *Background, [this, now] {
        await(Tap{
            .step = now.step,
            .target = now.gauge.Back,
            .hint = tapHint(now.gauge.Back, {30, -135}),
            .onTap = [this, now] { raiseGauge(now.gauge, now.then); },
        });
    });
}

void BathView::raiseGauge(Gauge gauge, const Closure& then) const {
    // The target is relative to the present level: a bar at 0 goes to 50 on the first tap and to
    // 100 on the second.
    gauge.Bar->run(Sequence(FillTo(1.5, gauge.Bar->percent() + 50), then));
    playSound("water_out.mp3");
    PopupWater->run(Animate(series("PSM_Water_P_%d.png", 4), 0.37));
}

void BathView::closeTempPopup() {
    TempPopup.close({.sound = ZoomInSound, .backdropLag = 0.5}, thenCome(Arrival::Water, 0.5));
}

void BathView::fillTub(Seconds delay) {
    const Nodes streams{TapWaterParticle, WaterSplashParticle};
    // TubWater was created at scale 0, so growing to 1 over three seconds makes the water appear.
    // The streams are visible just for that time.
    TubWater->run(Sequence(Delay(delay), thenShow(streams), withLoop("TapPour_water.mp3", ScaleTo(3, 1)),
                           thenHide(streams), thenCome(Arrival::Sheet)));
}

void BathView::offerSheet(Seconds delay) {
    DropMarker->setPosition({384, 525});
    slideIn(SheetThumb, FromLeft, delay, [this] {
        const Action land =
            Sequence(hopTo({385, 525}), thenBurstAt(SheetBurst), squashPulse(), [this] { offerUnfolding(0); });
        await(Drag{
            .step = Step::Sheet,
            .tool = fromSlot(SheetThumb, BathSheet),
            .hint = slotHint(SheetThumb),
            .onDrop = startOn(BathSheet, land),
        });
    });
}

void BathView::offerUnfolding(std::size_t fold) {
    // Ends the recursion between offerUnfolding and unfold: after fold 2, unfold passes 3, which
    // equals the table size.
    if (fold == Unfoldings.size()) return ToolOut(Departure::Sheet, 0);
    await(Tap{
        .step = Unfoldings[fold].step,
        .target = BathSheet,
        .hint = tapHint(Unfoldings[fold].hint, 1),
        .onTap = [this, fold] { unfold(fold); },
    });
}

void BathView::unfold(std::size_t fold) {
    const Action rock = Sequence(RotateTo(0.2, -3), RotateTo(0.2, 0), RotateTo(0.2, 3), RotateTo(0.2, 0));
    BathSheet->setImage(Unfoldings[fold].image);
    burstAt(SheetBurst);
    // The next tap is offered after the rocking, so a fold can't be started while the last one is
    // still moving.
    BathSheet->run(Sequence(rock, [this, fold] { offerUnfolding(fold + 1); }));
}

}  // namespace game::bath
