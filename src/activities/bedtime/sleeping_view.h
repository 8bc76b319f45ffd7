/*
 * Declares the bedtime scene, a chain of steps in which the child drags or taps one thing after
 * another until the baby sleeps. An Arrival names what comes in next, a Departure what is cleared
 * away, and a Step the point at which the scene waits for the child. The add methods fill the node
 * fields once, from init, and the other methods then work on those same nodes.
 */
#pragma once

#include "activities/toolkit/care_scene.h"
#include "activities/toolkit/milk_kit.h"
#include "activities/toolkit/standing_baby.h"

namespace game::bedtime {

/// The waiting steps.
enum class Step {
    // The numbers rise but leave gaps, so they can't serve as indexes or be counted through. Toy2
    // stands before Toy1 because it is offered first.
    Pacifier = 1,
    OpenPopup = 4,
    CapOff = 6,
    Kettle = 8,
    LidOff = 11,
    SpoonToTin = 13,
    Scoop = 16,
    SpoonToBottle = 18,
    LidOn = 21,
    CapOn = 23,
    Shake = 25,
    Feed = 27,
    Toy2 = 30,
    Toy1 = 33,
    Kiss = 36,
    MusicBox = 39,
    PlayMusic = 42,
};

// A new value here also needs a case in SleepingView::ToolCome, whose switch has no default.
enum class Arrival {
    Pacifier = 1,
    EmptyBottle,
    Cap,
    Kettle,
    TinLid,
    EmptySpoon,
    FullSpoon,
    FullBottle,
    Toy2,
    Toy1,
    Kisses,
    MusicBox,
    NightLamp,
};

// Shorter than Arrival, because things such as the cap, the kettle and the spoons have no
// departure of their own in the script.
enum class Departure {
    Pacifier = 1,
    MilkPopup,
    Bottle,
    Toy2,
    Toy1,
    Kisses,
    MusicBox,
};

/// The tool slot is at the bottom right here.
inline constexpr Vec2 IntoSlot{-500, 0};
// Worked back from the slot, so that a slide by IntoSlot ends exactly in it: {685, 75} - {-500, 0}
// is {1185, 75}, and adding {-500, 0} leads back to {685, 75}.
inline constexpr Vec2 RightOfSlot = Vec2{685, 75} - IntoSlot;

/// From a tool to where the hint for its drag begins, for most tools.
inline constexpr Vec2 DragHintStart{10, 10};

/// Where the music box's notes come out.
inline constexpr Vec2 NoteSource{384, 120};

/// Bedtime, from the pacifier to the night lamp.
class SleepingView final : public Screen<SleepingView, ScriptedScene<Arrival, Departure>> {
public:
    SleepingView() : Screen({.background = "BSM_BG\x03.png"}, {.emptySlot = "BSM_EmptyButton.png"}) {}

    void init();

private:
    // The thumb lies in the slot and InHand is what gets dragged. dozingImage is just a file name
    // until setToyDown gives that picture to InHand.
    struct Toy {
        Sprite *Thumb, *InHand;
        std::string dozingImage;
    };

    void ToolCome(Arrival kind, Seconds delay) override;
    void ToolOut(Departure kind, Seconds delay) override;

    // nodes.cpp
    void addBabyInBed();
    void addPacifierAndBottle();
    void addMilkPopup();
    [[nodiscard]] Toy addToy(int number);
    void addKisses();
    void addMusicBox();

    // feeding.cpp
    void offerPacifier(Seconds delay);
    void suckPacifier();
    void offerFullBottle();
    void drinkMilk();
    void startDrinking();
    void stopDrinking();
    void takeBottleAway(Seconds delay);

    // milk.cpp
    void offerEmptyBottle(Seconds delay);
    void openMilkPopup();
    void offerCap();
    void offerKettle();
    void offerTinLid();
    void offerEmptySpoon();
    void offerScooping();
    void offerFullSpoon();
    void offerLidBack();
    void offerCapBack();
    void offerShaking();
    void closeMilkPopup(Seconds delay);

    // toys_and_kisses.cpp
    void offerToy(const Toy& toy, Step step, Vec2 place, Departure departure, Seconds delay);
    void setToyDown(const Toy& toy, Departure departure);
    void awaitKiss();
    // Takes the mark off unkissedMarks_ and ends by calling awaitKiss again.
    void kiss(Node& mark);

    // lullaby.cpp
    void offerMusicBox(Seconds delay);
    void offerMusic();
    void playLullaby();
    void MusicToneAction();
    void fallAsleep();

    StandingBaby baby{};
    Sprite *PacifierThumb{}, *Pacifier{}, *BottleThumb{}, *FeedBottle{}, *FeedMilk{}, *DrinkFront{};

    ZoomPopup MilkPopup;
    Sprite *KettleThumb{}, *Kettle{};
    Particles* KettleWater{};
    MilkBottle MixBottle{};
    Tin PowderTin{};
    Scoop Spoon{};

    Toy Toy2{}, Toy1{};
    Sprite *KissThumb{}, *Lips{};
    // Loses one mark with each kiss; once it is empty, awaitKiss sends the lips' thumb away.
    Nodes unkissedMarks_;
    Particles* KissParticle{};

    Sprites Note;
    Sprite *MusicThumb{}, *MusicBox{}, *NightLamp{};
    Particles* SleepParticle{};
};

}  // namespace game::bedtime
