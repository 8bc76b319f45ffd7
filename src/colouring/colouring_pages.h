#pragma once

#include "activities/toolkit/activity_scene.h"
#include "activities/toolkit/nodes.h"
#include "activities/toolkit/rub_sound.h"
#include "engine/draw_node.h"

namespace game::colouring {

/// Painting the page in SubLevelScreen_No with a finger. Paint shows only inside the page's figure and under its
/// outline. Every finger that is down paints a stroke of its own. Nothing is saved.
class ColouringPages final : public Screen<ColouringPages, ActivityScene> {
public:
    ColouringPages();

    void init();

private:
    enum class Mode { None, Paint, Erase };

    void addPage();
    void addBar();

    void onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded();

    void chooseSize(std::size_t index);
    void chooseColour(std::size_t index);
    void chooseEraser();
    void clearPage();
    void lowerChips() const;
    void finishPage();

    Sprite* PageMask{};
    DrawNode* PaintCanvas{};
    Sprite* BrushMarker{};
    Sprite *PaletteBack{}, *PaletteFront{}, *Eraser_Btn{}, *Clear_Btn{}, *SizePanel{}, *PageNext_Btn{};
    Sprites ColourChip, Size_Btn;

    RubSound paintSound_{*TimerNode};
    bool TouchLock = true;
    Mode mode_ = Mode::None;
    /// A choice applies once its button has moved, unless a later one has taken its place by then.
    Timer modeChange_{*this};
    Color SelectedColour;
    float BrushRadius = 20;
};

}  // namespace game::colouring
