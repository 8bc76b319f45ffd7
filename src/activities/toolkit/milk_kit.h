#pragma once

#include "activities/toolkit/care_motions.h"

/// What milk is made with, at the table and at bedtime, and how those things move. A motion's `burst` is the scene's
/// completion burst, which the motion sets off at the right moment.
namespace game {

/// Where the lids sit, in the space of the bottle and of the tin.
inline constexpr Vec2 CapOnBottle{101, 220};
inline constexpr Vec2 LidOnTin{65, 140};
/// From the finger to the scoop, which is held by the tip of its handle.
inline constexpr Vec2 ScoopGrip{-80, -100};
/// From a tin's lid or its scoop to the hand that taps it.
inline constexpr Vec2 TinHint{35, 5};

struct MilkBottle {
    struct Images {
        std::string back, water, milk, front;
    };

    /// The others are children of Body.
    Sprite *Body, *Water, *Milk, *Front, *Cap;
};
/// An empty bottle with its cap on.
MilkBottle addMilkBottle(Node& parent, Vec2 at, const MilkBottle::Images& images);

struct Tin {
    /// The others are children of Body.
    Sprite *Body, *Contents, *Lid;
};
Tin addPowderTin(Node& parent, Vec2 at);

struct Scoop {
    /// Fill is a child of InHand, hidden until the scoop has been dipped.
    Sprite *Thumb, *InHand, *Fill;
};
/// Adds the scoop that is held in place of `thumb`.
Scoop addPowderScoop(Node& scene, Sprite* thumb);

/// A lid somersaults to a point in its vessel's space. Taken off it rests for a moment; put on it wobbles.
Action takeLidOff(Vec2 to, const Action& burst);
Action putLidOn(Vec2 to, const Action& burst);

/// For the kettle: it hops to `at`, fills the bottle with water and rights itself, in 3.5 s.
Action fillFromKettle(const MilkBottle& bottle, Vec2 at, Node* stream, const Closure& burst);
/// For the scoop in the tin: it dips for a second, and `fill` happens on its way up.
Action dipScoop(const Closure& fill);
/// For the full scoop: it hops to `at`, lets its powder slide off and goes back to its thumbnail, in 1.8 s.
Action tipPowder(const Scoop& scoop, Vec2 at, const Closure& burst);
/// The scoop flies to its thumbnail, which takes its place.
Action putScoopAway(const Scoop& scoop);

/// For a closed vessel that stands at `place`: up and down four times, in 2.4 s.
Action shakeAt(Vec2 place);
/// For the bottle: the same, while its water turns to milk.
Action shakeMilk(const MilkBottle& bottle);

}  // namespace game
