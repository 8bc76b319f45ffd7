/*
 * Creates the sprites, layers and particle streams that the steps later move, show and hide. The
 * potty room is built first, then the diaper popup, then the wash room with its soap and towel.
 * Things whose turn comes later wait hidden, transparent, at Parking or beside their slot. Foam
 * and drops form two lists of equal length, which the hand washing treats as pairs.
 */
#include "activities/potty/toilet_view.h"

namespace game::potty {
namespace {

// Foam and drops share this count because soakUpDrops pairs them by index. A list with too few
// points would still compile, and leave the rest at a default Vec2.
constexpr std::size_t SpotCount = 26;
constexpr Vec2 FoamPoints[SpotCount]{
    {151, 303}, {203, 262}, {252, 278}, {211, 327}, {165, 364}, {279, 342}, {331, 371}, {211, 382}, {279, 416},
    {225, 443}, {165, 445}, {316, 256}, {531, 251}, {578, 286}, {626, 311}, {603, 368}, {543, 334}, {503, 293},
    {600, 441}, {544, 452}, {551, 390}, {448, 259}, {488, 339}, {493, 406}, {471, 439}, {433, 362},
};
// Entry k is the drop that fades while foam k grows, so reordering either list changes the pairs:
// foam at {151, 303} soaks up the drop at {160, 427}.
constexpr Vec2 DropPoints[SpotCount]{
    {160, 427}, {226, 449}, {281, 424}, {328, 356}, {195, 357}, {149, 311}, {267, 330}, {210, 278}, {296, 259},
    {484, 433}, {548, 448}, {431, 362}, {609, 454}, {450, 247}, {524, 334}, {586, 356}, {633, 313}, {577, 291},
    {500, 277}, {547, 244}, {253, 243}, {239, 386}, {480, 336}, {546, 384}, {172, 251}, {624, 255},
};

constexpr Look OverTheBaby{.z = LowerBodyZ};

SeatedBaby addBaby(Node& parent) {
    const SeatedBaby baby = addSeatedBaby(parent);
    baby.LowerBody->setZOrder(LowerBodyZ);
    return baby;
}

}  // namespace

void ToiletView::addPottyRoom() {
    TissueRoll = addSprite("QZCT_T_Paper.png", {115, 505});
    BabyLayer = addLayer({1000, -280});
    // This first baby is the one that gets carried. It is moved as a whole through BabyLayer, so
    // its parts aren't kept.
    addBaby(*BabyLayer).ClosedEyes->run(blinkLoop());
    PoopParticle = addStream(*this, "Poop.plist", {327, 451});
    Seat = addBaby(*this);
    // BabyShow reveals these parts once the carried baby has been dropped.
    hideAll(Seat.allButEyelids());
    Dustbin = {addSprite("TM_Dustbin_1.png", {-860, 150}), addSprite("TM_Dustbin_2.png", {-860, 150})};
    Tissue = addSprite("QZCT_Paper_Use.png", Parking, OverTheBaby);
    TissueDust = addStream(*Tissue, "BCMTissueDust.plist", {35, 30}, {.z = -1});
}

void ToiletView::addDiaperThings() {
    DiaperThumb = addSprite("QZCT_Daiper_Button.png", LeftOfSlot);
    NewDiaper = addSprite("TM_Daiper_Toilet.png", Parking, OverTheBaby);
    DiaperPopup = addZoomPopup(*this, addBackdrop(*this, "Transparent_Bg.png", OverTheBaby.z), OverTheBaby.z);
    DiaperPopup.layer->addSprite("QZCT_Popup.png", ScreenCentre);
    FoldDiaper = DiaperPopup.layer->addSprite("QZCT_Daiper_1.png", {382, 512});
}

void ToiletView::addWashRoom() {
    WashBackground = addSprite("THM_BG.png", ScreenCentre, Hidden);
    LeftHand = addSprite("TM_Hand_1.png", {200, 245}, Hidden);
    RightHand = addSprite("TM_Hand_2.png", {573, 245}, Hidden);
    addFoamAndDrops();
    TapWater = addStream(*this, "tapWater.plist", {384, 620});
    TapBody = addSprite("TM_Tap_1.png", {384, 711}, Hidden);
    TapHandle = addSprite("TM_Tap_2.png", {384, 710}, Hidden);
}

void ToiletView::addFoamAndDrops() {
    for (std::size_t k = 0; k < SpotCount; ++k) {
        FoamSpot.push_back(addSprite("TM_foam_3.png", FoamPoints[k], {.opacity = 0}));
        WaterDrop.push_back(addSprite("LM_Drop.png", DropPoints[k], {.opacity = 0}));
        // The squashing runs from the start, though the drops stay transparent until the tap is
        // first opened.
        WaterDrop.back()->run(squashLoop(stage().random().whole(1, 3)));
    }
}

void ToiletView::addSoapAndTowel() {
    Soap = addSprite("TM_Soap.png", {658, 680}, Hidden);
    SoapBubbles = addStream(*Soap, "bathBubbles.plist", {46, 39}, {.z = -1, .scale = 0.7});
    TowelThumb = addSprite("QZCT_Button.png", LeftOfSlot);
    Towel = addSprite("QZCT_Towel.png", Parking);
    TowelDust = addStream(*Towel, "QZTMWaterDust.plist", {97, 145});
}

}  // namespace game::potty
