/*
 * Runs a sorting game in which scattered items are dragged into the box of their colour. Every
 * item left can be picked up at any time; a drop takes it off the list, sinks it into the box and
 * rocks the box. The end of that rocking either waits for the next item or celebrates and goes
 * back to the playroom. Boxes, box fronts and items are tied together by the colour index.
 */
#include "learning/color_matching.h"

#include "learning/learning_activity.h"

namespace game::learning {
namespace {

constexpr Vec2 BoxPlaces[]{{127, 180}, {379, 180}, {636, 180}};

// ItemHome lists the items colour by colour, so an item's index divided by this is its colour: 0
// to 6 give 0, 7 to 13 give 1, and 14 to 20 give 2.
constexpr std::size_t ItemsPerColour = 7;
constexpr Vec2 ItemHome[]{
    {174, 828}, {365, 622}, {602, 408}, {653, 802}, {126, 369}, {175, 559}, {601, 620},  //
    {502, 528}, {533, 843}, {205, 446}, {115, 683}, {662, 512}, {343, 769}, {382, 374},  //
    {280, 353}, {486, 714}, {238, 690}, {389, 860}, {668, 705}, {504, 356}, {97, 495},
};

// An item is carried in front of the boxes, and sinks behind the front of its own.
constexpr int InHandZ = 2;
// Higher than InHandZ, so that a raised front covers an item that still has the z it was carried
// at.
constexpr int CoveringZ = 3;

void arrangePanel(coin_panal& panel) {
    panel.MoreGame_Btn->setPosition({75, 857});
}

}  // namespace

ColorMatching::ColorMatching() : Screen({.background = "BG_1_LAM.png", .arrangePanel = arrangePanel}, {}) {}

void ColorMatching::init() {
    ColourBox = addSprites(*this, "Box_%d_LAM.png", BoxPlaces);
    for (Sprite* sprite : addSprites(*this, "CollectItem_%d_LAM.png", ItemHome))
        itemsLeft_.push_back({sprite, itemsLeft_.size() / ItemsPerColour});
    BoxFront = addSprites(*this, "BoxF_%d_LAM.png", BoxPlaces);
    awaitItem();
}

void ColorMatching::awaitItem() {
    awaitAny(itemsLeft_, [&](Item item) { return dragOf(item); });
}

Drag ColorMatching::dragOf(Item item) {
    Tool tool = itself(item.sprite);
    tool.take = [item] { item.sprite->setZOrder(InHandZ); };
    tool.putBack = [item] { item.sprite->setZOrder(0); };
    return {
        .step = Step::PickItem,
        .tool = tool,
        .targets = ColourBox[item.colour],
        .onRelease = [this, item] { refuseWrongBox(item); },
        .onDrop = [this, item] { dropIntoBox(item); },
    };
}

/// Its own box would have taken it before it was let go, so any box that it touches is a wrong one.
void ColorMatching::refuseWrongBox(Item item) const {
    if (std::ranges::any_of(ColourBox, [&](const Sprite* box) { return steps.overlap(*item.sprite, *box); }))
        WrongItemPut_Sound();
}

void ColorMatching::dropIntoBox(Item item) {
    // The item goes off the list before its animation starts, so that BoxAction finds the list
    // empty after the last one.
    std::erase_if(itemsLeft_, [&](const Item& other) { return other.sprite == item.sprite; });
    const Vec2 box = ColourBox[item.colour]->position();
    const Closure cover = [front = BoxFront[item.colour]] { front->setZOrder(CoveringZ); };
    // The item turns, falls and shrinks at once. For the first box, at {127, 180}, it hops to
    // {127, 330} and then sinks to {127, 80}.
    const Action sink = Together(RotateBy(0.8, 360), MoveTo(0.8, box + Vec2{0, -100}), ScaleTo(0.8, 0));
    const Closure rockBox = [this, item] { BoxAction(item.colour); };
    item.sprite->run(Sequence(hopTo(box + Vec2{0, 150}), cover, sink, Hide(), rockBox, thenBurstAt(box)));
}

void ColorMatching::BoxAction(std::size_t colour) {
    Sprite* const front = BoxFront[colour];
    playSound("fesku_dust_in.mp3");
    ColourBox[colour]->run(DustbinEffect());
    // The box and its front each run the effect, but only the front's sequence carries on, so the
    // next step is taken once.
    front->run(Sequence(DustbinEffect(), [this, front] {
        // The front goes back down, or the next items would be carried behind it.
        front->setZOrder(0);
        if (!itemsLeft_.empty()) return awaitItem();
        celebrate();
        returnTo(LearningActivity::createScene);
    }));
}

}  // namespace game::learning
