#include "learning/memory_match.h"
#include "learning/shuffle.h"

namespace game::learning {
namespace {

/// The heights at which a shelf's toys start and come to rest, and at which its boxes land.
struct Row {
    float toyStart, toy, box;
    /// In the order in which the toys hop along it.
    float columns[4];
};
constexpr Row Rows[]{
    {725, 789, 791, {135, 304, 473, 642}},
    {760, 480, 481, {642, 473, 304, 135}},
    {725, 171, 172, {135, 304, 473, 642}},
};

constexpr int SlotCount = 12;
constexpr int BoxPictures = 6;
constexpr Seconds Hop = 0.3;

}  // namespace

/// Toys 1 and 2 are a pair, 3 and 4, and so on. The boxes are dealt by themselves, so they give nothing away.
void MemoryMatch::deal() {
    const auto toys = shuffledNumbers(SlotCount);
    const auto boxes = shuffledNumbers(SlotCount);
    for (const Row& row : Rows) {
        for (const float x : row.columns) {
            const int toy = toys[slots_.size()];
            const int picture = (boxes[slots_.size()] - 1) % BoxPictures + 1;
            const Vec2 boxStart = Vec2{x, row.box} + BoxLift + (x < ScreenCentre.x ? -ToTheRight : ToTheRight);
            slots_.push_back({.toyPlace = {x, row.toy},
                              .boxPlace = {x, row.box},
                              .Toy = addSprite(numbered("LMM_TOY_%d.png", toy), Vec2{x, row.toyStart} - ToTheRight),
                              .CoverBox = addSprite(numbered("LMM_Box_%d.png", picture), boxStart, {.z = 1}),
                              .pair = (toy + 1) / 2});
        }
    }
}

/// The toys hop in one behind the other. The one with the longest way leads, so all arrive together.
void MemoryMatch::toy_come() {
    musicBreak_.emplace();
    loopSound("bg_21.mp3");
    std::vector<Action> way;
    for (const Slot& slot : slots_) {
        way.emplace_back(toyHop(Hop, slot.toyPlace));
        slot.Toy->run(Sequence(Delay(Hop * static_cast<Seconds>(SlotCount - way.size())), Sequence(way)));
    }
    after(Hop * SlotCount, *TimerNode, [this] { endHopTune(); });
}

/// The game begins once the boxes have landed.
void MemoryMatch::dropBoxes() {
    for (const Slot& slot : slots_) {
        slot.CoverBox->run(Sequence(Delay(4), boxWobble(0.5)));
        slot.CoverBox->run(Sequence(Delay(5), Play("pop_up_open.mp3"), MoveTo(0.5, slot.boxPlace + BoxLift),
                                    MoveTo(0.5, slot.boxPlace)));
        slot.CoverBox->run(Sequence(Delay(5.9), Play("button_touch_Wood.mp3")));
    }
    after(6, *TimerNode, [this] { TouchLock_ = false; });
}

}  // namespace game::learning
