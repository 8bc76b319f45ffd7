/*
 * Declares the potty scene as a chain of steps, each waiting for one tap, drag or rub. Its
 * callback plays an animation and passes on through ToolCome or ToolOut, or calls the next method
 * directly, as between the folds. The nodes are members that init creates once and the steps
 * share, so a position, scale or z order left by one step is what a later one finds.
 */
#pragma once

#include "activities/toolkit/bin.h"
#include "activities/toolkit/care_scene.h"
#include "activities/toolkit/seated_baby.h"

namespace game::potty {

/// The waiting steps.
enum class Step {
    // The values rise in the order in which the steps are reached, with gaps between them.
    Baby = 1,
    OldDiaper = 4,
    Potty = 7,
    Tissue = 9,
    DiaperThumb = 12,
    FirstFold = 14,
    SecondFold = 17,
    ThirdFold = 20,
    NewDiaper = 23,
    OpenToWet = 26,
    ShutAfterWetting = 28,
    Soap = 30,
    OpenToRinse = 33,
    ShutAfterRinsing = 35,
    Towel = 37,
};

enum class Arrival {
    Baby = 1,
    Dustbin,
    Potty,
    Tissue,
    DiaperThumb,
    Folds,
    NewDiaper,
    WashRoom,
    // Jumps from WashRoom's 8 to 10, which makes Towel 11 and PottyRoom 12.
    Rinse = 10,
    Towel,
    PottyRoom,
};

enum class Departure {
    Dustbin = 1,
    DiaperPopup,
    DiaperThumb,
    Towel,
};

// The new diaper hops to this point and the worn one is put at the same point, so the swap in
// putDiaperOn happens on one spot.
inline constexpr Vec2 WornDiaper = SeatedBaby::DiaperPlace;
/// The seated baby's legs lie over the diaper that it wears.
inline constexpr int LowerBodyZ = 2;

/// The potty and a clean diaper, then washing hands in a second room.
class ToiletView final : public Screen<ToiletView, ScriptedScene<Arrival, Departure>> {
public:
    ToiletView() : Screen({.background = "TM_BG.png"}, {}) {}

    // Has to run before any step, since until then the node pointers below are null and the lists
    // are empty.
    void init();

private:
    void ToolCome(Arrival kind, Seconds delay) override;
    void ToolOut(Departure kind, Seconds delay) override;

    // nodes.cpp
    void addPottyRoom();
    void addDiaperThings();
    void addWashRoom();
    void addFoamAndDrops();
    void addSoapAndTowel();

    // on_the_potty.cpp
    void offerBaby(Seconds delay);
    void BabyShow();
    void offerDustbin(Seconds delay);
    void throwDiaperAway();
    void offerPotty();
    void strain();
    void offerTissue();
    void throwTissueAway();

    // clean_diaper.cpp
    void offerDiaperThumb(Seconds delay);
    void offerFold(std::size_t turn);
    void fold(std::size_t turn);
    void offerNewDiaper();
    void putDiaperOn();

    // hand_washing.cpp
    [[nodiscard]] Nodes washRoom() const;
    void enterWashRoom(Seconds delay);
    void offerHandle(Step step, const Action& onceTurned);
    void turnHandle(const Action& onceTurned) const;
    void offerWater(Step open, Step shut, const Closure& asItRuns, const Closure& then);
    void wetHands();
    void offerSoap();
    void soakUpDrops();
    void rinseHands();
    void offerTowel(Seconds delay);
    void leaveWashRoom(Seconds delay);

    /// The baby that is carried, and its double on the potty.
    Layer* BabyLayer{};
    // Its Diaper plays two parts: the old one that goes into the bin, and later the clean one.
    SeatedBaby Seat{};
    Bin Dustbin{};
    Sprite *TissueRoll{}, *Tissue{};
    Particles *PoopParticle{}, *TissueDust{};

    ZoomPopup DiaperPopup;
    Sprite *DiaperThumb{}, *FoldDiaper{}, *NewDiaper{};

    Sprite *WashBackground{}, *LeftHand{}, *RightHand{}, *TapBody{}, *TapHandle{};
    Sprite *Soap{}, *TowelThumb{}, *Towel{};
    Particles *TapWater{}, *SoapBubbles{}, *TowelDust{};
    Sprites FoamSpot, WaterDrop;
};

}  // namespace game::potty
