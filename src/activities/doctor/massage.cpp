#include "activities/doctor/doctor_view.h"

namespace game::doctor {
namespace {

constexpr Vec2 Forehead{378, 633};
constexpr float MarkerScale = 11;

/// The first and the last unit of work at which each dab of balm is seen.
constexpr std::pair<int, int> DotSpans[]{{15, 126}, {43, 168}, {85, 210}};

}  // namespace

/// Nothing is seen to rub or be rubbed: AuxMarker follows the finger, and DropMarker's opacity is the work done.
void DoctorView::openMassage(Seconds delay) {
    for (Node* marker : {DropMarker, AuxMarker}) {
        marker->setPosition(Forehead);
        marker->setScale(MarkerScale);
    }
    DropMarker->setOpacity(0);
    MassageView.open([this] { awaitMassage(); }, delay);
}

void DoctorView::awaitMassage() {
    await(Rub{
        .step = Step::Massage,
        .tool = itself(AuxMarker).heldAt({}).goingHomeBy(MoveTo(0.5, Forehead)),
        .spots = DropMarker,
        .kind = Spots::Foam,
        .hint = toAndFroHint({212, 593}, {605, 591}),
        .pickSound = {},
        .percentPerUnit = 0.41,
        .movesPerUnit = 2,
        .bar = MassageBar,
        .onUnit = [this] { showDots(); },
        .onDone = [this] { endMassage(); },
    });
}

void DoctorView::showDots() const {
    const int work = DropMarker->opacity();
    for (std::size_t dot = 0; const auto& [first, last] : DotSpans) {
        MassageDot[dot++]->setVisible(first <= work && work <= last);
    }
}

void DoctorView::endMassage() {
    for (Node* marker : {DropMarker, AuxMarker}) marker->setScale(1);
    burstAt(Forehead);
    ToolOut(Departure::Massage, 1);
}

}  // namespace game::doctor
