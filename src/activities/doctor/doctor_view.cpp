/*
 * Builds the doctor's visit and routes its script. Arrivals lead to methods that bring something
 * in, departures to those that clear it away, and here each case passes its delay on. The closing
 * of one close-up brings the tool for the next: the mouth leads to the magnifier, the ear to the
 * mirror, and the nose to the medicine bottle.
 */
#include "activities/doctor/doctor_view.h"

namespace game::doctor {

void DoctorView::init() {
    addBaby();
    addMouthThings();
    addEarThings();
    addNoseThings();
    addMedicineTable();
    addSpoonThings();
    addMassageThings();
    addStickerThings();
    // Has to follow the add methods: offerStick reads the position of Mouth, which addBaby sets.
    ToolCome(Arrival::Stick, 0);
}

void DoctorView::ToolCome(Arrival kind, Seconds delay) {
    // clang-format off
    switch (kind) {
        case Arrival::Stick:         return offerStick(delay);
        // The germs are awaited from the popup's own callback and not straight away.
        case Arrival::MouthPopup:    return MouthPopup.open([this] { awaitGerm(); }, delay);
        case Arrival::Magnifier:     return offerMagnifier(delay);
        case Arrival::EarPopup:      return openEar(delay);
        case Arrival::Mirror:        return offerMirror(delay);
        case Arrival::NosePopup:     return openNose(delay);
        case Arrival::Bottle:        return offerBottle(delay);
        case Arrival::MedicineTable: return openMedicineTable(delay);
        case Arrival::GlassStick:    return offerGlassStick(delay);
        case Arrival::EmptySpoon:    return offerEmptySpoon(delay);
        case Arrival::FullSpoon:     return offerFullSpoon(delay);
        case Arrival::Massage:       return openMassage(delay);
        case Arrival::Stickers:      return bringStickers(delay);
    }
    // clang-format on
}

void DoctorView::ToolOut(Departure kind, Seconds delay) {
    // clang-format off
    switch (kind) {
        case Departure::MouthPopup:    return closeMouth(delay);
        case Departure::EarPopup:      return closeEar(delay);
        case Departure::NosePopup:     return closeNose(delay);
        case Departure::GlassStick:    return takeGlassStickAway(delay);
        case Departure::MedicineTable: return closeMedicineTable(delay);
        // No arrival follows the massage. Its popup closes straight into the wait for the second
        // spoon, so the spoon is still in use and leaves only with Departure::Spoon.
        case Departure::Massage:       return MassageView.close({.delay = delay}, [this] { awaitSecondSpoon(); });
        case Departure::Spoon:         return slideOut(Spoon, FromLeft, delay, thenCome(Arrival::Stickers));
        case Departure::Stickers:      return takeStickersAway(delay);
    }
    // clang-format on
}

}  // namespace game::doctor
