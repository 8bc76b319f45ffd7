/*
 * Builds the things that the feeding activities play with: the baby, the mixer and fruit plates,
 * the omelette's utensils, the oven, the milk bottle, the porridge and the salad. Each public
 * function adds its sprites and particles to the scene and returns a struct of pointers through
 * which the steps later move them. What slides in is created beyond the screen's edge, and what
 * appears only in the hand waits at Parking. Parts are added from back to front, so the order of
 * the calls decides what covers what.
 */
#include "activities/feeding/props.h"

#include "common/names.h"

namespace game::feeding {
namespace {

// One row for each plate, in the order of their numbers. These are final places without any slide
// offset, because the pieces stay hidden until they drop into a mixer that has already arrived.
constexpr Vec2 JarPiecePoints[][4]{
    {{166, 314}, {192, 316}, {158, 328}, {196, 330}},
    {{153, 335}, {173, 332}, {202, 332}, {175, 352}},
    {{150, 350}, {176, 340}, {199, 343}, {194, 360}},
};
// The number of points sets the number of falling pieces and has to agree with the four in each
// row of JarPiecePoints. The place itself does not matter, since dropPieces sets a new one before
// showing them.
constexpr Vec2 PlatePiecePoints[]{Parking, Parking, Parking, Parking};
// These and the next two tables are in the salad bowl's own coordinates, because the pieces are
// its children.
constexpr Vec2 ApplePiecePoints[]{{499, 110}, {579, 99}, {588, 23}, {503, 28}};
constexpr Vec2 BananaPiecePoints[]{{417, 109}, {481, 85}, {551, 83}, {618, 105}};
constexpr Vec2 StrawberryPiecePoints[]{{592, 56}, {504, 55}};

// The start is the final place minus the slide's movement, so that the slide ends exactly on it.
// If the movement were {600, 0}, something meant for {185, 245} would start at {-415, 245}.
constexpr Vec2 leftOf(Vec2 place) {
    return place - FromLeft;
}

constexpr Vec2 rightOf(Vec2 place) {
    return place - FromRight;
}

// The order of the two sprites matters: addCerealScoop and finishEggStirring unpack the pair by
// position, the one on the table first.
Utensil addUtensil(Node& scene, const std::string& onTable, Vec2 place, const std::string& inHand) {
    return {scene.addSprite(onTable, rightOf(place)), scene.addSprite(inHand, Parking)};
}

void addMixer(Node& scene, Juice& juice) {
    constexpr Vec2 Mixer = leftOf({185, 245});
    juice.MixerBase = scene.addSprite("Mixer_1_EM.png", Mixer);
    juice.MixerButton = scene.addSprite("Button1_EM.png", leftOf({154, 211}));
    juice.MixerJar = scene.addSprite("Mixer_2_EM.png", Mixer);
    // Already at its final place, unlike the parts around it: with opacity 0 it cannot be seen
    // until the mixing fades it in.
    juice.MixerJuice = scene.addSprite("QZEM_Mix_1.png", {178, 328}, {.opacity = 0});
    // Gives the plates their numbers from 1 up, which addJuice and dropPieces rely on. The picture
    // and the row of points are chosen before the increment, so the first plate gets picture 1 and
    // row 0. The pieces are added between the jar and its front and so appear to lie behind the
    // glass.
    for (int number = 1; auto& plate : juice.plates) {
        plate.JarPieces =
            addSprites(scene, numbered("FruitUse_0%d_EM.png", number), JarPiecePoints[number - 1], Hidden);
        plate.number = number++;
    }
    juice.MixerJarFront = scene.addSprite("Mixer_4_EM.png", Mixer);
    juice.MixerLid = scene.addSprite("Mixer_3_EM.png", leftOf(MixerLidPlace));
    juice.JarBurst = scene.addParticles("All_tool_final_pa.plist", InTheJar, {.z = OverlayZ, .scale = 0.7});
    // Stopped at once, so that nothing bursts while the scene is being built; emptyPlate restarts
    // it for each plate.
    juice.JarBurst->setDuration(0.5)->stop();
}

// Contents, front and lid are children of the box, with places in its coordinates, so sliding the
// box moves them all. The front is added after the cereal and covers it as it sinks with each
// scoop.
Tin addCerealBox(Node& scene) {
    Sprite* const box = scene.addSprite("QZEM_Cerelac_1Bottle.png", rightOf({600, 210}));
    Sprite* const cereal = box->addSprite("QZEM_Cerelac_3.png", {87, 107});
    addCentred(*box, "QZEM_Cerelac_2.png");
    return {.Body = box, .Contents = cereal, .Lid = box->addSprite("QZEM_Cerelac_Top.png", LidOnCerealBox)};
}

Scoop addCerealScoop(Node& scene) {
    const auto [thumb, inHand] = addUtensil(scene, "BSM_Mikl_Spoon_Thumb.png", {600, 105}, "BSM_Mikl_Spoon_Use_2.png");
    // The filling hangs on the scoop in the hand, not on the one on the table, so it travels with
    // the drag. It stays hidden until the dip.
    return {.Thumb = thumb, .InHand = inHand, .Fill = addCentred(*inHand, "QZEM_Spoon_3Cerelac.png", Hidden)};
}

// The contents are added before the bowl's front picture, which therefore covers their lower
// layers. There are two caps: a hidden one that belongs to the bowl and moves with it, and a
// separate one in the scene that starts at the bowl's place.
void addSaladBowl(Node& scene, Salad& salad) {
    constexpr Vec2 Bowl = leftOf({175, 165});
    Sprite& bowl = *(salad.SaladBowl = scene.addSprite("QZEM_SaladBowl_1.png", Bowl));
    salad.SaladBowlFill = addCentred(bowl, "QZEM_SaladBowlIteam.png", Hidden);
    salad.BowlApplePieces = addSprites(bowl, "QZEM_Apple_4.png", ApplePiecePoints, {.scale = 0.7, .visible = false});
    salad.BowlBananaPieces = addSprites(bowl, "QZEM_Banana_5.png", BananaPiecePoints, Hidden);
    salad.BowlStrawberries = addSprites(bowl, "QZEM_Strawberry_3.png", StrawberryPiecePoints, Hidden);
    addCentred(bowl, "QZEM_SaladBowl_3.png");
    salad.SaladBowlCap = addCentred(bowl, "QZEM_SaladBowlCap.png", Hidden);
    salad.SaladCap = scene.addSprite("QZEM_SaladBowlCap.png", Bowl);
}

}  // namespace

// Eyes, eyelids and table are not kept in the struct. The eyes are added before the body and so
// lie beneath it, while the table comes after the body and covers it. Hand and bite have a z of
// their own, so their place in front does not depend on what is added to the scene later.
Baby addBaby(Node& scene) {
    constexpr Vec2 Body{384, 472};
    Baby baby{};
    scene.addSprite(forBaby("EM_White_Eye_%d.png"), {386, 553});
    scene.addSprite(forBaby("EM_EyeBall_%d.png"), {384, 545});
    baby.Body = scene.addSprite(forBaby("EM_Body_%d.png"), Body);
    scene.addSprite(forBaby("EM_Blink_%d.png"), {386, 555}, Hidden)->run(blinkLoop());
    baby.Mouth = scene.addSprite(forBaby("EM_NMouth_%d.png"), {384, 423});
    scene.addSprite("Table_EM.png", {384, 122});
    baby.Hand = scene.addSprite(forBaby("QZEM_Hand_%d.png"), Body, {.z = 1, .visible = false});
    baby.MouthBite = scene.addSprite("Food_EM.png", BitePlace, {.z = 10, .visible = false});
    return baby;
}

Juice addJuice(Node& scene) {
    Juice juice{};
    // Has to come before the loop over the plates, since it sets the numbers from which their
    // pictures are chosen.
    addMixer(scene, juice);
    juice.Glass = scene.addSprite("Glass_1_EM.png", leftOf({220, 145}));
    // Scale 0 is the empty glass; GlassFillAction grows it to 1. The part added next lies over the
    // juice as the front of the glass.
    juice.GlassJuice = juice.Glass->addSprite("Glass_3_EM.png", {38, 88}, {.scale = 0});
    juice.Glass->addSprite("Glass_2_EM.png", {38, 51});
    juice.JuiceParticle = addStream(scene, "JuiceParticle.plist", {221, 203});
    // All plates start at the same place beyond the right edge, which works because they are
    // brought in one at a time.
    for (Plate& plate : juice.plates) {
        plate.FruitPlate = scene.addSprite(numbered("FruitPlate_0%d_EM.png", plate.number), rightOf({595, 140}));
    }
    // The rotation matches the tilt of the plate in emptyPlate, so that the pieces look as they
    // did in the plate's picture.
    juice.PlatePieces = addSprites(scene, "FruitUse_01_EM.png", PlatePiecePoints, {.rotation = -55, .visible = false});
    return juice;
}

Omelette addOmelette(Node& scene) {
    constexpr Vec2 Bowl{170, 165}, InBowl{108, 75};
    Omelette omelette{};
    omelette.EggBowl = scene.addSprite("Bowl_1_EM.png", leftOf(Bowl));
    // Egg, water and salt are children of the bowl's back and follow it by themselves. The mix and
    // the front are siblings, which is why the steps have to move them along with the bowl.
    omelette.BowlEgg = omelette.EggBowl->addSprite("Egg_Use_EM.png", InBowl, Hidden);
    // Water and salt are not hidden but start at scale 0 and opacity 0, the values from which
    // pourWater and shakeSalt bring them in.
    omelette.BowlWater = omelette.EggBowl->addSprite("Water_EM.png", InBowl, {.scale = 0});
    omelette.BowlSalt = omelette.EggBowl->addSprite("Salt_Use_Bowl_EM.png", InBowl, {.opacity = 0});
    omelette.EggMix = scene.addSprite("Mix_1_EM.png", Bowl, Hidden);
    omelette.EggBowlFront = scene.addSprite("Bowl_2_EM.png", leftOf(Bowl));
    omelette.Egg = addUtensil(scene, "Egg_EM.png", {620, 145}, "Egg_1_EM.png");
    omelette.KettleParticle = addStream(scene, "Kettle_Ruvo.plist", {227, 350});
    omelette.Kettle = addUtensil(scene, "Kittle_Thumb_EM.png", {590, 160}, "Kittle_Use_EM.png");
    omelette.Salt = addUtensil(scene, "Salt_EM.png", {605, 180}, "Salt_Use_EM.png");
    // A child of the shaker, so the stream follows its shaking, whereas the kettle's stream stays
    // fixed in the scene. Its 120 degrees cancel the -120 by which shakeSalt tips the shaker.
    omelette.SaltParticle = addStream(*omelette.Salt.InHand, "Salt_Ruvo.plist", {70, 135}, {.rotation = 120})->group();
    omelette.Spoon = addUtensil(scene, "Spoon_4_EM.png", {580, 130}, "Spoon_2_EM.png");
    return omelette;
}

Oven addOven(Node& scene) {
    constexpr Vec2 Place = leftOf({253, 178});
    Oven oven{};
    oven.Back = scene.addSprite("oven_1_EM.png", Place);
    oven.Middle = scene.addSprite("oven_2_EM.png", Place);
    oven.SteamParticle = addStream(scene, "QZEM_SteamParticle.plist", {247, 155});
    oven.Button = scene.addSprite("Button_EM.png", leftOf({352, 150}));
    // Added last, so that the door covers the inside of the oven and the steam.
    oven.Door = scene.addSprite("oven_3_EM.png", Place);
    return oven;
}

Milk addMilk(Node& scene) {
    Milk milk{};
    milk.Bottle = addMilkBottle(scene, leftOf({235, 195}),
                                {.back = "QZEM_Bottle_1.png",
                                 .water = "QZEM_Water.png",
                                 .milk = "QZEM_Milk.png",
                                 .front = "QZEM_Bottle_2.png"});
    // A child of the bottle, so its place is in the bottle's coordinates and not in the scene's.
    milk.BottleWaterParticle = addStream(*milk.Bottle.Body, "EMKettleWaterParticle.plist", {129, 284});
    milk.Kettle = addUtensil(scene, "BSM_Kittle_Thumb.png", {557, 168}, "BSM_Kittle_Use.png");
    milk.Kettle.Thumb->setScale(1.3);
    milk.PowderBox = addPowderTin(scene, rightOf({595, 180}));
    milk.PowderSpoon = addPowderScoop(scene, scene.addSprite("BSM_Mikl_Spoon_Thumb.png", rightOf({615, 95})));
    return milk;
}

Porridge addPorridge(Node& scene) {
    constexpr Vec2 Bowl = leftOf({175, 165});
    Porridge porridge{};
    porridge.CerealBowl = scene.addSprite("QZEM_Bowl_1.png", Bowl);
    porridge.CerealBowlMilk = addCentred(*porridge.CerealBowl, "QZEM_Mikl.png", {.scale = 0});
    porridge.CerealBowlCereal = addCentred(*porridge.CerealBowl, "QZEM_cerelac_1.png", {.scale = 0});
    // Has the same picture as the heap, but at full size and with an opacity of its own, so the
    // rub can wear it down while blendPorridge controls the heap.
    porridge.stirringArea = addCentred(*porridge.CerealBowl, "QZEM_cerelac_1.png", Hidden);
    // Created at the same place as the bowl's back but not as its child, so whatever moves the
    // bowl has to move both.
    porridge.CerealBowlFront = scene.addSprite("QZEM_Bowl_2.png", Bowl);
    porridge.CerealMilk = addUtensil(scene, "QZEM_Milk_Thumb.png", {600, 195}, "QZEM_Milk_Use.png");
    porridge.CerealMilkParticle = addStream(scene, "MilkParticleRuvo.plist", {229, 400});
    porridge.CerealBox = addCerealBox(scene);
    porridge.CerealSpoon = addCerealScoop(scene);
    porridge.FeedSpoon = scene.addSprite("QZEM_Spoon.png", rightOf(FeedSpoonPlace));
    porridge.FeedSpoonFill = addCentred(*porridge.FeedSpoon, "QZEM_Spoon_2.png", Hidden);
    return porridge;
}

Salad addSalad(Node& scene) {
    Salad salad{};
    addSaladBowl(scene, salad);
    salad.AppleThumb = scene.addSprite("QZEM_Apple_1.png", rightOf({582, 160}));
    salad.BananaThumb = scene.addSprite("QZEM_Banana_1.png", rightOf({565, 188}));
    // Both halves of the peel are centred on the banana and go with it when it slides in; they are
    // stored in the order of their picture numbers.
    for (const auto& half : series("QZEM_BananaChal_%d_1.png", 2)) {
        salad.BananaPeel.push_back(addCentred(*salad.BananaThumb, half));
    }
    salad.StrawberryThumb = scene.addSprite("QZEM_Strawberry_1.png", rightOf({580, 140}));
    salad.SaladSpoon = scene.addSprite("QZEMS_Spoon_2.png", rightOf({425, 210}));
    // Belongs to the spoon and moves with it, so a loaded or an empty spoon is only a matter of
    // showing or hiding this sprite.
    salad.SaladSpoonFood = salad.SaladSpoon->addSprite("QZEMS_Frood.png", {39, 35}, Hidden);
    return salad;
}

}  // namespace game::feeding
