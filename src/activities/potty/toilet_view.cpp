/*
 * Builds the scene and links its stages. Steps ask ToolCome to bring on the next stage and ToolOut
 * to clear away what is finished. Each departure names the arrival that follows it, and init
 * starts the chain with the baby.
 */
#include "activities/potty/toilet_view.h"

namespace game::potty {

void ToiletView::init() {
    addPottyRoom();
    addDiaperThings();
    addWashRoom();
    addSoapAndTowel();
    // Comes last because offerBaby uses DropMarker and BabyLayer at once, and the layer is made in
    // addPottyRoom.
    ToolCome(Arrival::Baby, 0);
}

// Potty, Tissue, Folds, NewDiaper and Rinse take no delay and are offered at once.
void ToiletView::ToolCome(Arrival kind, Seconds delay) {
    // clang-format off
    switch (kind) {
        case Arrival::Baby:        return offerBaby(delay);
        case Arrival::Dustbin:     return offerDustbin(delay);
        case Arrival::Potty:       return offerPotty();
        case Arrival::Tissue:      return offerTissue();
        case Arrival::DiaperThumb: return offerDiaperThumb(delay);
        case Arrival::Folds:       return offerFold(0);
        case Arrival::NewDiaper:   return offerNewDiaper();
        case Arrival::WashRoom:    return enterWashRoom(delay);
        case Arrival::Rinse:       return rinseHands();
        case Arrival::Towel:       return offerTowel(delay);
        case Arrival::PottyRoom:   return leaveWashRoom(delay);
    }
    // clang-format on
}

void ToiletView::ToolOut(Departure kind, Seconds delay) {
    // clang-format off
    switch (kind) {
        case Departure::Dustbin:     return slideOut(Dustbin.parts(), FromLeft, delay, thenCome(Arrival::Potty));
        case Departure::DiaperPopup: return DiaperPopup.close({delay, ZoomInSound}, thenCome(Arrival::NewDiaper));
        case Departure::DiaperThumb: return slideOut(DiaperThumb, FromLeft, delay, thenCome(Arrival::WashRoom));
        case Departure::Towel:       return slideOut(TowelThumb, FromLeft, delay, thenCome(Arrival::PottyRoom));
    }
    // clang-format on
}

}  // namespace game::potty
