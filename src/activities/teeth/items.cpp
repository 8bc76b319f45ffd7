#include "activities/teeth/teeth_cleaning.h"

namespace game::teeth {

void TeethCleaning::bringItems(Seconds delay) {
    ItemPopup.open(thenFace(Face::OpenDirty), delay);
    for (const Item& item : itemsLeft_) item.ItemThumb->run(Sequence(Delay(delay + 0.7), arrive(FromBelow)));
    slideIn(ItemPanel, FromBelow, delay + 0.7, [this] { awaitItem(); });
}

/// The items go in any order, each to its own place.
void TeethCleaning::awaitItem() {
    if (itemsLeft_.empty()) return ToolOut(Departure::ItemPanel, 0);
    const Item& first = itemsLeft_.front();
    const Closure hint =
        dragHint(first.ItemThumb->position() + Vec2{10, -30}, first.ItemShadow->position() + Vec2{10, 0});
    std::vector<Gesture> choices;
    for (const Item item : itemsLeft_) {
        choices.emplace_back(
            Drag{.step = Step::Items,
                 .tool = standingFor(item.ItemThumb, item.HeldItem).heldAt({0, 80}).probingWith(DropMarker, {}),
                 .targets = item.ItemShadow,
                 .hint = hint,
                 .onDrop = [this, item] { placeItem(item); }});
    }
    awaitAny(std::move(choices));
}

void TeethCleaning::placeItem(Item item) {
    std::erase(itemsLeft_, item);
    const Vec2 place = item.ItemShadow->position();
    const Action tip = item == tube_ ? RotateTo(0.5, item.PlacedItem->rotation()) : Action();
    const auto settle = [this, item, place] {
        item.PlacedItem->show();
        burstAt(place);
        awaitItem();
    };
    item.HeldItem->run(Sequence(
        hopTo(place), tip, [item] { item.ItemShadow->hide(); }, squashPulse(), Hide(), settle));
}

void TeethCleaning::awaitTube() {
    await(Tap{
        .step = Step::Tube, .target = tube_.PlacedItem, .hint = tapHint(tube_.PlacedItem->position()), .onTap = [this] {
            squeezeTube();
        }});
}

void TeethCleaning::squeezeTube() {
    constexpr Seconds Squeeze = 0.8;
    const auto layPaste = [this] {
        playSound("cream_squeez.mp3");
        PasteBar->run(FillTo(Squeeze, 100));
    };
    Sprite& tube = *tube_.PlacedItem;
    tube.setZOrder(2);
    tube.run(Sequence(
        squashPulse(), MoveTo(0.5, {244, 736}), layPaste, MoveTo(Squeeze, {391, 719}),
        [this] { burstAt(PasteBar->position(), 0.5); }, BackInOut(MoveTo(0.5, tube.position())),
        thenOut(Departure::ItemPopup, 0.5)));
}

}  // namespace game::teeth
