/*
 * Declares the bath scene, its step numbers and the two enums that link its steps. An Arrival
 * stages something and a Departure clears it away; the offer methods wait for a tap, drag or rub
 * and go on from its callback. Methods hand over to one another through the member sprites, so
 * init has to create these before a step uses them. The toy lists are the part of the state that
 * shrinks as the player goes on.
 */
#pragma once

#include "activities/toolkit/bin.h"
#include "activities/toolkit/care_scene.h"

namespace game::bath {

/// The waiting steps.
enum class Step {
    // Values rise in playing order but leave gaps: FirstGaugeFull is 5 and the next step is 7.
    // Don't reach the next step by adding one.
    WaterButton = 1,
    FirstGaugeHalf = 3,
    FirstGaugeFull = 5,
    SecondGaugeHalf = 7,
    SecondGaugeFull = 9,
    Sheet = 11,
    FirstUnfold = 14,
    SecondUnfold = 16,
    ThirdUnfold = 18,
    Baby = 20,
    Clothes = 23,
    Diaper = 26,
    Gel = 29,
    Toys = 32,
    ShowerCap = 35,
    Shampoo = 38,
    Sponge = 41,
    HeadShower = 44,
    Soap = 46,
    HandShower = 49,
    Legs = 51,
    Brush = 53,
    ShowerGel = 56,
    RubHand = 59,
    BodyShower = 62,
};

// Water, HandsView and WholeView wait for no input: they play an animation and ask for the next
// arrival themselves.
enum class Arrival {
    WaterButton = 1,
    FirstGaugeHalf,
    FirstGaugeFull,
    SecondGaugeHalf,
    SecondGaugeFull,
    Water,
    Sheet,
    Baby,
    Basket,
    Dustbin,
    Gel,
    Toys,
    ShowerCap,
    Shampoo,
    Sponge,
    HeadShower,
    HandsView,
    Soap,
    HandShower,
    WholeView,
    Legs,
    Brush,
    ShowerGel,
    RubHand,
    BodyShower,
};

// Steps with nothing to clear away have no entry here. The baby, for example, goes straight on to
// the basket with thenCome.
enum class Departure {
    TempPopup = 1,
    Sheet,
    Basket,
    Dustbin,
    Gel,
    Toys,
    ShowerCap,
    Shampoo,
    Sponge,
    HeadShower,
    Soap,
    HandShower,
    Brush,
    ShowerGel,
    RubHand,
    BodyShower,
};

// How far the shower comes down.
inline constexpr Vec2 ShowerToHead{0, -500};
// Both offsets serve the way in, through Rinse, and the way out, in ToolOut. Use the same one for
// both, or the shower won't return to its starting height. From y 1600 the head rinse brings it to
// 1100 and the body rinse to 950.
inline constexpr Vec2 ShowerToBody{0, -650};

/// From a thumbnail to where the hint for its rub begins.
inline constexpr Vec2 SpotHintStart{15, -40};

/// The bath, from filling the tub to the last shower.
class BathView final : public Screen<BathView, ScriptedScene<Arrival, Departure>> {
public:
    BathView() : Screen({.background = "BG_BathRuvo.png"}, {}) {}

    void init();

private:
    // The parts of one baby, as addBaby makes them. EyeBlink is kept apart from the rest: shutEyes
    // and openEyes drive it.
    struct Baby {
        Sprite *WhiteEye, *Lens, *Body, *Cloth, *Flower, *Diaper, *BodyLower, *Face, *EyeBlink, *Normal;
    };
    // Back takes the taps, while Bar is attached to it and shows the level.
    struct Gauge {
        Sprite* Back;
        ProgressBar* Bar;
    };
    // Thumb is what the player picks from and InHand is what floats in the tub. The comparison is
    // there for std::erase in floatToy.
    struct Toy {
        Sprite *Thumb, *InHand;

        bool operator==(const Toy&) const = default;
    };
    // What differs between the head, hand and body rinses, so that the three can share
    // offerShower.
    struct Rinse {
        Step step;
        Vec2 showerWayIn;
        Nodes washedAway;
        Vec2 burst;
        Departure departure;
    };

    void ToolCome(Arrival kind, Seconds delay) override;
    void ToolOut(Departure kind, Seconds delay) override;

    // nodes.cpp
    void addTub();
    void addTempPopup();
    void addBabies();
    void addTubThings();
    void addHeadThings();
    void addHandThings();
    void addLegThings();
    void addBodyThings();
    static Baby addBaby(Node& parent, const Look& look);

    // filling.cpp
    void offerWaterButton(Seconds delay);
    void offerGauge(std::size_t turn, Seconds delay);
    void raiseGauge(Gauge gauge, const Closure& then) const;
    void closeTempPopup();
    void fillTub(Seconds delay);
    void offerSheet(Seconds delay);
    void offerUnfolding(std::size_t fold);
    void unfold(std::size_t fold);

    // into_the_tub.cpp
    void offerBaby(Seconds delay);
    void BabyShow();
    void offerBasket(Seconds delay);
    void offerDustbin(Seconds delay);
    void throwDiaperAway();
    void offerGel(Seconds delay);
    void pourGel();
    // Expects at least 1, since the first drop is played outside the repeat.
    void dripSounds(int drops);
    void bringToys(Seconds delay);
    void awaitToy();
    void floatToy(Toy toy);
    void takeToysAway(Seconds delay);

    // head.cpp
    void offerShowerCap(Seconds delay);
    void putCapOn();
    void offerShampoo(Seconds delay);
    void pourShampoo();
    void offerSponge(Seconds delay);
    void rinseHead(Seconds delay);

    // shower.cpp
    void offerShower(const Rinse& rinse, Seconds delay);
    void runShower(const Rinse& rinse);

    // hands.cpp
    void showHands(Seconds delay);
    void offerSoap(Seconds delay);
    void rinseHands(Seconds delay);
    void showWholeBaby(Seconds delay);

    // legs_and_body.cpp
    void offerLegs();
    void offerBrush(Seconds delay);
    void closeLegPopup(Seconds delay);
    void offerShowerGel(Seconds delay);
    void pourShowerGel();
    void offerRubHand(Seconds delay);
    void shutEyes() const;
    void openEyes() const;
    void rinseBody(Seconds delay);

    Sprite *WaterButton{}, *TubWater{};
    Particles *TapWaterParticle{}, *WaterSplashParticle{};
    ZoomPopup TempPopup;
    Gauge FirstGauge{}, SecondGauge{};
    Sprite *PopupWater{}, *SheetThumb{}, *BathSheet{};

    Baby TubBaby{};
    // A complete second baby on its own layer, so that it can be moved as one piece.
    Layer* CarriedBaby{};
    // Copies that are dragged in place of the parts worn by TubBaby.
    Sprite *DraggedCloth{}, *DraggedDiaper{};
    Bin Basket{}, Dustbin{};
    Sprite *GelThumb{}, *GelBottle{};
    Particles* GelParticle{};
    Sprites ToyThumb;
    // Both lists lose one entry per floated toy. A free place must remain for as long as a toy
    // does, because awaitToy takes the front of both.
    std::vector<Toy> toysLeft_;
    Nodes freeToyTargets_;

    // Shower is one sprite used by all three rinses, so it has to be back up before the next one
    // begins.
    Sprite *CapThumb{}, *ShowerCap{}, *ShampooThumb{}, *ShampooBottle{}, *SpongeThumb{}, *Sponge{}, *Shower{};
    Particles *ShampooParticle{}, *SpongeBubbles{}, *ShowerWater{};
    Sprites HeadFoam;

    Sprite *LargeHands{}, *SoapThumb{}, *Soap{};
    Particles* SoapBubbles{};
    Sprites HandDirt, HandFoam;

    ZoomPopup LegPopup;
    Sprite *BrushThumb{}, *Brush{}, *ShowerGelThumb{}, *ShowerGelBottle{}, *RubHand{};
    Particles *BrushDust{}, *ShowerGelParticle{}, *RubHandBubbles{};
    Sprites LegDirt, BodyFoam;
};

}  // namespace game::bath
