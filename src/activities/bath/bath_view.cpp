#include "activities/bath/bath_view.h"

namespace game::bath {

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
    // clang-format off
    switch (kind) {
        case Departure::TempPopup:  return closeTempPopup();
        case Departure::Sheet:      return slideOut(SheetThumb, FromLeft, delay, thenCome(Arrival::Baby));
        case Departure::Basket:     return Basket.takeAway(delay, thenCome(Arrival::Dustbin), DraggedCloth);
        case Departure::Dustbin:    return Dustbin.takeAway(delay, thenCome(Arrival::Gel), DraggedDiaper);
        case Departure::Gel:        return slideOut(GelThumb, FromLeft, delay, thenCome(Arrival::Toys));
        case Departure::Toys:       return takeToysAway(delay);
        case Departure::ShowerCap:  return slideOut(CapThumb, FromLeft, delay, thenCome(Arrival::Shampoo));
        case Departure::Shampoo:    return slideOut(ShampooThumb, FromLeft, delay, thenCome(Arrival::Sponge));
        case Departure::Sponge:     return slideOut(SpongeThumb, FromLeft, delay, thenCome(Arrival::HeadShower));
        case Departure::HeadShower: return slideOut(Shower, ShowerToHead, delay, thenCome(Arrival::HandsView));
        case Departure::Soap:       return slideOut(SoapThumb, FromLeft, delay, thenCome(Arrival::HandShower));
        case Departure::HandShower: return slideOut(Shower, ShowerToBody, delay, thenCome(Arrival::WholeView));
        case Departure::Brush:      return closeLegPopup(delay);
        case Departure::ShowerGel:  return slideOut(ShowerGelThumb, FromLeft, delay, thenCome(Arrival::RubHand));
        case Departure::RubHand:    return slideOut(RubHand, FromLeft, delay, thenCome(Arrival::BodyShower));
        case Departure::BodyShower: return endBath(delay);
    }
    // clang-format on
}

}  // namespace game::bath
