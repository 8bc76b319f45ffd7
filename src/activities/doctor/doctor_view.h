/*
 * Declares the visit to the doctor, a script that alternates between arrivals, waits for the child
 * and departures. The nodes are made once by the add methods and shared by the steps through the
 * fields. Lists whose names end in Left_ hold what is still to be done in a step: each success
 * removes an entry, and an empty list sends the script on.
 */
#pragma once

#include <array>

#include "activities/toolkit/care_scene.h"
#include "engine/button.h"
#include "engine/scroll_view.h"

namespace game::doctor {

/// The waiting steps.
enum class Step {
    // The numbers rise with the script but leave gaps, so they are not indexes.
    Stick = 1,
    Germs = 4,
    Magnifier = 6,
    EarParts = 9,
    Mirror = 12,
    Veins = 15,
    Bottle = 17,
    Ingredients = 19,
    GlassStick = 22,
    PourBottle = 25,
    FirstSpoon = 28,
    Massage = 31,
    SecondSpoon = 34,
    Stickers = 37,
};

// A new value also needs a case in DoctorView::ToolCome, whose switch has no default.
enum class Arrival {
    Stick = 1,
    MouthPopup,
    Magnifier,
    EarPopup,
    Mirror,
    NosePopup,
    Bottle,
    MedicineTable,
    GlassStick,
    EmptySpoon,
    FullSpoon,
    Massage,
    Stickers,
};

enum class Departure {
    MouthPopup = 1,
    EarPopup,
    NosePopup,
    GlassStick,
    MedicineTable,
    Massage,
    Spoon,
    Stickers,
};

/// From a tool to where its hint begins.
inline constexpr Vec2 HintStart{20, -20};
// Where the button stands once it is in view; addStickerThings places it FromRight short of this,
// so that a slide by FromRight ends here.
inline constexpr Vec2 DonePosition{715, 105};

/// The depths on the medicine table, over what stands on it and what lies in the bottle.
enum TableZ { BehindGlass = 1, Falling, Glass, BeforeGlass };

/// A visit to the doctor: three check-ups, a medicine, a massage and stickers.
class DoctorView final : public Screen<DoctorView, ScriptedScene<Arrival, Departure>> {
public:
    DoctorView()
        : Screen({.background = "DOM_BG.png"},
                 {.emptySlot = "DCM_DCM_ButtonEmpty.png", .arrow = "Hand_Indication.png"}) {}

    void init();

private:
    // What differs between the three check-ups. The child drags the instrument to target, it then
    // hops to restingPlace, and closeUp arrives 0.2 s later.
    struct Checkup {
        Step step;
        Tool instrument;
        Vec2 target, restingPlace;
        Arrival closeUp;
    };
    // Thumb lies on the tray, Shadow is the silhouette in the close-up, and Target, at the same
    // point, is where the part has to be dropped.
    struct EarPart {
        Sprite *Thumb, *Target, *Shadow;

        // Compares the three pointers, which lets std::erase find a part in partsLeft_ from a copy
        // of it.
        bool operator==(const EarPart&) const = default;
    };
    struct Vein {
        int number;
        Sprite* sprite;
        int taps = 0;

        // True for 0, 1 and 2 taps, false from the third on.
        [[nodiscard]] bool sore() const { return taps < 3; }
    };
    // OnTable is what the child reaches for and InHand what moves. Content lies in the bottle at
    // scale 0 and grows to 1 while Particle falls.
    struct Ingredient {
        Sprite *OnTable, *InHand, *Content;
        Particles* Particle;
        /// What InHand does while it gives up its share.
        Action pouring;
    };

    void ToolCome(Arrival kind, Seconds delay) override;
    void ToolOut(Departure kind, Seconds delay) override;

    // nodes.cpp
    void addBaby();
    void addMouthThings();
    void addEarThings();
    void addNoseThings();
    void addMedicineTable();
    void addIngredients();
    void addSpoonThings();
    void addMassageThings();
    void addStickerThings();
    void addStickerButtons();
    ZoomPopup addCloseUp(std::initializer_list<const char*> images);

    // checkups.cpp
    void offerInstrument(const Checkup& checkup, Seconds delay);
    // Works on instrument_, so an offerInstrument must have come before.
    void putInstrumentAway(Seconds delay, Arrival next);
    void offerStick(Seconds delay);
    void awaitGerm();
    void chaseGerm(Sprite* germ);
    void closeMouth(Seconds delay);
    void offerMagnifier(Seconds delay);
    void openEar(Seconds delay);
    void awaitEarPart();
    // Takes the part by value because it erases the original from partsLeft_.
    void fitEarPart(EarPart part);
    void closeEar(Seconds delay);
    void offerMirror(Seconds delay);
    void openNose(Seconds delay);
    void awaitVein();
    void pointAtSoreVeins();
    void treatVein(Vein& vein);
    void closeNose(Seconds delay);

    // mixing.cpp
    void offerBottle(Seconds delay);
    void openMedicineTable(Seconds delay);
    void awaitIngredient();
    void pourIn(const Ingredient& ingredient);
    static void LiquidParticleShow(const Ingredient& ingredient);
    void offerGlassStick(Seconds delay);
    void stir();
    void takeGlassStickAway(Seconds delay);

    // spoon.cpp
    void offerEmptySpoon(Seconds delay);
    void fillSpoon();
    void closeMedicineTable(Seconds delay);
    void offerFullSpoon(Seconds delay);
    void awaitSpoon(Step step, const Action& atMouth, const Closure& then);
    void awaitSecondSpoon();

    // massage.cpp
    void openMassage(Seconds delay);
    void awaitMassage();
    void showDots() const;
    void endMassage();

    // stickers.cpp
    void bringStickers(Seconds delay);
    void awaitStickerOrDone();
    void OnButtonClick(Button& button, int sticker);
    void stickOn();
    void takeStickersAway(Seconds delay);

    Sprite* Mouth{};

    Sprite *StickThumb{}, *StickTool{}, *MagnifierThumb{}, *MagnifierTool{}, *MirrorThumb{}, *MirrorTool{};
    /// The one of those three that is at work.
    Tool instrument_;
    ZoomPopup MouthPopup, EarPopup, NosePopup;
    Sprites germsLeft_;
    Sprite *PartsPanel{}, *PartInHand{};
    std::vector<EarPart> partsLeft_;
    // awaitVein offers only the front and the back of this array, while treatVein waits for all of
    // it to heal. A third vein would need a change in awaitVein, or the popup would stay open.
    std::array<Vein, 2> Veins{};

    Sprite* BottleThumb{};
    ZoomPopup MedicineTable;
    std::vector<Ingredient> ingredientsLeft_;
    /// The mixing bottle's layers, and what the ingredients leave in it.
    Nodes mixBottle_, contents_;
    Sprite *MixedLiquid{}, *GlassStick{}, *PourBottle{}, *Spoon{}, *SpoonSyrup{};
    Particles* MedicineParticle{};

    ZoomPopup MassageView;
    ProgressBar* MassageBar{};
    // showDots pairs these by index with DotSpans in massage.cpp, so there must be one dot for
    // each span, three as it stands.
    Sprites MassageDot;

    Sprite *PlacedSticker{}, *FlyingSticker{}, *StickerPanel{}, *DoneButton{};
    ScrollView* StickerList{};
    Particles* StickerParticle{};
};

}  // namespace game::doctor
