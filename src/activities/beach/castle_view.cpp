/*
 * Builds the beach scene and holds the order of its stages. ToolCome starts the stage for an
 * arrival, and ToolOut slides the finished tools away and names the arrival that follows, so the
 * two switches together form a chain from the bins to the bandage. Some links lie elsewhere: the
 * choice of a design sends DesignsLeave and then Parts, and bringBaby brings the spray itself.
 */
#include "activities/beach/castle_view.h"

namespace game::beach {

void CastleView::init() {
    DropMarker->setScale(2);
    AuxMarker->setScale(2);
    addSand();
    addBinsAndLitter();
    addSandTools();
    addCastleThings();
    addBaby();
    addInsects();
    addFirstAid();
    // Comes last because bringBins uses the bins and the litter's list, which are empty until the
    // add methods have filled them.
    ToolCome(Arrival::Bins, 0);
}

// The switch covers each Arrival and has no default, so a new enumerator needs its own case or the
// call does nothing.
void CastleView::ToolCome(Arrival kind, Seconds delay) {
    // clang-format off
    switch (kind) {
        case Arrival::Bins:            return bringBins(delay);
        case Arrival::ShovelAndBucket: return bringShovelAndBucket(delay);
        case Arrival::Roller:          return slideIn(RollerThumb, FromLeft, delay, [this] { awaitRoller(); });
        case Arrival::Designs:         return offerDesigns(delay);
        case Arrival::DesignsLeave:    return takeDesignsAway(delay);
        case Arrival::Parts:           return bringParts(delay);
        case Arrival::Baby:            return bringBaby(delay);
        case Arrival::Swatter:         return slideIn(SwatterThumb, FromRight, delay, [this] { awaitSwatter(); });
        case Arrival::Napkin:          return slideIn(NapkinThumb, FromRight, delay, [this] { awaitNapkin(); });
        case Arrival::Bandage:         return slideIn(BandageThumb, FromRight, delay, [this] { awaitBandage(); });
    }
    // clang-format on
}

// The closure given to slideOut starts the next stage, so reordering the day means changing these
// links. The bandage has no successor and ends the scene.
void CastleView::ToolOut(Departure kind, Seconds delay) {
    // clang-format off
    switch (kind) {
        case Departure::Bins:            return slideOut(bins(), FromLeft, delay, thenCome(Arrival::ShovelAndBucket));
        case Departure::ShovelAndBucket: return slideOut({Shovel, Bucket}, FromLeft, delay, thenCome(Arrival::Roller));
        case Departure::Roller:          return slideOut(RollerThumb, FromLeft, delay, thenCome(Arrival::Designs));
        case Departure::Parts:           return slideOut(PartPanel, FromBelow, delay, thenCome(Arrival::Baby));
        case Departure::Spray:           return slideOut(SprayThumb, FromRight, delay, thenCome(Arrival::Swatter));
        case Departure::Swatter:         return slideOut(SwatterThumb, FromRight, delay, thenCome(Arrival::Napkin));
        case Departure::Napkin:          return slideOut(NapkinThumb, FromRight, delay, thenCome(Arrival::Bandage));
        case Departure::Bandage:         return slideOut(BandageThumb, FromRight, delay, [this] { endBeach(); });
    }
    // clang-format on
}

}  // namespace game::beach
