/*
 * Creates the nodes of the bath in their waiting places, with the coordinates and images that the
 * steps rely on. Tools come as a thumbnail beside the slot and a larger sprite at Parking, with
 * their particles attached to the sprite that moves. Foam starts transparent and the tub baby
 * hidden, to be revealed by later steps. The point tables fix how many spots or toys a step has,
 * so they are tied to the rub rates and toy lists used elsewhere.
 */
#include "activities/bath/bath_view.h"
#include "common/globals.h"

namespace game::bath {
namespace {

// clang-format off
constexpr Vec2 HeadFoamPoints[BabyCount][12]{
    {{253, 893}, {323, 859}, {313, 925}, {383, 930}, {390, 875}, {427, 941},
     {453, 882}, {520, 891}, {475, 919}, {354, 938}, {286, 852}, {326, 898}},
    {{267, 884}, {315, 909}, {368, 940}, {382, 958}, {423, 921}, {483, 894},
     {421, 871}, {371, 892}, {321, 870}, {380, 868}, {455, 875}, {505, 894}},
    {{249, 892}, {308, 875}, {301, 932}, {360, 943}, {429, 944}, {485, 921},
     {515, 891}, {452, 871}, {389, 896}, {354, 870}, {389, 956}, {327, 934}},
    {{247, 888}, {296, 908}, {312, 860}, {347, 935}, {405, 946}, {463, 940},
     {504, 895}, {450, 868}, {419, 893}, {362, 896}, {381, 854}, {293, 878}},
};
// Fourteen points, the number offerSoap divides its rate by.
constexpr Vec2 HandFoamPoints[]{
    {216, 578}, {231, 523}, {249, 487}, {282, 497}, {279, 555}, {288, 589}, {552, 583},
    {536, 525}, {516, 490}, {472, 500}, {490, 545}, {472, 595}, {330, 525}, {443, 510},
};
// One row per baby and 31 points in each, the number offerRubHand divides its rate by.
constexpr Vec2 BodyFoamPoints[BabyCount][31]{
    {{286, 645}, {319, 601}, {381, 585}, {445, 599}, {484, 644}, {308, 534}, {373, 524}, {441, 538},
     {335, 466}, {394, 469}, {430, 466}, {345, 402}, {420, 402}, {267, 391}, {312, 332}, {490, 386},
     {448, 335}, {487, 529}, {549, 543}, {591, 566}, {249, 532}, {177, 567}, {286, 799}, {351, 805},
     {419, 815}, {480, 797}, {532, 753}, {539, 687}, {239, 763}, {226, 696}, {383, 754}},
    {{279, 790}, {345, 782}, {414, 786}, {487, 789}, {541, 733}, {225, 741}, {240, 676}, {287, 634},
     {335, 597}, {404, 594}, {473, 618}, {518, 676}, {388, 733}, {324, 526}, {386, 527}, {439, 529},
     {330, 454}, {391, 461}, {436, 455}, {315, 385}, {378, 387}, {439, 383}, {501, 372}, {453, 312},
     {264, 368}, {313, 320}, {254, 512}, {180, 548}, {486, 518}, {543, 526}, {582, 551}},
    {{312, 793}, {367, 815}, {430, 805}, {498, 786}, {382, 756}, {545, 736}, {522, 667}, {241, 761},
     {227, 694}, {278, 648}, {320, 607}, {377, 587}, {439, 595}, {477, 636}, {334, 524}, {388, 523},
     {442, 527}, {329, 449}, {387, 457}, {434, 449}, {311, 381}, {376, 384}, {436, 386}, {264, 365},
     {311, 313}, {499, 369}, {451, 316}, {499, 506}, {558, 529}, {255, 512}, {183, 545}},
    {{283, 801}, {358, 796}, {431, 790}, {500, 783}, {387, 742}, {232, 752}, {233, 682}, {282, 644},
     {322, 604}, {387, 590}, {452, 607}, {489, 649}, {532, 706}, {336, 523}, {394, 525}, {444, 528},
     {324, 458}, {386, 461}, {434, 462}, {310, 386}, {373, 386}, {433, 389}, {261, 363}, {313, 316},
     {492, 369}, {452, 314}, {505, 509}, {572, 541}, {265, 512}, {187, 544}, {330, 821}},
};
// clang-format on
constexpr Vec2 HandDirtPoints[]{{259, 511}, {519, 509}};
// Positions within the popup's layer, not the main scene.
constexpr Vec2 LegDirtPoints[]{{246, 628}, {249, 419}, {542, 605}, {515, 427}};
// A negative y puts the thumbnails below the origin, from where bringToys slides them up.
constexpr Vec2 ToyThumbPoints[]{{184, -420}, {384, -420}, {584, -420}};
// As many places as there are toys. With fewer, awaitToy would read the front of an empty list.
constexpr Vec2 ToyTargetPoints[]{{216, 297}, {560, 284}, {589, 442}};

// The mouth is given in the bottle's own coordinates, so the stream follows the bottle as it moves
// and tips.
Particles* addGelStream(Sprite& bottle, Vec2 mouth, float rotation) {
    return addStream(bottle, "FragranceGelParticle.plist", mouth, {.rotation = rotation})->group();
}

// The negative z draws the bubbles behind their tool.
Particles* addBubbles(Sprite& tool, Vec2 at) {
    return addStream(tool, "bathBubbles.plist", at, {.z = -1});
}

}  // namespace

void BathView::addTub() {
    // Just this button is kept, as the second takes no taps.
    WaterButton = addSprite("BM_Button_1.png", {304, 762});
    addSprite("BM_Button_2.png", {463, 762});
    // Scale 0 is an empty tub; fillTub grows it to 1.
    TubWater = addSprite("BM_Water.png", {384, 410}, {.scale = 0});
    TapWaterParticle = addStream(*this, "BTM_TapWater.plist", {562, 713});
    WaterSplashParticle = addStream(*this, "BTN_WaterSplash.plist", {536, 355});
    addSprite("BTM_Tap.png", ScreenCentre);
}

void BathView::addTempPopup() {
    // The gauges are added to the popup's layer, so they open and close with it.
    TempPopup = addZoomPopup(*this, addBackdrop(*this, "PSM_BBG.png"));
    Layer& popup = *TempPopup.layer;
    const auto addGauge = [&](int number, Vec2 at) {
        Sprite* const back = popup.addSprite(numbered("PSM_Back_Temp_%d.png", number), at);
        return Gauge{back, addBarTo(*back, numbered("PSM_Temp_%d.png", number), ProgressBar::Fill::Upward)};
    };
    popup.addSprite("PSM_Popup_1.png", ScreenCentre);
    FirstGauge = addGauge(1, {255, 572});
    SecondGauge = addGauge(2, {513, 572});
    // Starts on the first of the four frames that raiseGauge plays.
    PopupWater = popup.addSprite("PSM_Water_P_1.png", ScreenCentre);
}

// The look applies to all parts but Flower and EyeBlink, which start hidden on either baby.
// BabyShow reveals the flower, so it appears once the baby is in the tub.
BathView::Baby BathView::addBaby(Node& parent, const Look& look) {
    return {.WhiteEye = parent.addSprite(forBaby("BTM_White_eye_%d.png"), {386, 714}, look),
            .Lens = parent.addSprite(forBaby("BTM_Lens_%d.png"), {384, 710}, look),
            .Body = parent.addSprite(forBaby("BTM_Body_%d.png"), {384, 635}, look),
            .Cloth = parent.addSprite(forBaby("BTM_Cloth_%d.png"), {384, 502}, look),
            .Flower = parent.addSprite("BTM_Flower_1.png", {384, 385}, Hidden),
            .Diaper = parent.addSprite("BTM_Daiper_1.png", {383, 399}, look),
            .BodyLower = parent.addSprite(forBaby("BTM_BodyLower_%d.png"), {387, 634}, look),
            .Face = parent.addSprite(forBaby("BTM_Face_%d.png"), {380, 785}, look),
            .EyeBlink = parent.addSprite(forBaby("BTM_Eyeblink_%d.png"), {386, 715}, Hidden),
            .Normal = parent.addSprite(forBaby("BTM_Normal_%d.png"), {384, 624}, look)};
}

/// The baby that is carried covers the one in the tub exactly when its layer stands at the origin.
void BathView::addBabies() {
    TubBaby = addBaby(*this, Hidden);
    // The copies take image and position from TubBaby, which must therefore exist first. They then
    // cover the worn parts exactly when dragging begins.
    DraggedCloth = addSprite(TubBaby.Cloth->image(), TubBaby.Cloth->position(), Hidden);
    DraggedDiaper = addSprite(TubBaby.Diaper->image(), TubBaby.Diaper->position(), Hidden);
    // Set back by the length of the slide, so that sliding in by FromRight ends at BabyOnTheFloor.
    CarriedBaby = addLayer(BabyOnTheFloor - FromRight);
    // The returned parts aren't stored, since the layer moves them together; the blink is started
    // here because no later step can reach it.
    addBaby(*CarriedBaby, {}).EyeBlink->run(blinkLoop());
    LargeHands = addSprite("BTM_HandLarge.png", {385, 535}, Hidden);
}

void BathView::addTubThings() {
    // The two parts share a position and differ in z, which leaves room for the cloth to lie
    // between them.
    Basket = {addSprite("BBM_Basket_2.png", {-855, 90}), addSprite("BBM_Basket_1.png", {-855, 90}, {.z = 2})};
    Dustbin = {addSprite("BTM_Dustbin_2.png", {-880, 130}), addSprite("BTM_Dustbin_1.png", {-880, 130}, {.z = 2})};
    GelThumb = addSprite("BTM_Gel_THumb.png", LeftOfSlot);
    GelBottle = addSprite("BTM_Gel_Use.png", Parking);
    GelParticle = addGelStream(*GelBottle, {31, 176}, 80);

    ToyThumb = addSprites(*this, "BTM_ToyThumb_%d.png", ToyThumbPoints);
    // Hidden until a toy is picked up and arrowsOver is given the places still free.
    freeToyTargets_ = addSprites(*this, "CloseNormal.png", ToyTargetPoints, Hidden);
    for (int number = 1; auto* thumb : ToyThumb) {
        // The number pairs thumbnail 1 with image 1 and so on, and the vector keeps that order, so
        // the hint begins with the first toy.
        toysLeft_.push_back({thumb, addSprite(numbered("BTM_ToyUse_%d.png", number++), Parking)});
    }
}

void BathView::addHeadThings() {
    CapThumb = addSprite("BTM_Shower_Cap_Thumb.png", LeftOfSlot);
    ShowerCap = addSprite("BTM_Shower_Cap.png", Parking);
    ShampooThumb = addSprite("BTM_Shampoo_thumb.png", LeftOfSlot);
    ShampooBottle = addSprite("BTM_shampoo_1.png", Parking);
    ShampooParticle = addGelStream(*ShampooBottle, {22, 172}, 55);
    // CharacterSelection counts from 1, so baby 3 uses row 2. It must lie between 1 and BabyCount,
    // or the index leaves the table.
    HeadFoam = addSprites(*this, "BTM_foam.png", HeadFoamPoints[CharacterSelection - 1], {.opacity = 0});
    SpongeThumb = addSprite("BTM_Sponge_Thumb.png", LeftOfSlot);
    Sponge = addSprite("BTM_sponge_Use.png", Parking);
    SpongeBubbles = addBubbles(*Sponge, {105, 70});
    // High enough to wait out of view; the rinses lower it by 500 or 650.
    Shower = addSprite("BTM_Shower.png", {384, 1600});
    // Attached to the shower, so the water comes down and goes up with it.
    ShowerWater = addStream(*Shower, "ShowerWaterParticle.plist", {75, 35});
}

void BathView::addHandThings() {
    // Hidden at first, because this dirt belongs to the large hands that showHands reveals.
    HandDirt = addSprites(*this, "QZCB_Hand_Dust_%d.png", HandDirtPoints, Hidden);
    HandFoam = addSprites(*this, "BTM_foam.png", HandFoamPoints, {.opacity = 0});
    SoapThumb = addSprite("BTM_Soap_THumb.png", LeftOfSlot);
    Soap = addSprite("BTM_Soap.png", Parking);
    SoapBubbles = addBubbles(*Soap, {105, 70});
}

void BathView::addLegThings() {
    LegPopup = addZoomPopup(*this, addBackdrop(*this, "Transparent_Bg.png"));
    LegPopup.layer->addSprite("QZCB_Leg_Leg_Popup.png", ScreenCentre);
    // Left visible, unlike the hand dirt, since it sits on the popup's layer and shows up with it.
    LegDirt = addSprites(*LegPopup.layer, "QZCB_Leg_Dust_%d.png", LegDirtPoints);
    BrushThumb = addSprite("QZCB_Leg_Brush_THumb.png", LeftOfSlot);
    Brush = addSprite("QZCB_Leg_Brush.png", Parking);
    BrushDust = addStream(*Brush, "BCMTissueDust.plist", {35, 112});
}

void BathView::addBodyThings() {
    ShowerGelThumb = addSprite("QZCB_Shower-Gel_THumb.png", LeftOfSlot);
    ShowerGelBottle = addSprite("QZCB_Shower_Gel_2.png", Parking);
    // The stream belongs to the bottle, which is why tilting it in pourShowerGel also turns the
    // gel.
    ShowerGelParticle = addGelStream(*ShowerGelBottle, {22, 168}, 80);
    BodyFoam = addSprites(*this, "QZCB_foam_Shower_Gel.png", BodyFoamPoints[CharacterSelection - 1], {.opacity = 0});
    // Waits beside the slot like a thumbnail, as there is no separate sprite at Parking for it.
    RubHand = addSprite("QZCB_Hand_rub.png", LeftOfSlot);
    RubHandBubbles = addBubbles(*RubHand, {37, 64});
}

}  // namespace game::bath
