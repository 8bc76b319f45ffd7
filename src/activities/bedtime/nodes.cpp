/*
 * Builds the sprites, particle streams and milk popup of the bedtime scene and keeps them in the
 * view's fields, where the later steps find them. Slot tools start at RightOfSlot and slide in
 * from there, while most pictures that are carried about wait at Parking. addBabyInBed has to run
 * before addPacifierAndBottle, which reads the position of the baby's body.
 */
#include "activities/bedtime/sleeping_view.h"

namespace game::bedtime {
namespace {

constexpr Vec2 KissPoints[]{{286, 412}, {380, 593}, {483, 413}};
constexpr int NoteCount = 20;

}  // namespace

void SleepingView::addBabyInBed() {
    const Closure addCloth = [this] { addSprite(forBaby("BTM_Cloth_%d.png"), {382, 282}); };
    baby = addStandingBaby(*this, {384, 435}, {.overLowerBody = addCloth});
    addSprite("BSM_Bancket.png", {384, 135});
}

void SleepingView::addPacifierAndBottle() {
    PacifierThumb = addSprite("BSM_Pacifier_Thumb.png", RightOfSlot);
    Pacifier = addSprite("BSM_Pacifier_Use.png", RightOfSlot);
    BottleThumb = addSprite("BSM_Milk_Bottle_Thumb.png", RightOfSlot);
    FeedBottle = addSprite("BSM_Milk_Bottle_Use_2Full.png", Parking);
    // The milk is added to the bottle and not to the view, so it goes along when the bottle is
    // moved.
    FeedMilk = addCentred(*FeedBottle, "UFM_Milk_Use_2.png", {.z = -1});
    DrinkFront = addSprite(forBaby("BSM_Baby_%d_1.png"), baby.BabyBody->position(), Hidden);
}

void SleepingView::addMilkPopup() {
    MilkPopup = addZoomPopup(*this, addBackdrop(*this, "BG_CPM.png"));
    Layer& popup = *MilkPopup.layer;
    popup.setPosition({300, -440});  // Over the slot, which it springs from.
    popup.addSprite("PopupMilkMak.png", ScreenCentre);
    KettleThumb = popup.addSprite("BSM_Kittle_Thumb.png", {604, 462});
    MixBottle = addMilkBottle(
        popup, {386, 390},
        {.back = "BSM_Bottle_1.png", .water = "BSM_Water.png", .milk = "BSM_Mikl.png", .front = "BSM_Bottle_2.png"});
    PowderTin = addPowderTin(popup, {169, 467});

    // The stream and the kettle in use are added to the view itself, so their positions are in its
    // coordinates and the popup's own offset doesn't apply to them.
    KettleWater = addStream(*this, "KettleWaterParticle.plist", {416, 588});
    Kettle = addSprite("BSM_Kittle_Use.png", Parking);
    Spoon = addPowderScoop(*this, popup.addSprite("BSM_Mikl_Spoon_Thumb.png", {165, 390}));
}

SleepingView::Toy SleepingView::addToy(int number) {
    return {.Thumb = addSprite(numbered("BSM_Toy_%d_Thumb.png", number), RightOfSlot),
            .InHand = addSprite(numbered("BSM_Toy_%d.png", number), Parking),
            .dozingImage = numbered("BSM_Toy_%d_1.png", number)};
}

void SleepingView::addKisses() {
    unkissedMarks_ = addSprites(*this, "PMS_Kiss.png", KissPoints, Hidden);
    KissThumb = addSprite("BSM_Kiss_thumb.png", RightOfSlot);
    Lips = addSprite("BSM_Kiss.png", Parking);
    // An endless duration leaves it to stop() to end the hearts; kiss() restarts and stops them
    // around each smack.
    KissParticle = addParticles("PSM_KissingParticle.plist", Parking)->setDuration(Particles::Endless)->stop();
}

void SleepingView::addMusicBox() {
    // Each point gives one sprite, so twenty copies of NoteSource give twenty hidden notes on one
    // spot. The parentheses matter: they pick the vector constructor that takes a count and a
    // value.
    Note =
        addSprites(*this, "BSM_Tone_Music_%d.png", std::vector(NoteCount, NoteSource), {.scale = 2, .visible = false});
    MusicThumb = addSprite("BSM_Music_Thumb.png", RightOfSlot);
    MusicBox = addSprite("BSM_Music.png", Parking);
}

}  // namespace game::bedtime
