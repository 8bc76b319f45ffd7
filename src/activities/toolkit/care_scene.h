#pragma once

#include "activities/toolkit/activity_scene.h"
#include "activities/toolkit/care_motions.h"
#include "activities/toolkit/step_machine.h"
#include "activities/toolkit/zoom_popup.h"

namespace game {

/// Where a thumbnail waits until it slides into the tool slot at the bottom left.
inline constexpr Vec2 LeftOfSlot = Vec2{95, 80} - FromLeft;
/// Where the layer of a baby that is to be carried rests.
inline constexpr Vec2 BabyOnTheFloor{0, -255};

/// A scene that plays a script of steps. Each step brings something in, awaits a gesture, and plays out what follows.
class CareScene : public ActivityScene {
public:
    struct Images {
        std::string emptySlot = "BBM_Empty_Button.png";
        std::string arrow = "arrowWixeltend_Ruvo.png";
    };

    CareScene(const Setting& setting, Images images, Vec2 progressPlace = ProgressPanel::UsualPlace);

    [[nodiscard]] const StepMachine& stepMachine() const { return steps; }
    [[nodiscard]] const Sprite& hintHand() const { return hints.hand(); }

protected:
    void await(Gesture gesture) { steps.await({std::move(gesture)}); }
    /// A step with a choice: a gesture for each of the things. The first gesture's hint is the one shown.
    template <class Things, class GestureFor>
    void awaitAny(const Things& things, const GestureFor& gestureFor) {
        std::vector<Gesture> choices;
        choices.reserve(std::size(things));
        for (const auto& thing : things) choices.emplace_back(gestureFor(thing));
        steps.await(std::move(choices));
    }
    /// A tap on a thing, which answers with `motion`.
    void awaitTapOn(StepNumber step, Node* thing, Vec2 hintOffset, const Action& motion);

    [[nodiscard]] Tool fromSlot(Sprite* thumbnail, Node* held) const;
    /// The last part of a used tool's motion: it flies home and is put back.
    [[nodiscard]] Action flyHome(Seconds duration = 0.5) const;
    /// Sends the used tool home now.
    void returnTool(const Closure& then) const;
    /// The same for the end of a rub, with a burst for the work.
    [[nodiscard]] Closure thenFinishRub(Vec2 burst, const Closure& then);

    /// A layer with a baby slides in, to be carried until AuxMarker, which rides at its head, meets DropMarker. It then
    /// hops to the origin and vanishes, and `landed` shows its double in that place.
    void offerCarriedBaby(StepNumber step, Layer* baby, Seconds delay, const Action& landed);

    // Hints. An offset leads from a node to where the hand stands.

    [[nodiscard]] Closure tapHint(Vec2 point, float rotation = 0);
    [[nodiscard]] Closure tapHint(const Node* node, Vec2 offset, float rotation = 0);
    [[nodiscard]] Closure dragHint(Vec2 from, Vec2 to);
    /// Between two nodes, wherever they stand each time that it is shown.
    [[nodiscard]] Closure dragHint(const Node* tool, Vec2 start, const Node* target, Vec2 end = PointAt);
    /// From a tool to DropMarker.
    [[nodiscard]] Closure dropHint(const Node* tool, Vec2 start = PointAt, Vec2 end = PointAt);
    /// From a thumbnail in the slot to DropMarker.
    [[nodiscard]] Hint slotHint(const Node* thumbnail);
    /// To the first spot that still needs work whenever it is shown.
    [[nodiscard]] Closure spotHint(Vec2 from, const Nodes& spots, Spots kind, Vec2 offset = PointAt);
    [[nodiscard]] Closure toAndFroHint(Vec2 a, Vec2 b);
    [[nodiscard]] Closure arrowsOver(const Nodes& targets, Vec2 offset = {});

    /// For a rub's `onSpotDone`.
    [[nodiscard]] std::function<void(Node&)> burstOnSpot();

    /// Runs `swap` behind a white flash, and `then` when the flash is over.
    void flash(Seconds delay, const Closure& swap, const Closure& then, Seconds fade = 0.5);

    ProgressPanel progress;
    Hints hints;
    /// An invisible target, which each step puts where it needs it.
    Sprite* DropMarker;
    /// A second invisible box, for the scene's own ends.
    Sprite* AuxMarker;
    StepMachine steps;

private:
    std::string emptySlot_;
    Sprite* WhiteFlash;
};

/// A care scene whose script has a table of contents: what can come in and what can go out.
template <class Arrival, class Departure>
class ScriptedScene : public CareScene {
public:
    using CareScene::CareScene;

protected:
    /// Brings a tool or a view in, and ends by awaiting a step or with the next arrival.
    virtual void ToolCome(Arrival kind, Seconds delay) = 0;
    /// Takes a finished one away, and ends with the next arrival or the celebration.
    virtual void ToolOut(Departure kind, Seconds delay) = 0;

    [[nodiscard]] Closure thenCome(Arrival kind, Seconds delay = 0) {
        return [=, this] { ToolCome(kind, delay); };
    }
    [[nodiscard]] Closure thenOut(Departure kind, Seconds delay = 0) {
        return [=, this] { ToolOut(kind, delay); };
    }
};

}  // namespace game
