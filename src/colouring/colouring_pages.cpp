/*
 * Lets the child paint a page through a stencil. Choosing a colour or the eraser sets the mode
 * after a short wait, and finger moves then add segments to a clipped canvas. Reaching the page
 * with the brush brings up the next button, whose tap sends the tools away and returns to the page
 * selection. TouchLock holds touches off while the page is cleared and while the tools leave.
 */
#include "colouring/colouring_pages.h"

#include <array>

#include "activities/toolkit/care_motions.h"
#include "colouring/colouring_pages_selection.h"
#include "common/globals.h"
#include "engine/clipping_node.h"
#include "shell/furniture.h"

namespace game::colouring {
namespace {

constexpr std::array<Color, 8> Palette{{
    {134, 65, 255},
    {252, 178, 50},
    {68, 217, 61},
    {104, 192, 254},
    {239, 54, 137},
    {82, 34, 230},
    {255, 90, 14},
    {250, 72, 43},
}};
// Erasing is painting in white: the strokes beneath stay in the canvas until the page is cleared.
constexpr Color EraserWhite{255, 255, 255};
// In the order of SizeButtonPoints, since one index serves both: the button at y 20 gives radius
// 10, the one at y 130 gives 30.
constexpr std::array<float, 3> BrushRadii{10, 20, 30};

constexpr Vec2 PageCentre{388, 580};
constexpr Vec2 BarCentre{384, 25};
constexpr Vec2 SizeButtonPoints[]{{720, 20}, {720, 70}, {720, 130}};
constexpr float ChipRow = 92;
constexpr float ChipRise = 15;
constexpr Seconds ChipRiseTime = 0.2;

// Gives an index counted from 0, which also picks the entry in Palette or BrushRadii, or nothing
// if no button is hit.
std::optional<std::size_t> firstPressed(const Sprites& buttons, const Touch& touch) {
    const auto button = std::ranges::find_if(buttons, [&](const Node* each) { return pressed(each, touch); });
    return button == buttons.end() ? std::nullopt : std::optional<std::size_t>(button - buttons.begin());
}

Tween leaveBy(Vec2 offset) {
    return BackIn(MoveBy(0.5, offset));
}

}  // namespace

ColouringPages::ColouringPages() : Screen({.background = "BG_C\x03PM.png", .panelZ = 100}) {}

void ColouringPages::init() {
    addPage();
    addBar();
    BrushMarker = addMarker(*this, Parking);
    PageNext_Btn = addNextButton(*this);

    TouchListener listener = onTouchDown(Claim::Swallow, [this](const Touch& touch) { onTouchBegan(touch); });
    listener.moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener.ended = [this](const Touch&) { onTouchEnded(); };
    // A touch that is taken away must stop the painting sound too.
    listener.cancelled = listener.ended;
    listenToTouches(listener);
    after(1, *this, [this] { TouchLock = false; });
}

void ColouringPages::addPage() {
    addSprite(numbered("Page_%d_1_CPM.png", SubLevelScreen_No), PageCentre);
    auto* const PageClip = add(std::make_unique<ClippingNode>());
    PageMask = PageClip->addSprite(numbered("Page_%d_2_CPM.png", SubLevelScreen_No), PageCentre);
    PageClip->setStencil(*PageMask, 0.2);
    PaintCanvas = PageClip->add(std::make_unique<DrawNode>());
    PaintCanvas->expectMany();
    addSprite(numbered("Page_%d_3_CPM.png", SubLevelScreen_No), PageCentre);
}

void ColouringPages::addBar() {
    PaletteBack = addSprite("Box_Back_CPM.png", BarCentre);
    for (int number = 1; number <= std::ssize(Palette); ++number) {
        // The chips run from x 142 for number 1 to x 632 for number 8. Image numbers start at 1,
        // while the chip's index in ColourChip and Palette starts at 0.
        const Vec2 place{static_cast<float>(72 + 70 * number), ChipRow};
        ColourChip.push_back(addSprite(numbered("Color_THumb_%d_CPM.png", number), place));
    }
    PaletteFront = addSprite("Box_Up_CPM.png", BarCentre);
    Eraser_Btn = addSprite("Earser_CPM.png", {48, 140});
    Clear_Btn = addSprite("Retry_CPM.png", {48, 45});
    SizePanel = addSprite("Panal_CPM.png", {715, 95});
    Size_Btn = addSprites(*this, "B_%d_CPM.png", SizeButtonPoints);
}

void ColouringPages::onTouchBegan(const Touch& touch) {
    if (TouchLock) return;
    if (const auto size = firstPressed(Size_Btn, touch)) chooseSize(*size);
    if (const auto chip = firstPressed(ColourChip, touch)) chooseColour(*chip);
    if (pressed(Eraser_Btn, touch)) chooseEraser();
    if (pressed(Clear_Btn, touch)) clearPage();
    if (PageNext_Btn->isUnder(touch)) finishPage();
}

void ColouringPages::onTouchMoved(const Touch& touch) {
    // Nothing is drawn before a colour or the eraser is chosen, and a touch that has not moved
    // would add a segment of no length.
    if (TouchLock || mode_ == Mode::None || touch.point == touch.previous) return;
    const Vec2 StrokeCur = fromWorld(touch.point);
    BrushMarker->setPosition(StrokeCur);
    // Only the sound and the next button depend on reaching the page. The segment below is added
    // in either case, and the stencil cuts off what lies outside.
    if (BrushMarker->boundingBox().overlaps(PageMask->boundingBox())) {
        paintSound_.keepPlaying({"SC_color_paint.mp3", 0.65});
        PageNext_Btn->setPosition(NextButtonPlace);
    }
    PaintCanvas->addSegment(fromWorld(touch.previous), StrokeCur, BrushRadius,
                            mode_ == Mode::Paint ? SelectedColour : EraserWhite);
}

void ColouringPages::onTouchEnded() {
    if (!TouchLock) paintSound_.stop();
}

void ColouringPages::chooseSize(std::size_t index) {
    playSound("paint_choose_color.mp3");
    // The radius changes once the button's feedback has played; segments added until then keep the
    // old one.
    Size_Btn[index]->run(Sequence(pressFeedback(), [this, index] { BrushRadius = BrushRadii.at(index); }));
}

void ColouringPages::chooseColour(std::size_t index) {
    SelectedColour = Palette.at(index);
    playSound("fill_color.mp3");
    // The chips must be down before the target is worked out from the chip's position. It then
    // rises from 92 to 107; without this, a second tap on the same chip would take it to 122.
    lowerChips();
    Sprite* const chip = ColourChip[index];
    chip->run(MoveTo(ChipRiseTime, chip->position() + Vec2{0, ChipRise}));
    // The colour has changed already, but the mode waits for the chip to rise. After the eraser,
    // strokes therefore stay white for another 0.2 s.
    modeChange_.once(ChipRiseTime, [this] { mode_ = Mode::Paint; });
}

void ColouringPages::chooseEraser() {
    playSound("paint_choose_color.mp3");
    lowerChips();
    Eraser_Btn->run(pressFeedback());
    modeChange_.once(0.4, [this] { mode_ = Mode::Erase; });
}

void ColouringPages::clearPage() {
    mode_ = Mode::None;
    // A choice that is still waiting would otherwise switch painting back on after the clear.
    modeChange_.cancel();
    TouchLock = true;
    playSound("coloring_selected.mp3");
    PaintCanvas->clear();
    PaintCanvas->expectMany();
    // Touches are taken again when the pulse ends, but a colour or the eraser must be chosen anew
    // before anything is drawn.
    Clear_Btn->run(Sequence(squashPulse(), [this] { TouchLock = false; }));
    lowerChips();
}

/// One that is still rising stops, so that only the chip that paints ever stands out.
void ColouringPages::lowerChips() const {
    for (Sprite* chip : ColourChip) {
        chip->stopActions();
        chip->setPosition({chip->position().x, ChipRow});
    }
}

void ColouringPages::finishPage() {
    TouchLock = true;
    playSound(Tap_Sound);
    PageNext_Btn->setPosition(Parking);

    runOnAll(ColourChip, leaveBy({0, -500}));
    runOnAll({PaletteBack, PaletteFront}, leaveBy({0, -500}));
    runOnAll(Size_Btn, leaveBy({500, 0}));
    SizePanel->run(leaveBy({500, 0}));
    Clear_Btn->run(leaveBy({-500, 0}));
    // All the parts leave in the same half second, so the eraser's sequence can speak for them:
    // when it is done the bar is gone, and the celebration and the return can follow.
    Eraser_Btn->run(Sequence(Play(ToolCome_Sound), leaveBy({-500, 0}), [this] {
        celebrate();
        returnTo(ColouringPages_Selection::createScene);
    }));
}

}  // namespace game::colouring
