/*
 * Numbers the points of the feeding activity in three separate enums, with blank lines parting the
 * dishes. The same name can stand in several of them with different values: Kettle is 3 as a Step,
 * 2 as an Arrival and 1 as a Departure, so a number means nothing without its enum.
 */
#pragma once

namespace game::feeding {

/// The waiting steps, dish by dish.
enum class Step {
    Egg = 1,
    Kettle = 3,
    Salt = 5,
    Spoon = 7,
    StirEgg = 9,
    OpenOven = 11,
    IntoOven = 13,
    CloseOven = 15,
    OvenOn = 17,
    OvenOff = 19,
    ReopenOven = 21,
    OutOfOven = 23,
    DipOmelette = 25,
    FeedOmelette = 27,

    CapOff = 30,
    MilkKettle = 32,
    OpenTin = 35,
    ScoopToTin = 37,
    DipPowder = 40,
    PowderToBottle = 42,
    CloseTin = 45,
    CapOn = 47,
    ShakeBottle = 49,
    FeedBottle = 51,

    MixerLidOff = 54,
    Plate = 56,
    MixerLidOn = 59,
    MixerOn = 62,
    MixerOff = 64,
    FeedJuice = 66,

    CerealMilk = 69,
    OpenBox = 72,
    ScoopToBox = 74,
    DipCereal = 77,
    CerealToBowl = 79,
    CloseBox = 82,
    StirPorridge = 84,
    DipPorridge = 86,
    FeedPorridge = 88,

    HalveApple = 91,
    QuarterApple = 94,
    FirstPeel = 97,
    SecondPeel = 99,
    ThirdPeel = 101,
    FirstSlice = 103,
    SecondSlice = 106,
    ThirdSlice = 109,
    HalveStrawberry = 112,
    ShakeSalad = 115,
    DipSalad = 117,
    FeedSalad = 119,
};

// Entries without a number count on from the one above, so Bottle is 15; a new entry put in the
// middle would renumber those after it.
enum class Arrival {
    Egg = 1,
    Kettle,
    Salt,
    Spoon,
    Stirring,
    Oven,
    IntoOven,
    CloseOven,
    OvenOn,
    OvenOff,
    ReopenOven,
    OutOfOven,
    OmeletteSpoon,
    ToTheMouth,

    Bottle,
    MilkKettle,
    Tin,
    PowderScoop,

    Mixer,
    FirstPlate,
    SecondPlate,
    ThirdPlate,
    MixerLid,

    CerealMilk,
    CerealBox,
    PorridgeSpoon,

    Apple,
    Banana,
    Strawberry,
    SaladCap,
    SaladSpoon,
};

// Counts on from 1 in the same way, which makes MilkKettle 6 here though it is 16 among the
// arrivals.
enum class Departure {
    Kettle = 1,
    Salt,
    Spoon,
    Oven,
    Omelette,

    MilkKettle,
    Tin,
    Bottle,

    FirstPlate,
    SecondPlate,
    ThirdPlate,
    Mixer,
    Glass,

    CerealMilk,
    CerealBox,
    Porridge,

    SaladCap,
    Salad,
};

}  // namespace game::feeding
