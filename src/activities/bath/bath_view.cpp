/*
 * Runs the bath as one chain of steps. After init has built the nodes and asked for the water
 * button, a finished step calls ToolOut to clear its things or ToolCome to bring the next one.
 * ToolCome picks the method that stages an Arrival; ToolOut picks the exit for a Departure and
 * passes along the Arrival that follows. The playing order therefore lives in these continuations,
 * here and in the methods called, and ends when the last shower leaves.
 */
#include "activities/bath/bath_view.h"

namespace game::bath {

// The first ToolCome has to come last, because the tap it sets up reads WaterButton, which addTub
// fills in.
void BathView::init() {
    addTub();
    addTempPopup();
    SheetThumb = addSprite("BBM_Baby_Sheet_THumb.png", LeftOfSlot);
    BathSheet = addSprite("BBM_Sheet_Use_1.png", Parking);
    addBabies();
    addTubThings();
    addHeadThings();
    addHandThings();
    addLegThings();
    addBodyThings();
    ToolCome(Arrival::WaterButton, 0);
}

// The four gauge arrivals share offerGauge and differ by turn, 0 to 3. Legs drops the delay, since
// offerLegs takes none.
void BathView::ToolCome(Arrival kind, Seconds delay) {
    // clang-format off
    switch (kind) {
        case Arrival::WaterButton:     return offerWaterButton(delay);
        case Arrival::FirstGaugeHalf:  return offerGauge(0, delay);
        case Arrival::FirstGaugeFull:  return offerGauge(1, delay);
        case Arrival::SecondGaugeHalf: return offerGauge(2, delay);
        case Arrival::SecondGaugeFull: return offerGauge(3, delay);
        case Arrival::Water:           return fillTub(delay);
        case Arrival::Sheet:           return offerSheet(delay);
        case Arrival::Baby:            return offerBaby(delay);
        case Arrival::Basket:          return offerBasket(delay);
        case Arrival::Dustbin:         return offerDustbin(delay);
        case Arrival::Gel:             return offerGel(delay);
        case Arrival::Toys:            return bringToys(delay);
        case Arrival::ShowerCap:       return offerShowerCap(delay);
        case Arrival::Shampoo:         return offerShampoo(delay);
        case Arrival::Sponge:          return offerSponge(delay);
        case Arrival::HeadShower:      return rinseHead(delay);
        case Arrival::HandsView:       return showHands(delay);
        case Arrival::Soap:            return offerSoap(delay);
        case Arrival::HandShower:      return rinseHands(delay);
        case Arrival::WholeView:       return showWholeBaby(delay);
        case Arrival::Legs:            return offerLegs();
        case Arrival::Brush:           return offerBrush(delay);
        case Arrival::ShowerGel:       return offerShowerGel(delay);
        case Arrival::RubHand:         return offerRubHand(delay);
        case Arrival::BodyShower:      return rinseBody(delay);
    }
    // clang-format on
}

void BathView::ToolOut(Departure kind, Seconds delay) {
    // The common exit: things leave by the left, the way they slid in, and the next arrival is
    // requested through the callback.
    const auto putAway = [&](const Nodes& things, Arrival next) { slideOut(things, FromLeft, delay, thenCome(next)); };
    // clang-format off
    switch (kind) {
        case Departure::TempPopup:  return closeTempPopup();
        // Just the thumbnail leaves; BathSheet stays where it was unfolded.
        case Departure::Sheet:      return putAway(SheetThumb, Arrival::Baby);
        // The cloth is a sprite of its own, so it must slide out together with the basket it was
        // tossed into.
        case Departure::Basket:     return putAway(both(Basket.parts(), DraggedCloth), Arrival::Dustbin);
        case Departure::Dustbin:    return putAway(both(Dustbin.parts(), DraggedDiaper), Arrival::Gel);
        case Departure::Gel:        return putAway(GelThumb, Arrival::Toys);
        case Departure::Toys:       return takeToysAway(delay);
        case Departure::ShowerCap:  return putAway(CapThumb, Arrival::Shampoo);
        case Departure::Shampoo:    return putAway(ShampooThumb, Arrival::Sponge);
        case Departure::Sponge:     return putAway(SpongeThumb, Arrival::HeadShower);
        case Departure::HeadShower: return slideOut(Shower, ShowerToHead, delay, thenCome(Arrival::HandsView));
        case Departure::Soap:       return putAway(SoapThumb, Arrival::HandShower);
        case Departure::HandShower: return slideOut(Shower, ShowerToBody, delay, thenCome(Arrival::WholeView));
        case Departure::Brush:      return closeLegPopup(delay);
        case Departure::ShowerGel:  return putAway(ShowerGelThumb, Arrival::RubHand);
        case Departure::RubHand:    return putAway(RubHand, Arrival::BodyShower);
        // No Arrival follows this exit, which makes it the end of the chain.
        case Departure::BodyShower: return slideOut(Shower, ShowerToBody, delay, thenComplete(0.5));
    }
    // clang-format on
}

}  // namespace game::bath
