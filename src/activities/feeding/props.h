#pragma once

#include <array>

#include "activities/toolkit/milk_kit.h"
#include "activities/toolkit/nodes.h"
#include "activities/toolkit/tool.h"

/// The baby and the things of the five dishes. All are built at the start, and wait beside the screen for their turn.
namespace game::feeding {

// Where things stand once they have slid in.
inline constexpr Vec2 BitePlace{392, 391};
inline constexpr Vec2 MixerLidPlace{175, 425};
inline constexpr Vec2 InTheJar{179, 337};
inline constexpr Vec2 LidOnCerealBox{88, 184};
inline constexpr Vec2 FeedSpoonPlace{425, 230};

struct Baby {
    Sprite *Body, *Mouth, *Hand, *MouthBite;
};

/// Something that stands on the table in one picture and is carried in another.
struct Utensil {
    Sprite *Thumb, *InHand;

    [[nodiscard]] Tool tool() const { return standingFor(Thumb, InHand); }
};

struct Omelette {
    Sprite *EggBowl, *BowlEgg, *BowlWater, *BowlSalt, *EggMix, *EggBowlFront;
    Utensil Egg, Kettle, Salt, Spoon;
    Particles *KettleParticle, *SaltParticle;

    [[nodiscard]] Nodes bowl() const { return {EggBowl, EggMix, EggBowlFront}; }
    [[nodiscard]] Nodes served() const { return {EggBowl, EggMix, EggBowlFront, Spoon.Thumb}; }
};

struct Oven {
    Sprite *Back, *Middle, *Button, *Door;
    Particles* SteamParticle;

    [[nodiscard]] Nodes parts() const { return {Back, Middle, Button, Door}; }
};

struct Milk {
    MilkBottle Bottle;
    Particles* BottleWaterParticle;
    Utensil Kettle;
    Tin PowderBox;
    Scoop PowderSpoon;
};

struct Plate {
    /// From 1, as in its pictures' names.
    int number;
    Sprite* FruitPlate;
    /// What it leaves in the jar.
    Sprites JarPieces;
};

struct Juice {
    Sprite *MixerBase, *MixerButton, *MixerJar, *MixerJuice, *MixerJarFront, *MixerLid, *Glass, *GlassJuice;
    std::array<Plate, 3> plates;
    /// The pieces that are seen falling from whichever plate is tipped.
    Sprites PlatePieces;
    Particles *JuiceParticle, *JarBurst;

    [[nodiscard]] Nodes mixer() const { return {MixerBase, MixerButton, MixerJar, MixerJarFront, MixerLid}; }
};

struct Porridge {
    Sprite *CerealBowl, *CerealBowlMilk, *CerealBowlCereal, *CerealBowlFront, *FeedSpoon, *FeedSpoonFill;
    /// An invisible box over the cereal, in which the spoon stirs. Its opacity counts the stirs down.
    Sprite* stirringArea;
    Utensil CerealMilk;
    Particles* CerealMilkParticle;
    Tin CerealBox;
    Scoop CerealSpoon;

    [[nodiscard]] Nodes bowl() const { return {CerealBowl, CerealBowlFront}; }
    [[nodiscard]] Nodes served() const { return {CerealBowl, CerealBowlFront, FeedSpoon}; }
};

struct Salad {
    /// SaladBowlCap belongs to the bowl, and SaladCap is its double that slides on and off.
    Sprite *SaladBowl, *SaladBowlFill, *SaladBowlCap, *SaladCap, *SaladSpoon, *SaladSpoonFood;
    Sprite *AppleThumb, *BananaThumb, *StrawberryThumb;
    Sprites BananaPeel;
    /// Children of the bowl, which wait where the whole fruit lies.
    Sprites BowlApplePieces, BowlBananaPieces, BowlStrawberries;

    [[nodiscard]] Nodes served() const { return {SaladBowl, SaladSpoon}; }
};

/// The baby with the table in front of it. Its hands and the bite lie over the dishes that are added later.
Baby addBaby(Node& scene);
Juice addJuice(Node& scene);
Omelette addOmelette(Node& scene);
Oven addOven(Node& scene);
Milk addMilk(Node& scene);
Porridge addPorridge(Node& scene);
Salad addSalad(Node& scene);

}  // namespace game::feeding
