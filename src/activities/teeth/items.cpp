/*
 * Lets three items be laid in the popup and then paste be squeezed out. awaitItem and placeItem
 * take turns until itemsLeft_ is empty; then the tray slides out and awaitTube follows. The tap
 * there starts squeezeTube, whose last step closes the popup.
 */
#include "activities/teeth/teeth_cleaning.h"

namespace game::teeth {

void TeethCleaning::bringItems(Seconds delay) {
    ItemPopup.open(thenFace(Face::OpenDirty), delay);
    const Nodes tray = both(ItemPanel, nodesOf(itemsLeft_, &Item::ItemThumb));
    // With a delay of 0, the tray sets off at 0.7 s and the first item can be taken at 1.7 s.
    slideIn(tray, FromBelow, delay + 0.7, [this] { awaitItem(); });
}

/// The items go in any order, each to its own place.
void TeethCleaning::awaitItem() {
    if (itemsLeft_.empty()) return ToolOut(Departure::ItemPanel, 0);
    const Item& first = itemsLeft_.front();
    const Closure hint = dragHint(first.ItemThumb, {10, -30}, first.ItemShadow, {10, 0});
    awaitAny(itemsLeft_, [&](Item item) {
        return Drag{
            .step = Step::Items,
            .tool = standingFor(item.ItemThumb, item.HeldItem).heldAt({0, 80}).probingWith(DropMarker, {}),
            .targets = item.ItemShadow,
            .hint = hint,
            .onDrop = [this, item] { placeItem(item); },
        };
    });
}

void TeethCleaning::placeItem(Item item) {
    // `item` is a copy, as erasing shifts the list's elements and would change a reference into
    // it.
    std::erase(itemsLeft_, item);
    const Vec2 place = item.ItemShadow->position();
    const Action tip = item == tube_ ? RotateTo(0.5, item.PlacedItem->rotation()) : Action();
    item.HeldItem->run(Sequence(hopTo(place), tip, thenHide(item.ItemShadow), squashPulse(), Hide(),
                                thenShow(item.PlacedItem), thenBurstAt(place), [this] { awaitItem(); }));
}

void TeethCleaning::awaitTube() {
    await(Tap{
        .step = Step::Tube,
        .target = tube_.PlacedItem,
        .hint = tapHint(tube_.PlacedItem->position()),
        .onTap = [this] { squeezeTube(); },
    });
}

void TeethCleaning::squeezeTube() {
    constexpr Seconds Squeeze = 0.8;
    const auto layPaste = [this] {
        playSound("cream_squeez.mp3");
        PasteBar->run(FillTo(Squeeze, 100));
    };
    Sprite& tube = *tube_.PlacedItem;
    tube.setZOrder(2);
    // The paste and the second move start together and both last Squeeze. tube.position() is read
    // while the sequence is built, so the tube returns to where it lay.
    tube.run(Sequence(squashPulse(), MoveTo(0.5, {244, 736}), layPaste, MoveTo(Squeeze, {391, 719}),
                      thenBurstAt(PasteBar->position(), 0.5), BackInOut(MoveTo(0.5, tube.position())),
                      thenOut(Departure::ItemPopup, 0.5)));
}

}  // namespace game::teeth
