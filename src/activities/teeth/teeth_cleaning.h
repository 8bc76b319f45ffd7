/*
 * Declares the tooth-cleaning scene, a chain of turns in which each one waits for a tap, a drag or
 * a rub and then sets off the next. The turns share DropMarker and the current step, so they must
 * not overlap. The sprites are held by plain pointers, which are null until init has filled them.
 */
#pragma once

#include "activities/toolkit/care_scene.h"

namespace game::teeth {

/// The waiting steps. The five tools take turns at the last.
enum class Step { Items = 1, Tube = 4, Tool = 6 };

enum class Arrival { ItemPopup = 1, Brush, Knocker, TongueCleaner, Glass, Spray };

// Two more than the arrivals: the tray leaves before the popup does, and the gurgling ends without
// a tool to put away.
enum class Departure { ItemPanel = 1, ItemPopup, Brush, Knocker, TongueCleaner, Glass, Gurgle, Spray };

inline constexpr auto NormalMouth = "NormalMouth_%d_TCM.png";
inline constexpr Vec2 MouthPlace{384, 420};
inline constexpr Vec2 ToolSlot{695, 275};
inline constexpr Vec2 ToolHintStart = ToolSlot + Vec2{48, -20};

/// Tooth-brushing, from putting paste on the brush to a fresh smile.
class TeethCleaning final : public Screen<TeethCleaning, ScriptedScene<Arrival, Departure>> {
public:
    TeethCleaning() : Screen({.background = "BG_TCM.png"}, {.emptySlot = "Button_Empty_TCM.png"}) {}

    void init();

private:
    // OpenDirty and OpenClean share the close-up, Normal and Happy the normal face.
    enum class Face { OpenDirty = 1, Normal, OpenClean, Happy };

    struct Baby {
        Sprite *WhiteEye, *EyeLens, *BabyFace, *ClosedEyes, *Mouth;
    };
    // One item in four pictures: the thumbnail on the tray, the one in the hand, and in the popup
    // the shadow that marks the place and the picture that fills it.
    struct Item {
        Sprite *ItemShadow, *PlacedItem, *ItemThumb, *HeldItem;

        // Compares the four pointers. std::erase finds an item by this, and placeItem tells the
        // tube by it.
        bool operator==(const Item&) const = default;
    };
    // Just two pointers, so closures can keep a copy that still refers to the same sprites.
    struct SlotTool {
        Sprite *ToolThumb, *ToolInHand;
    };

    void ToolCome(Arrival kind, Seconds delay) override;
    void ToolOut(Departure kind, Seconds delay) override;

    // nodes.cpp
    void addTeeth();
    void addItems();
    void addTools();

    // face.cpp
    void addBaby();
    void MouthOpen(Face state);
    void showCloseUp() const;
    void showNormalFace() const;
    [[nodiscard]] Closure thenFace(Face state);

    // items.cpp
    void bringItems(Seconds delay);
    void awaitItem();
    void placeItem(Item item);
    void awaitTube();
    void squeezeTube();

    // cleaning.cpp
    void offerBrush(Seconds delay);
    void brushGerms();
    void finishBrushing();
    void offerKnocker(Seconds delay);
    void awaitKnock();
    void knockOff(Node& piece);
    void offerTongueCleaner(Seconds delay);
    void closeMouth();

    // rinsing.cpp
    void offerForMouth(SlotTool tool, Vec2 offset, Seconds delay, const Closure& onDrop);
    void offerGlass(Seconds delay);
    void drink();
    void GurgleAction();
    void offerSpray(Seconds delay);
    void sprayMouth();
    void endWithSmile();

    [[nodiscard]] Tool inHand(SlotTool tool) const { return fromSlot(tool.ToolThumb, tool.ToolInHand); }

    Baby baby_{};
    Sprite *LargeTeeth{}, *TongueDirt{};
    Sprites YellowSpot, Germ;
    /// The pieces that are still stuck.
    Nodes GreenPiece;

    ZoomPopup ItemPopup;
    Sprite* ItemPanel{};
    ProgressBar* PasteBar{};
    // Shrinks as items are placed. When it is empty, the tray can go.
    std::vector<Item> itemsLeft_;
    Item tube_{};

    SlotTool Brush{}, Knocker{}, TongueCleaner{}, Glass{}, Spray{};
    Particles *BrushParticle{}, *SprayParticle{};
    ProgressBar* WaterBar{};
};

}  // namespace game::teeth
