/*
 * Creates the nodes for the doctor's visit, one method for each part of it. Tools start outside
 * their slot or tray, by exactly the distance they will later slide, and pictures that are carried
 * wait at Parking or stay hidden. The close-ups are popups with layers of their own, and what is
 * added to such a layer belongs to the popup, while what is added to the view doesn't. Some
 * methods depend on an earlier line having set a field, such as a popup or the sticker list.
 */
#include "activities/doctor/doctor_view.h"
#include "activities/toolkit/germs.h"
#include "activities/toolkit/standing_baby.h"

namespace game::doctor {
namespace {

// One germ for each point. The count has to agree with GermCount in checkups.cpp, which numbers
// the sounds.
constexpr Vec2 GermHome[]{{157, 488}, {380, 551}, {441, 759}, {523, 346}, {641, 503}, {292, 328}};
constexpr Vec2 PartPoints[]{{390, 516}, {255, 490}, {445, 518}, {427, 608}};
constexpr Vec2 IngredientPoints[]{{121, 624}, {255, 640}, {399, 617}, {535, 621}, {664, 609}};
constexpr Vec2 MassageDotPoints[]{{241, 538}, {485, 532}, {375, 624}};

constexpr Vec2 BabyPosition{384, 535};
constexpr Vec2 TrayPosition{384, 105};
// Shared by the back and front of the mixing bottle and by PourBottle, so that one can take the
// place of the other without a jump.
constexpr Vec2 BottlePosition{384, 225};
constexpr Vec2 StickerPosition{340, 370};

constexpr int StickerCount = 10;
constexpr Size StickerWindow{555, 131}, StickerStrip{1330, 204};
constexpr float StickerGap = 30;

}  // namespace

void DoctorView::addBaby() {
    const auto addCloth = [this] { addSprite(forBaby("DCM_Cloth_%d.png"), BabyPosition); };
    // Only the mouth is kept, as offerStick and offerMirror aim at it.
    Mouth = addStandingBaby(*this, BabyPosition, {.overBody = addCloth}).Mouth;
}

/// Its backdrop is the first of its images, and grows with it.
ZoomPopup DoctorView::addCloseUp(std::initializer_list<const char*> images) {
    // No backdrop is passed. The first image added below takes that part, so it lies in the
    // popup's layer with the rest.
    const ZoomPopup popup = addZoomPopup(*this, nullptr);
    for (const char* image : images) popup.layer->addSprite(image, ScreenCentre);
    return popup;
}

void DoctorView::addMouthThings() {
    StickThumb = addSprite("DCM_Stick.png", LeftOfSlot);
    StickTool = addSprite("DCM_Stick_USe.png", Parking);
    MouthPopup = addCloseUp({"Transparent_Bg.png", "DCM_Mouth_Popup.png", "DCM_Mouth_Popup_2.png"});
    germsLeft_ = addGerms(*MouthPopup.layer, GermHome);
}

void DoctorView::addEarThings() {
    MagnifierThumb = addSprite("DCM_magnifying.png", LeftOfSlot);
    MagnifierTool = addSprite("DCM_magnifying_Use.png", Parking);
    EarPopup = addCloseUp({"Transparent_Bg.png", "DCM_Ear_Popup_1.png", "DCM_Ear_Popup_2.png"});
    PartsPanel = addSprite("DCM_Panal.png", TrayPosition - FromJustBelow);
    // The thumbs start as far below their places as the panel does, so one slide by FromJustBelow
    // brings them all in together. From 185 in steps of 135 they stand at x = 185, 320, 455 and
    // 590.
    Vec2 slot = Vec2{185, TrayPosition.y} - FromJustBelow;
    for (int number = 1; const Vec2 point : PartPoints) {
        // The target goes on the view and the silhouette in the popup's layer, both at the same
        // point. After the drop the silhouette takes the target's picture, and since it is in the
        // layer it closes with the popup.
        partsLeft_.push_back({.Thumb = addSprite(numbered("DCM_Thumb_0%d.png", number), slot),
                              .Target = addMarker(*this, point, numbered("DCM_Use_Parts_0%d.png", number)),
                              .Shadow = EarPopup.layer->addSprite(numbered("DCM_Shadow_0%d.png", number), point)});
        slot.x += 135;
        ++number;
    }
    // The panel's picture is only a stand-by; awaitEarPart sets the right one each time a part is
    // picked up.
    PartInHand = addSprite("DCM_Panal.png", Parking);
}

void DoctorView::addNoseThings() {
    MirrorThumb = addSprite("DCM_N_Oral_Morror.png", LeftOfSlot);
    MirrorTool = addSprite("DCM_N_Orel_Mirror_Use.png", Parking);
    NosePopup = addCloseUp({"Transparent_Bg.png", "DCM_N_Popup.png"});
    // The taps are left at their default of 0, which goes with the pictures ending in _1, the
    // first of each vein.
    Veins = {{{1, NosePopup.layer->addSprite("DCM_Vein_1_1.png", {378, 643})},
              {2, NosePopup.layer->addSprite("DCM_Vein_2_1.png", {378, 394})}}};
}

void DoctorView::addMedicineTable() {
    BottleThumb = addSprite("DCM_Liqwid.png", LeftOfSlot);
    MedicineTable = addCloseUp({"DCM_BG.png"});
    Layer& table = *MedicineTable.layer;
    table.addSprite("DCM_PanalLiquid.png", {384, 855});
    table.addSprite("Leaf_PanalItem_01.png", {252, 857});
    table.addSprite("Leaf_PanalItem_03.png", {525, 855});
    table.addSprite("Leaf_PanalItem_05.png", {392, 855});

    Sprite* const MixBottle = table.addSprite("DCM_Big_Bottle_1.png", BottlePosition);
    // Needs MedicineTable to be set already, as the ingredients are added to its layer.
    addIngredients();
    MixedLiquid = table.addSprite("DCM_Lqwid_3.png", {384, 175}, {.opacity = 0});
    // At the depth Glass the front covers what is at BehindGlass or Falling, so a stick or a
    // stream looks as if it were inside the bottle.
    Sprite* const MixBottleFront = table.addSprite("DCM_Big_Bottle_2.png", BottlePosition, {.z = Glass});
    // Collected so that takeGlassStickAway can hide the bottle in one go when PourBottle replaces
    // it.
    mixBottle_ = {MixBottle, MixedLiquid, MixBottleFront};
    GlassStick =
        table.addSprite("DCM_Glass_Stick.png", Vec2{140, 245} - FromLeft, {.z = BeforeGlass, .visible = false});
}

/// Three of the five are in the recipe. The other two only stand there.
void DoctorView::addIngredients() {
    Layer& table = *MedicineTable.layer;
    const Sprites onTable = addSprites(table, "DCM_Ing_0%d.png", IngredientPoints);
    const auto addToRecipe = [&](int number, const char* content, const char* particle, Vec2 source,
                                 const Action& pouring) {
        // The pictures are numbered from 1 and the sprites indexed from 0: ingredient 3 is
        // onTable[2], which stands at {399, 617}.
        ingredientsLeft_.push_back({.OnTable = onTable[number - 1],
                                    .InHand = table.addSprite(numbered("DCM_PanelItem_Use_%d.png", number), Parking,
                                                              {.z = BeforeGlass, .visible = false}),
                                    .Content = table.addSprite(content, {384, 125}, {.scale = 0}),
                                    .Particle = addStream(table, particle, source, {.z = Falling}),
                                    .pouring = pouring});
        // Listed a second time because pourIn removes the ingredient from ingredientsLeft_, while
        // its content must still be found when the bottle is hidden.
        contents_.push_back(ingredientsLeft_.back().Content);
    };
    // Three drops of 0.5 s make 1.5 s, as long as the stream shows and the content grows. The last
    // image puts back the look of ingredient 1, so this action suits that ingredient only.
    const Action squeeze = Sequence(SetImage("DCM_Leman_Use_2.png"), Repeat(Sequence(Play("drop.mp3"), Delay(0.5)), 3),
                                    SetImage("DCM_PanelItem_Use_1.png"));
    // The delay is what gives this action its length; it too has to match the 1.5 s in
    // LiquidParticleShow.
    const Action sprinkle = Sequence(Play("pour_seeds.mp3"), Delay(1.5));
    addToRecipe(1, "Leman_UseBottke_DCM.png", "LemonDropParticle.plist", {384, 425}, squeeze);
    addToRecipe(3, "Taj_UseBottle_DCM.png", "TajParticle.plist", {384, 435}, sprinkle);
    addToRecipe(5, "DCM_PanelItem_Use_2.png", "LeafParticle.plist", {384, 445}, sprinkle);
}

void DoctorView::addSpoonThings() {
    Spoon = addSprite("FM_Liqwid_Spoon.png", Vec2{105, 195} - FromLeft);
    // Added to the spoon and not to the view, so the syrup moves with it. At scale 0 the spoon
    // starts out empty.
    SpoonSyrup = Spoon->addSprite("FM_Liqwid_Spoon_3.png", {127, 38}, {.scale = 0});
    PourBottle = addSprite("New_LiquidBottlw.png", BottlePosition, Hidden);
    MedicineParticle = addStream(*this, "Medicine_DCM.plist", {203, 355});
}

void DoctorView::addMassageThings() {
    MassageView = addCloseUp({"FM_BG.png", "FM_Zoom.png"});
    Sprite* const MassageBarFrame = MassageView.layer->addSprite("FM_Progressbar_1.png", {384, 845});
    MassageBar = addBarTo(*MassageBarFrame, "FM_Progressbar_2.png", ProgressBar::Fill::Rightward);
    // The dots go on the view and not in the popup's layer, so closing MassageView doesn't by
    // itself take them along. They start hidden, and showDots switches them by the work done.
    MassageDot = addSprites(*this, "FM_Massage_Dat.png", MassageDotPoints, Hidden);
}

void DoctorView::addStickerThings() {
    PlacedSticker = addSprite("DCM_Sticker_Use_1.png", StickerPosition, Hidden);
    DoneButton = addSprite("QZMU_Done_Button.png", DonePosition - FromRight);
    StickerPanel = addSprite("DCM_Panal.png", TrayPosition - FromBelow);
    // Takes the panel's position, still FromBelow short of the tray's place, so the panel must
    // exist first and the two can slide in together.
    StickerList = add(std::make_unique<ScrollView>(StickerWindow, StickerStrip), StickerPanel->position());
    // Adds to the container of StickerList, so it can't come before the line above.
    addStickerButtons();
    StickerParticle = addStream(*this, "doneParticles.plist", Parking);
    FlyingSticker = addSprite("DCM_Sticker_Use_1.png", StickerPosition, {.scale = 0.2, .visible = false});
}

void DoctorView::addStickerButtons() {
    // Lays the buttons out from the right edge of the strip, counting down so that sticker 1 ends
    // up leftmost. right is the right edge of the next button: if the last were 100 wide, its
    // centre would be at 1330 - 50 = 1280, and the next button would end at 1330 - 130 = 1200.
    // Using each button's own width keeps the gaps equal even when the widths differ.
    float right = StickerStrip.width;
    for (int sticker = StickerCount; sticker >= 1; --sticker) {
        Button* const button =
            StickerList->container().add(std::make_unique<Button>(numbered("DCM_Thumb_%d.png", sticker)));
        button->setPosition({right - button->size().width / 2, 140});
        // The closure copies the sticker's number, as the loop variable changes with each round
        // and the tap comes long after.
        button->on(Button::Event::Ended, [=, this] { OnButtonClick(*button, sticker); });
        right -= button->size().width + StickerGap;
    }
}

}  // namespace game::doctor
