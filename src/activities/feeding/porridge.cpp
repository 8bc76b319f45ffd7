/*
 * Makes porridge and feeds it to the baby: milk is poured into a bowl, cereal is scooped in from a
 * box, and the mix is stirred and eaten with a spoon. The scooping is a loop of dip, carry, tip
 * and count that goes round until DoneCount reaches Scoops. In the stirring, two opacities fall
 * side by side: that of a hidden area tells the rub when it is finished, and that of the dry heap
 * picks the picture of the mix. The other steps follow one another through callbacks, arrivals and
 * departures.
 */
#include "activities/feeding/eating_view.h"

namespace game::feeding {
namespace {

constexpr Vec2 OverBowl{160, 190};
constexpr int Scoops = 2;

/// Every move of the spoon takes this much of the dry heap's opacity.
constexpr int OpacityPerStir = 2;
// Belongs with the rub's percentPerUnit: 122 * 0.816 is 99.6, just about the full hundred. At 2 a
// stir, a heap that starts at 255 ends at 255 - 244 = 11, well below Smooth.
constexpr int StirsNeeded = 122;
/// The heap's opacities from which on the porridge is half mixed, and smooth.
constexpr int HalfMixed = 174, Smooth = 93;

}  // namespace

void EatingView::offerCerealMilk(Seconds delay) {
    // The marker stays here for the cereal too: awaitCerealCarry relies on it, and the scoop's
    // trip to the box uses AuxMarker.
    DropMarker->setPosition(OverBowl);
    slideIn(porridge.bowl(), FromLeft, delay);
    slideIn(porridge.CerealMilk.Thumb, FromRight, delay + 1, [this] {
        await(Drag{
            .step = Step::CerealMilk,
            .tool = porridge.CerealMilk.tool(),
            .hint = dropHint(porridge.CerealMilk.Thumb, {60, 30}, {40, -10}),
            .onDrop = [this] { pourMilk(); },
        });
    });
}

void EatingView::pourMilk() {
    // The milk grows on its own sprite, and the wait of the same 2 s keeps the pouring sound going
    // until it has spread.
    const Action fill = Sequence(startOn(porridge.CerealBowlMilk, ScaleTo(2, 1)), Delay(2));
    const Pour intoBowl{.at = {290, 425},
                        .angle = -80,
                        .stream = porridge.CerealMilkParticle,
                        .meanwhile = withLoop("pouring-milk.mp3", fill),
                        .then = thenBurstAt({175, 190})};
    porridge.CerealMilk.InHand->run(Sequence(pour(intoBowl), flyHome(), thenOut(Departure::CerealMilk, 0.3)));
}

void EatingView::bringCerealBox(Seconds delay) {
    // Must happen before the first scoop. A count left over from before would end the scooping
    // early and make the heap too large.
    DoneCount = 0;
    slideIn({porridge.CerealBox.Body, porridge.CerealSpoon.Thumb}, FromRight, delay, [this] {
        const Action ontoTable = putLidOn({-90, 15}, thenBurstOnIt());
        await(Tap{
            .step = Step::OpenBox,
            .target = porridge.CerealBox.Lid,
            .hint = tapHint(porridge.CerealBox.Body, {37, 85}),
            .onTap = startOn(porridge.CerealBox.Lid, Sequence(ontoTable, [this] { offerCerealScoop(); })),
        });
    });
}

// Needed only for the first scoop. For the second, CerelacCountCheck goes straight back to
// awaitCerealDip, as the scoop is already in use.
void EatingView::offerCerealScoop() {
    const Scoop& scoop = porridge.CerealSpoon;
    AuxMarker->setPosition({604, 287});
    await(Drag{
        .step = Step::ScoopToBox,
        .tool = standingFor(scoop.Thumb, scoop.InHand).heldAt(ScoopGrip),
        .targets = AuxMarker,
        .hint = dragHint(scoop.Thumb, PointBelow, AuxMarker),
        .onDrop = startOn(scoop.InHand, Sequence(hopTo({645, 333}), [this] { awaitCerealDip(); })),
    });
}

void EatingView::awaitCerealDip() {
    const Scoop& scoop = porridge.CerealSpoon;
    const auto fill = [this] {
        // The cereal in the box sinks by 15 with each dip, so two scoops take it from y = 107, set
        // in addCerealBox, down to 77.
        porridge.CerealBox.Contents->run(MoveBy(0.2, {0, -15}));
        porridge.CerealSpoon.Fill->show();
    };
    awaitTapOn(Step::DipCereal, scoop.InHand, TinHint, Sequence(dipScoop(fill), [this] { awaitCerealCarry(); }));
}

void EatingView::awaitCerealCarry() {
    await(Drag{
        .step = Step::CerealToBowl,
        .tool = itself(porridge.CerealSpoon.InHand).heldAt(ScoopGrip),
        .hint = dropHint(porridge.CerealSpoon.InHand, {75, 30}),
        .onDrop = [this] { tipCereal(); },
    });
}

void EatingView::tipCereal() {
    const Scoop& scoop = porridge.CerealSpoon;
    // The count goes up once for each tipping, before CerelacCountCheck reads it. The cast is
    // needed because 1 / 2 in integers would be 0; with it the heap grows to 0.5 and then to 1.
    const float heap = static_cast<float>(++DoneCount) / Scoops;
    scoop.InHand->run(Sequence(hopTo({220, 323}), Delay(0.5), thenBurstAt(OverBowl), [this] { CerelacCountCheck(); }));
    // The argument of Place is evaluated now, before the fall begins, so it holds the filling's
    // place in the scoop. Without that step the second scoopful would appear 100 too low.
    scoop.Fill->run(
        Sequence(Delay(0.5), Play("DT_Cream.mp3"), MoveBy(0.5, {0, -100}), Hide(), Place(scoop.Fill->position())));
    // The heap starts to grow after 1 s, just when the falling cereal has arrived: 0.5 s of
    // waiting and 0.5 s of falling.
    porridge.CerealBowlCereal->run(Sequence(Delay(1), ScaleTo(0.2, heap)));
}

void EatingView::CerelacCountCheck() {
    // After the first scoop 1 < 2 holds, so the scoop returns and the next dip is awaited. After
    // the second it is put away and the box can be closed.
    if (DoneCount < Scoops) return returnTool([this] { awaitCerealDip(); });
    porridge.CerealSpoon.InHand->run(Sequence(putScoopAway(porridge.CerealSpoon), [this] { awaitBoxClosing(); }));
}

void EatingView::awaitBoxClosing() {
    Sprite* const lid = porridge.CerealBox.Lid;
    awaitTapOn(Step::CloseBox, lid, TinHint,
               Sequence(putLidOn(LidOnCerealBox, thenBurstOnIt()), thenOut(Departure::CerealBox)));
}

void EatingView::takeCerealBoxAway(Seconds delay) {
    // All parts of the bowl get the same target, which keeps them together because they were
    // created at one and the same place. The milk and the heap are children of the bowl's back and
    // come along with it.
    runOnAll(porridge.bowl(), Sequence(Delay(delay), BackIn(MoveTo(1, {384, 145}))));
    slideOut({porridge.CerealBox.Body, porridge.CerealSpoon.Thumb}, FromRight, delay, thenCome(Arrival::PorridgeSpoon));
}

void EatingView::offerPorridgeSpoon(Seconds delay) {
    // Sets how long the stirring lasts: the rub has StirsNeeded to take off before the area is
    // down to LastDirt. The area stays hidden and serves only as the surface to rub and as a
    // counter.
    porridge.stirringArea->setOpacity(LastDirt + StirsNeeded);
    slideIn(porridge.FeedSpoon, FromRight, delay, [this] {
        const auto inBowl = keptWithin({360, 470, 362, 469}, {191, 224, 193, 222});
        // Puts the front of the bowl over the spoon, so that the spoon seems to move inside it.
        porridge.CerealBowlFront->setZOrder(3);
        await(Rub{
            .step = Step::StirPorridge,
            .tool = itself(porridge.FeedSpoon).heldAt({}).confinedBy(inBowl).stayingPut(),
            .spots = porridge.stirringArea,
            .hint = toAndFroHint({305, 230}, {545, 230}),
            .percentPerUnit = 0.816,
            .sound = StirringSound,
            .onUnit = [this] { blendPorridge(); },
            .onSpotDone = [this](Node&) { progress.ProgressPanel_Go(0); },  // Sooner than after other rubs.
            .onDone = [this] { servePorridge(); },
        });
    });
}

// The heap's opacity is lowered first, since its visibility and the picture both follow from it.
// From 255, 40 stirs leave 175 and the heap still shows, with picture 1. The 41st leaves 173,
// which hides it and gives picture 2, and the 81st leaves 93, which is no longer above Smooth and
// gives picture 3.
void EatingView::blendPorridge() const {
    Sprite& heap = *porridge.CerealBowlCereal;
    heap.setOpacity(heap.opacity() - OpacityPerStir);
    heap.setVisible(heap.opacity() > HalfMixed);
    const int image = heap.visible() ? 1 : heap.opacity() > Smooth ? 2 : 3;
    porridge.CerealBowlMilk->setImage(numbered("QZEM_Mix_cerelac_%d.png", image));
}

void EatingView::servePorridge() {
    burstAt(porridge.CerealBowl->position());
    // The stirring leaves the spoon wherever the last stroke ended, so it is put back to its place
    // before the feeding starts from there.
    porridge.FeedSpoon->setPosition(FeedSpoonPlace);
    serve({
        .dipStep = Step::DipPorridge,
        .feedStep = Step::FeedPorridge,
        .spoon = itself(porridge.FeedSpoon).heldAt({0, -10}),
        .tapHint = {65, 50},
        .dragHint = {65, 40},
        .fill = Sequence(thenShow(porridge.FeedSpoonFill), takeSpoonfulOf(porridge.CerealBowlMilk, 12, 0.14)),
        .empty = thenHide(porridge.FeedSpoonFill),
        .bite = "QZEM_CerelacFinalFood.png",
        .departure = Departure::Porridge,
    });
}

}  // namespace game::feeding
