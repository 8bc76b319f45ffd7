/*
 * Creates the sprites, layers and particles of the beach scene and stores them in the view's
 * members for the stages to use. Things that slide in are placed at their final spot minus their
 * way in, so that the slide ends on that spot. Tools shown only in the hand wait at Parking, and
 * pieces that appear later are hidden, scaled to 0 or given opacity 0. Where a list is built from
 * a table of points, the order of the table also decides image numbers and roles.
 */
#include "activities/beach/castle_view.h"
#include "activities/toolkit/germs.h"
#include "activities/toolkit/seated_baby.h"

namespace game::beach {
namespace {

// The first heap is visible from the start; the second and third appear with the first and second
// bucket loads.
constexpr Vec2 HeapPoints[]{{373, 505}, {240, 462}, {525, 457}};
constexpr Vec2 PilePoints[]{{122, 328}, {596, 303}};
// The order matters: a piece's place here gives both its image number and, through FoodScraps, its
// bin.
constexpr Vec2 LitterHome[]{{67, 544},  {578, 477}, {197, 424}, {380, 301},
                            {282, 568}, {714, 545}, {594, 208}, {485, 420}};
/// The first so many pieces of litter are food, and the rest are for recycling.
constexpr int FoodScraps = 3;
constexpr Vec2 DesignPoints[]{{200, 590}, {568, 590}, {200, 215}, {568, 215}};
constexpr Vec2 PartThumbPoints[PartCount]{{200, 85}, {384, 85}, {568, 85}};
constexpr Vec2 InsectPoints[]{{526, 594}, {257, 598}, {533, 477}, {264, 376}, {395, 663}, {255, 495}, {492, 350}};
// One starting place for the spray, swatter, napkin and bandage thumbnails, which take turns: a
// slide by FromRight brings each to {675, 70}.
constexpr Vec2 RightOfSlot = Vec2{675, 70} - FromRight;

}  // namespace

void CastleView::addSand() {
    SandHeap = addSprites(*this, "BCM_Sand_Use_2.png", HeapPoints, Hidden);
    SandHeap.front()->show();
    SandPile = addSprites(*this, "BCM_Sand_Use_1.png", PilePoints);
}

void CastleView::addBinsAndLitter() {
    // In spite of its name, a bin's "Front" picture is the one that is drawn behind.
    const auto addBin = [this](int number, Vec2 place, Vec2 mouth) {
        // Braces are evaluated from left to right, so the Front picture is added before the other;
        // swapping the two would swap the order of adding.
        return Dustbin{{addSprite(numbered("BCM_DustbinFront_%d.png", number), place - FromLeft),
                        addSprite(numbered("BCM_Dustbin_%d.png", number), place - FromLeft)},
                       mouth};
    };
    foodBin_ = addBin(1, {105, 110}, {101, 150});
    recyclingBin_ = addBin(2, {305, 110}, {305, 150});

    for (int number = 1; const Vec2 home : LitterHome) {
        // Numbers count from 1: pieces 1 to 3 belong to the food bin, and 4 to 8 to the recycling
        // bin.
        unsorted_.push_back({.Litter = addSprite(numbered("BCM_Garbage_%d.png", number), home),
                             .LitterSparkle = addStream(*this, "indication_particle.plist", home, {.scale = 0.6}),
                             .bin = number <= FoodScraps ? &foodBin_ : &recyclingBin_});
        // Raised only here because the number is used three times above.
        ++number;
    }
}

void CastleView::addSandTools() {
    Bucket = addSprite("BCM_bucket_1.png", Vec2{205, 125} - FromLeft);
    // A child of the bucket, so it moves and tilts with it, and the rises and drops in sand.cpp
    // are measured within the bucket.
    BucketSand = addCentred(*Bucket, "BCM_bucket_2.png", Hidden);
    addCentred(*Bucket, "BCM_bucket_3.png");
    Shovel = addSprite("BCM_shovel_2.png", ShovelHome - FromLeft);
    // Waits hidden at ClumpStart, where tipShovel puts it back after each fall.
    SandClump = addSprite("BCM_Sand_Use_1.png", ClumpStart, {.scale = 0.4, .rotation = -30, .visible = false});
    RollerThumb = addSprite("BCM_Roller_Thumb.png", Vec2{160, 105} - FromLeft);
    Roller = addSprite("BCM_Roller_Use_1.png", Parking);
}

/// The parts and the stages get their own images once a design is chosen.
void CastleView::addCastleThings() {
    DesignBackdrop = addBackdrop(*this, "BCM_CS_BG\x03.png");
    // Scale 0 keeps the cards out of sight until offerDesigns spins them up to 1.
    CastleDesign = addSprites(*this, "BCM_Castle_%d.png", DesignPoints, {.scale = 0});
    PartPanel = addSprite("BCM_CS_Panal.png", Vec2{384, 85} - FromBelow);
    for (int part = 1; part <= PartCount; ++part) {
        PartThumb.push_back(
            addSprite(numbered("BCM_CastleThumb_1_%d.png", part), PartThumbPoints[part - 1] - FromBelow));
        // The stages share one place, since each is a picture of the castle so far and only one is
        // shown at a time.
        CastleStage.push_back(addSprite(numbered("BCM_CastleUse_4_%d.png", part), {389, 585}, Hidden));
    }
    PartInHand = addSprite("BCM_CastleUse_1_3.png", Parking);
}

void CastleView::addBaby() {
    // Offset by the way in, so that the arrival brings the layer to its origin and the cut and
    // mud, as children, to their places.
    Baby = addLayer(-FromRight);
    const SeatedBaby seated = addSeatedBaby(*Baby, {0, -270});
    seated.ClosedEyes->run(blinkLoop());
    Mouth = seated.Mouth;
    Baby->addSprite("BCM_Cut.png", {343, 445});
    Mud = Baby->addSprite("BCM_Mud.png", {400, 270});
}

void CastleView::addInsects() {
    const Action flap = RepeatForever(Animate(series("BCPM_Insect_%d.png", 3), 0.1));
    for (int number = 1; const Vec2 home : InsectPoints) {
        Sprite* const insect = addSprite("BCPM_Insect_1.png", home, {.opacity = 0});
        // Insects 2, 4 and 6 face the other way.
        if (number % 2 == 0) insect->flipHorizontally();
        insect->run(flap);
        // Runs alongside the flapping. The number is raised here, in its last use, so the parity
        // test above still sees this insect's own number.
        insect->run(wanderLoop(number++, home));
        insectsLeft_.push_back(insect);
    }
}

void CastleView::addFirstAid() {
    SprayThumb = addSprite("BCM_Kill-insects_Thumb.png", RightOfSlot);
    Spray = addSprite("BCM_Kill-insects_1.png", Parking);
    SprayMist = addStream(*Spray, "BCMSprayParticle.plist", {28, 145})->group();
    SwatterThumb = addSprite("BCM_Rocket_Thumb.png", RightOfSlot);
    // The anchor is at one end, so the turn in swat swings the far end instead of spinning the
    // picture about its middle.
    Swatter = addSprite("BCM_Rocket_Use.png", Parking, {.anchor = Vec2{0.45, 0}});
    NapkinThumb = addSprite("BCPM_Napkin_Thumb.png", RightOfSlot);
    Napkin = addSprite("BCPM_Napkin_Use.png", Parking);
    NapkinDust = addStream(*Napkin, "BCMTissueDust.plist", {50, 102});
    // These are the bandages that stay on the baby, hidden and already tilted; putBandageOn only
    // has to show them.
    freeBandageSpots_ = {addSprite("BCPM_Bandge_Use.png", {380, 523}, {.rotation = -55, .visible = false}),
                         addSprite("BCPM_Bandge_Use.png", {305, 373}, {.rotation = -30, .visible = false})};
    BandageThumb = addSprite("BCPM_Bandge_Thumb_2.png", RightOfSlot);
    Bandage = addSprite("BCPM_Bandge_Use.png", Parking);
}

}  // namespace game::beach
