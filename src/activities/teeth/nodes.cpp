/*
 * Builds the dirt, the items and the tools, and puts them where they wait for their turn. Things
 * that will slide in start at their place minus the way in, so that the slide ends on that place.
 * For items and tools, the position in the list also gives the number of the picture.
 */
#include "activities/teeth/teeth_cleaning.h"
#include "activities/toolkit/germs.h"

namespace game::teeth {
namespace {

constexpr Vec2 GermHome[]{{309, 408}, {476, 515}, {308, 520}};
constexpr Vec2 YellowSpotPoints[]{{284, 538}, {370, 552}, {461, 548}, {283, 387}, {366, 366}, {419, 369}, {498, 384}};
constexpr Vec2 GreenPiecePoints[]{{266, 515}, {482, 540}, {345, 372}, {475, 395}, {394, 357}};

// `place` serves both the shadow and the picture that replaces it, so the two coincide.
struct ItemLayout {
    Vec2 onPanel, place;
    float rotation = 0;
};
/// The cup, the brush and the tube.
constexpr ItemLayout ItemLayouts[]{{{215, 90}, {414, 423}}, {{390, 90}, {371, 601}}, {{555, 90}, {372, 815}, -122}};

}  // namespace

void TeethCleaning::addTeeth() {
    TongueDirt = addSprite("Tongue_Dust_TCM.png", {390, 428}, Hidden);
    Germ = addGerms(*this, GermHome, Hidden);
    LargeTeeth = addSprite(forBaby("Tooth_Large_%d_TCM.png"), {378, 683}, Hidden);
    YellowSpot = addSprites(*this, "YellowDust_%d_TCM.png", YellowSpotPoints, Hidden);
    GreenPiece = addSprites(*this, "GreenDust_%d_TCM.png", GreenPiecePoints, Hidden);
}

void TeethCleaning::addItems() {
    ItemPopup = addZoomPopup(*this, nullptr);
    // This gives {384, -910}; sliding by FromBelow then brings the tray to {384, 90}.
    ItemPanel = addSprite("Panal_TCM.png", Vec2{384, 90} - FromBelow);

    Layer& popup = *ItemPopup.layer;
    popup.addSprite("BGShadow_TCM.png", ScreenCentre);
    for (int number = 1; const auto& [onPanel, place, rotation] : ItemLayouts) {
        const std::string image = numbered("ThumbUse_%d_TCM.png", number);
        // The shadow and the placed picture belong to the popup's layer, the thumbnail and the
        // held picture to the scene.
        itemsLeft_.push_back({.ItemShadow = popup.addSprite(numbered("ThumbShadow_%d_TCM.png", number), place),
                              .PlacedItem = popup.addSprite(image, place, {.rotation = rotation, .visible = false}),
                              .ItemThumb = addSprite(numbered("ThumbItem_%d_TCM.png", number), onPanel - FromBelow),
                              .HeldItem = addSprite(image, Parking, {.z = 1})});
        ++number;
    }
    // The tube has to stay last in ItemLayouts. The copy keeps its sprites at hand after
    // itemsLeft_ has been emptied.
    tube_ = itemsLeft_.back();
    PasteBar = popup.add(std::make_unique<ProgressBar>("Pest_TCM.png", ProgressBar::Fill::Rightward), {208, 660});
}

void TeethCleaning::addTools() {
    // The order gives the picture numbers, from 1 for the brush to 5 for the spray. sprayMouth
    // names ToolUse_5_TCM.png outright, so a new order needs a change there too.
    for (int number = 1; auto* tool : {&Brush, &Knocker, &TongueCleaner, &Glass, &Spray}) {
        *tool = {addSprite(numbered("ToolThumb_%d_TCM.png", number), ToolSlot - FromRight),
                 addSprite(numbered("ToolUse_%d_TCM.png", number), Parking)};
        ++number;
    }
    BrushParticle = addStream(*Brush.ToolInHand, "brushuseparticle.plist", {55, 33}, {.z = -1});
    SprayParticle = addStream(*Spray.ToolInHand, "FragrenceSpray.plist", {58, 170});

    // The tool is the back of the glass. It carries the water and the front.
    WaterBar = addBarTo(*Glass.ToolInHand, "Water_TCM.png", ProgressBar::Fill::Upward);
    // Full from the start, as drink only runs it down to 0.
    WaterBar->setPercent(100);
    Glass.ToolInHand->addSprite("Water_Glass_TCM.png", WaterBar->position());
}

}  // namespace game::teeth
