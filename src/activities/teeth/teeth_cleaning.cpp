/*
 * Builds the scene and keeps its running order. ToolCome starts a turn, the turn ends in ToolOut,
 * and the closure given there starts the next one when the thing has left. Two departures have no
 * arrival of their own: the tray's leads to the tube, and the gurgling's is a flash that opens the
 * mouth again.
 */
#include "activities/teeth/teeth_cleaning.h"

namespace game::teeth {

void TeethCleaning::init() {
    addBaby();
    addTeeth();
    addSprite("washbasin_1_TCM.png", {384, 123});
    addItems();
    addTools();
    // bringItems uses the lists and sprites built above, so this has to come last.
    ToolCome(Arrival::ItemPopup, 0);
}

void TeethCleaning::ToolCome(Arrival kind, Seconds delay) {
    // clang-format off
    switch (kind) {
        case Arrival::ItemPopup:     return bringItems(delay);
        case Arrival::Brush:         return offerBrush(delay);
        case Arrival::Knocker:       return offerKnocker(delay);
        case Arrival::TongueCleaner: return offerTongueCleaner(delay);
        case Arrival::Glass:         return offerGlass(delay);
        case Arrival::Spray:         return offerSpray(delay);
    }
    // clang-format on
}

void TeethCleaning::ToolOut(Departure kind, Seconds delay) {
    // `then` waits for the slide, which lasts 1 s: with a delay of 0.2 s it runs after 1.2 s.
    const auto putAway = [=](SlotTool tool, const Closure& then) { slideOut(tool.ToolThumb, FromRight, delay, then); };
    // clang-format off
    switch (kind) {
        case Departure::ItemPanel:     return slideOut(ItemPanel, FromBelow, delay, [this] { awaitTube(); });
        case Departure::ItemPopup:     return ItemPopup.close({.delay = delay}, thenCome(Arrival::Brush));
        case Departure::Brush:         return putAway(Brush, thenCome(Arrival::Knocker));
        case Departure::Knocker:       return putAway(Knocker, thenCome(Arrival::TongueCleaner));
        case Departure::TongueCleaner: return putAway(TongueCleaner, [this] { closeMouth(); });
        case Departure::Glass:         return putAway(Glass, [this] { GurgleAction(); });
        case Departure::Gurgle:        return flash(delay, thenFace(Face::OpenClean), thenCome(Arrival::Spray));
        case Departure::Spray:         return putAway(Spray, [this] { endWithSmile(); });
    }
    // clang-format on
}

}  // namespace game::teeth
