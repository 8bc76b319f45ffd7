/*
 * Builds the bedtime scene and routes its script. ToolCome hands each arrival to the method that
 * brings it in and waits for the child, and ToolOut hands each departure to what clears it away.
 * The order of the scene lies in the links between the two: the pacifier leaving brings the empty
 * bottle, Toy2 brings Toy1, and then come the kisses, the music box and the night lamp.
 */
#include "activities/bedtime/sleeping_view.h"

namespace game::bedtime {

void SleepingView::init() {
    DropMarker->setScale(2);
    addBabyInBed();
    addPacifierAndBottle();
    addMilkPopup();
    Toy2 = addToy(2);
    Toy1 = addToy(1);
    addKisses();
    addMusicBox();
    SleepParticle = addStream(*this, "sleeping_node.plist", {384, 425});
    NightLamp = addBackdrop(*this, "PSM_Lamp_Night.png", 3);
    // Starts the script, and so comes last: the steps use the sprites that the calls above have
    // put into the fields.
    ToolCome(Arrival::Pacifier, 0);
}

void SleepingView::ToolCome(Arrival kind, Seconds delay) {
    // clang-format off
    switch (kind) {
        case Arrival::Pacifier:    return offerPacifier(delay);
        case Arrival::EmptyBottle: return offerEmptyBottle(delay);
        // From here to FullBottle the steps take no delay, so one passed with these arrivals has
        // no effect. The same goes for NightLamp.
        case Arrival::Cap:         return offerCap();
        case Arrival::Kettle:      return offerKettle();
        case Arrival::TinLid:      return offerTinLid();
        case Arrival::EmptySpoon:  return offerEmptySpoon();
        case Arrival::FullSpoon:   return offerFullSpoon();
        case Arrival::FullBottle:  return offerFullBottle();
        case Arrival::Toy2:        return offerToy(Toy2, Step::Toy2, {111, 471}, Departure::Toy2, delay);
        case Arrival::Toy1:        return offerToy(Toy1, Step::Toy1, {651, 455}, Departure::Toy1, delay);
        case Arrival::Kisses:      return slideIn(KissThumb, IntoSlot, delay, [this] { awaitKiss(); });
        case Arrival::MusicBox:    return offerMusicBox(delay);
        case Arrival::NightLamp:   return fallAsleep();
    }
    // clang-format on
}

void SleepingView::ToolOut(Departure kind, Seconds delay) {
    // clang-format off
    switch (kind) {
        case Departure::Pacifier:  return slideOut(PacifierThumb, IntoSlot, delay, thenCome(Arrival::EmptyBottle));
        case Departure::MilkPopup: return closeMilkPopup(delay);
        case Departure::Bottle:    return takeBottleAway(delay);
        // The second toy goes first, and its departure is what brings Toy1.
        case Departure::Toy2:      return slideOut(Toy2.Thumb, IntoSlot, delay, thenCome(Arrival::Toy1));
        case Departure::Toy1:      return slideOut(Toy1.Thumb, IntoSlot, delay, thenCome(Arrival::Kisses));
        case Departure::Kisses:    return slideOut(KissThumb, IntoSlot, delay, thenCome(Arrival::MusicBox));
        case Departure::MusicBox:  return slideOut(MusicThumb, IntoSlot, delay, thenCome(Arrival::NightLamp));
    }
    // clang-format on
}

}  // namespace game::bedtime
