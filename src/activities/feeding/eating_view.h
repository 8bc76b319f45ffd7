#pragma once

#include "activities/feeding/props.h"
#include "activities/feeding/script.h"
#include "activities/feeding/table_motions.h"
#include "activities/toolkit/care_scene.h"
#include "engine/trail.h"

namespace game::feeding {

/// A cut through a fruit.
struct Swipe {
    Step step;
    Vec2 start, end;
    /// From those two to the ends of the hint.
    Vec2 hintStart, hintEnd;
};

/// The feeding: five dishes, each prepared at the table and then fed to the baby.
class EatingView final : public Screen<EatingView, ScriptedScene<Arrival, Departure>> {
public:
    EatingView() : Screen({.background = "BG_EM.png"}, {}) {}

    void init();

private:
    /// A dish that is eaten with a spoon.
    struct Meal {
        Step dipStep, feedStep;
        Tool spoon;
        /// From the spoon to where the hand taps it, and to where it starts to lead it.
        Vec2 tapHint, dragHint;
        /// What the spoon does as it takes a spoonful, and as it gives it up.
        Action fill, empty;
        std::string bite;
        Departure departure;
    };

    void ToolCome(Arrival kind, Seconds delay) override;
    void ToolOut(Departure kind, Seconds delay) override;

    // eating_view.cpp
    /// Makes DropMarker a larger target for a small button, and an ordinary one again.
    void markButton(const Node* button, float scale);
    void unmarkButton();

    // feeding.cpp
    void serve(Meal next);
    void awaitDip();
    void awaitSpoonful();
    void feedSpoonful();
    /// The vessel in hand hops to `at`, and the baby drinks for as long as `meanwhile` takes.
    void giveDrink(Vec2 at, const Action& meanwhile, Departure departure);
    void smile() const;
    void closeMouth() const;

    // omelette.cpp
    void offerEgg(Seconds delay);
    void crackEgg();
    void offerKettle(Seconds delay);
    void pourWater();
    void offerSalt(Seconds delay);
    void shakeSalt();
    void offerSpoon(Seconds delay);
    void awaitEggStirring();
    void showEggMix() const;
    void finishEggStirring();
    void takeSpoonAway(Seconds delay);
    void bringOven(Seconds delay);
    void awaitDoor(Step step, Vec2 hintOffset, const char* sound, const char* image, Arrival next);
    void awaitDoorOpening(Step step, Arrival next);
    void awaitBowlCarry(Step step, Vec2 hintStart, const Closure& onDrop);
    void offerBowlToOven();
    void offerDoorClosing(Seconds delay);
    void awaitOvenButton(Step step, Seconds delay, const Closure& onPress);
    void offerOvenOn(Seconds delay);
    void offerOvenOff(Seconds delay);
    void offerDoorReopening(Seconds delay);
    void offerBakedBowl();
    void takeOvenAway(Seconds delay);
    void serveOmelette(Seconds delay);

    // milk_bottle.cpp
    void bringBottle(Seconds delay);
    void offerMilkKettle(Seconds delay);
    void bringTin(Seconds delay);
    void offerPowderScoop();
    void awaitPowderDip();
    void awaitPowderCarry();
    void awaitTinClosing();
    void takeTinAway(Seconds delay);
    void awaitBottleShaking();
    void offerBottle();
    void drinkMilk();

    // juice.cpp
    void bringMixer(Seconds delay);
    void offerPlate(const Plate& plate, Seconds delay, Departure departure);
    void emptyPlate(const Plate& plate, Departure departure);
    void offerMixerLid();
    void awaitMixerButton(Step step, const Action& press);
    void offerMixerOn();
    void MixtureAction();
    void offerMixerOff();
    void GlassFillAction();
    void takeMixerAway(Seconds delay);
    void offerGlass();

    // porridge.cpp
    void offerCerealMilk(Seconds delay);
    void pourMilk();
    void bringCerealBox(Seconds delay);
    void offerCerealScoop();
    void awaitCerealDip();
    void awaitCerealCarry();
    void tipCereal();
    void CerelacCountCheck();
    void awaitBoxClosing();
    void takeCerealBoxAway(Seconds delay);
    void offerPorridgeSpoon(Seconds delay);
    void blendPorridge() const;
    void servePorridge();

    // fruit_salad.cpp
    void awaitSwipe(const Swipe& swipe, const Sprite* fruit, const Closure& onCut);
    void resetMotionStreak();
    void addMotionStreakPoint(Vec2 point) const;
    void landPieces(Sprite* fruit, const Sprites& pieces, std::span<const Vec2> places, Arrival next);
    void offerApple(Seconds delay);
    void awaitQuartering();
    void awaitPeeling(std::size_t turn);
    void peel(std::size_t turn);
    void awaitSlicing(std::size_t turn);
    void offerStrawberry(Seconds delay);
    void coverSalad(Seconds delay);
    void awaitSaladShaking();
    void uncoverSalad(Seconds delay);
    void serveSalad(Seconds delay);

    // Back to front.
    const Baby baby = addBaby(*this);
    const Juice juice = addJuice(*this);
    const Omelette omelette = addOmelette(*this);
    const Oven oven = addOven(*this);
    const Milk milk = addMilk(*this);
    const Porridge porridge = addPorridge(*this);
    const Salad salad = addSalad(*this);

    Meal meal_{};
    /// The scoops of cereal in the bowl, or the spoonfuls of the meal that have been eaten.
    int DoneCount = 0;
    Trail* SwipeTrail = nullptr;
};

}  // namespace game::feeding
