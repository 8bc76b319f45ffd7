/*
 * Directs the feeding as a chain of arrivals and departures. ToolCome starts the step that belongs
 * to an arrival, and ToolOut removes what is finished with and, in most cases, names the next
 * arrival. The dishes follow one another through the same chain: the omelette's departure calls
 * the bottle, the bottle's the mixer, the glass's the cereal milk, and the porridge's the apple.
 * The salad's departure ends the view.
 */
#include "activities/feeding/eating_view.h"

namespace game::feeding {

void EatingView::init() {
    // The props are created by the member initialisers in the header, so the first arrival is all
    // that is needed to set the chain going.
    ToolCome(Arrival::Egg, 0);
}

// Steps whose tool is already on the table take no delay, and for them the argument is ignored.
// There is no default, so an arrival without a case would do nothing and the chain would stop
// there.
void EatingView::ToolCome(Arrival kind, Seconds delay) {
    // clang-format off
    switch (kind) {
        case Arrival::Egg:           return offerEgg(delay);
        case Arrival::Kettle:        return offerKettle(delay);
        case Arrival::Salt:          return offerSalt(delay);
        case Arrival::Spoon:         return offerSpoon(delay);
        case Arrival::Stirring:      return awaitEggStirring();
        case Arrival::Oven:          return bringOven(delay);
        case Arrival::IntoOven:      return offerBowlToOven();
        case Arrival::CloseOven:     return offerDoorClosing(delay);
        case Arrival::OvenOn:        return offerOvenOn(delay);
        case Arrival::OvenOff:       return offerOvenOff(delay);
        case Arrival::ReopenOven:    return offerDoorReopening(delay);
        case Arrival::OutOfOven:     return offerBakedBowl();
        case Arrival::OmeletteSpoon: return serveOmelette(delay);
        // Shared by the dishes eaten with a spoon. It works on meal_, so serve must have run
        // before.
        case Arrival::ToTheMouth:    return awaitSpoonful();

        case Arrival::Bottle:        return bringBottle(delay);
        case Arrival::MilkKettle:    return offerMilkKettle(delay);
        case Arrival::Tin:           return bringTin(delay);
        case Arrival::PowderScoop:   return offerPowderScoop();

        case Arrival::Mixer:         return bringMixer(delay);
        // The plates share one method. The departure passed along decides what follows: the first
        // plate leads to the second, the second to the third, and the third to the lid.
        case Arrival::FirstPlate:    return offerPlate(juice.plates[0], delay, Departure::FirstPlate);
        case Arrival::SecondPlate:   return offerPlate(juice.plates[1], delay, Departure::SecondPlate);
        case Arrival::ThirdPlate:    return offerPlate(juice.plates[2], delay, Departure::ThirdPlate);
        case Arrival::MixerLid:      return offerMixerLid();

        case Arrival::CerealMilk:    return offerCerealMilk(delay);
        case Arrival::CerealBox:     return bringCerealBox(delay);
        case Arrival::PorridgeSpoon: return offerPorridgeSpoon(delay);

        case Arrival::Apple:         return offerApple(delay);
        case Arrival::Banana:        return slideIn(salad.BananaThumb, FromRight, delay, [this] { awaitPeeling(0); });
        case Arrival::Strawberry:    return offerStrawberry(delay);
        case Arrival::SaladCap:      return coverSalad(delay);
        case Arrival::SaladSpoon:    return serveSalad(delay);
    }
    // clang-format on
}

void EatingView::ToolOut(Departure kind, Seconds delay) {
    // The side is the one the thing came from, and it leaves the same way. The inner closure
    // copies next because it runs after ToolOut has returned.
    const auto leave = [&](const Nodes& things, Vec2 wayIn, Arrival next) {
        slideOut(things, wayIn, delay, [this, next] {
            ToolCome(next, 0);
            closeMouth();  // The smile after a drink lasts until its vessel is gone.
        });
    };
    // clang-format off
    switch (kind) {
        case Departure::Kettle:      return leave(omelette.Kettle.Thumb, FromRight, Arrival::Salt);
        case Departure::Salt:        return leave(omelette.Salt.Thumb, FromRight, Arrival::Spoon);
        case Departure::Spoon:       return takeSpoonAway(delay);
        case Departure::Oven:        return takeOvenAway(delay);
        case Departure::Omelette:    return leave(omelette.served(), FromLeft, Arrival::Bottle);

        case Departure::MilkKettle:  return leave(milk.Kettle.Thumb, FromRight, Arrival::Tin);
        case Departure::Tin:         return takeTinAway(delay);
        case Departure::Bottle:      return leave(milk.Bottle.Body, FromLeft, Arrival::Mixer);

        case Departure::FirstPlate:  return leave(juice.plates[0].FruitPlate, FromRight, Arrival::SecondPlate);
        case Departure::SecondPlate: return leave(juice.plates[1].FruitPlate, FromRight, Arrival::ThirdPlate);
        case Departure::ThirdPlate:  return leave(juice.plates[2].FruitPlate, FromRight, Arrival::MixerLid);
        case Departure::Mixer:       return takeMixerAway(delay);
        case Departure::Glass:       return leave(juice.Glass, FromRight, Arrival::CerealMilk);

        case Departure::CerealMilk:  return leave(porridge.CerealMilk.Thumb, FromRight, Arrival::CerealBox);
        case Departure::CerealBox:   return takeCerealBoxAway(delay);
        case Departure::Porridge:    return leave(porridge.served(), FromLeft, Arrival::Apple);

        case Departure::SaladCap:    return uncoverSalad(delay);
        // Last of all: no arrival follows, and the view completes instead.
        case Departure::Salad:       return slideOut(salad.served(), FromLeft, delay, thenComplete(0.5));
    }
    // clang-format on
}

void EatingView::markButton(const Node* button, float scale) {
    DropMarker->setPosition(button->position());
    DropMarker->setScale(scale);
}

// The marker is shared with the drags, and awaitSpoonful and awaitSwipe set its position but not
// its scale. Without this reset they would inherit the button's size.
void EatingView::unmarkButton() {
    DropMarker->setPosition(Parking);
    DropMarker->setScale(1);
}

}  // namespace game::feeding
