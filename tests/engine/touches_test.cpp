/*
 * Presses, moves and lifts fingers on a blank stage and checks which listeners, buttons and scroll
 * views react. A press goes from the front node to those behind it, and the claim each returns
 * decides whether it hears the rest of that touch and whether the press goes on. Reactions are
 * noted by name, and notes() gives what has come in since it was last read, so each expectation
 * covers one stretch of the test.
 */
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "support/blank_stage.h"

namespace engine {
namespace {

class Touches : public BlankStage {
protected:
    // A layer that hears touches anywhere on the stage, answers each press with the given claim
    // and notes its name, with a suffix for what follows the press.
    Node* listener(const std::string& name, Claim claim, int z = 0) {
        Node* const node = scene().addLayer({}, {.z = z});
        node->listenToTouches({.began =
                                   [=, this](const Touch&) {
                                       note(name)();
                                       return claim;
                                   },
                               .moved = [=, this](const Touch&) { note(name + "-moved")(); },
                               .ended = [=, this](const Touch&) { note(name + "-ended")(); },
                               .cancelled = [=, this](const Touch&) { note(name + "-cancelled")(); }});
        return node;
    }
    // With a.png it reaches 50 to each side of its middle and 25 up and down.
    Button* button(Node& parent, Vec2 at) {
        return parent.add(std::make_unique<Button>("a.png"), at)
            ->on(Button::Event::Ended, note("clicked"))
            ->on(Button::Event::Cancelled, note("cancelled"));
    }
    /// It shows x from 100 to 400 and y from 100 to 200.
    ScrollView* scrollView() {
        return scene().add(std::make_unique<ScrollView>(Size{300, 100}, Size{900, 120}), {250, 150});
    }
};

TEST_F(Touches, GoFrontToBackUntilSwallowedAndStayWithWhoeverClaimedThem) {
    listener("front", Claim::None, 3);
    listener("hidden", Claim::Swallow, 0);
    listener("swallows", Claim::Swallow, 1);
    // The global order outranks z, so this one is first in line in spite of its -1. Share keeps
    // the touch but lets it pass on.
    listener("lifted", Claim::Share, -1)->setGlobalZOrder(1);
    press({1, 1});
    EXPECT_EQ(notes(), "lifted front swallows");
    // In front of the others, but it was not there for the press and so gets nothing of this
    // touch.
    listener("newcomer", Claim::Swallow, 9);
    move({2, 2});
    lift({2, 2});
    EXPECT_EQ(notes(), "lifted-moved swallows-moved lifted-ended swallows-ended");
}

TEST_F(Touches, EachFingerGivesAtMostOneMoveAFrame) {
    std::vector<Touch> moves;
    scene().listenToTouches({.began = [](const Touch&) { return Claim::Swallow; },
                             .moved = [&](const Touch& touch) { moves.push_back(touch); }});
    press({0, 0}, 1);
    press({0, 500}, 2);
    for (const float x : {10.0F, 20.0F, 30.0F}) {
        theStage.input().touchMoved(1, {x, 0});
        theStage.input().touchMoved(2, {x, 500});
    }
    frames(1);
    ASSERT_EQ(moves.size(), 2U);
    EXPECT_AT(moves[0].point, 30, 0);
    EXPECT_AT(moves[1].point, 30, 500);
    // The step runs from the last point delivered, not from x = 20, which was overwritten within
    // the frame.
    EXPECT_AT(moves[1].previous, 0, 500);
}

TEST_F(Touches, ListenerThatIsGoneHearsNoMore) {
    Node* const behind = listener("behind", Claim::Share);
    Node* const front = listener("front", Claim::Share);
    press({1, 1});
    front->remove();
    move({2, 2});
    EXPECT_EQ(notes(), "front behind behind-moved");

    // Removes the next listener in line while the press is still being handed round.
    const auto removeBehind = [=](const Touch&) {
        behind->remove();
        return Claim::None;
    };
    scene().addLayer({})->listenToTouches({.began = removeBehind});
    press({1, 1}, 1);
    EXPECT_EQ(notes(), "");
}

TEST_F(Touches, DoNotCarryOverIntoTheNextScene) {
    listener("old", Claim::Swallow);
    press({1, 1});
    theStage.replaceScene(std::make_unique<Scene>());
    frames(1);
    listener("new", Claim::Swallow);
    lift({1, 1});
    EXPECT_EQ(notes(), "old");
}

TEST_F(Touches, ThatAreCancelledEndNothingAndReachNoOneUntilLifted) {
    button(scene(), {600, 600});
    ScrollView* const list = scrollView();
    // Halfway between its ends at 0 and -600, so that the list could glide either way if the
    // cancelled drag had any effect.
    list->container().setPosition({-300, -20});
    listener("front", Claim::Share, 1);
    press({600, 600}, 1);
    press({300, 150}, 2);
    move({250, 150}, 2);
    EXPECT_EQ(notes(), "front front front-moved");
    const Vec2 listAt = list->container().position();

    theStage.input().cancelTouches();
    EXPECT_EQ(notes(), "front-cancelled cancelled front-cancelled");
    move({200, 150}, 2);
    lift({600, 600}, 1);
    lift({200, 150}, 2);
    // Time for a glide to show, if lifting the cancelled finger had started one.
    wait(1);
    EXPECT_EQ(notes(), "");
    EXPECT_AT(list->container().position(), listAt.x, listAt.y);

    press({600, 600}, 1);
    lift({600, 600}, 1);
    EXPECT_EQ(notes(), "front front-ended clicked");
}

TEST_F(Touches, ButtonClicksUnlessTheFingerLeavesItOrItIsHidden) {
    listener("behind", Claim::None);
    Button* const ok = button(scene(), {100, 100});
    press({100, 100});
    move({140, 110});
    lift({140, 110});
    EXPECT_EQ(notes(), "clicked");

    press({100, 100});
    // Ten units past the edge at x = 150. Coming back does not revive the click.
    move({160, 100});
    move({100, 100});
    lift({100, 100});
    EXPECT_EQ(notes(), "cancelled");

    ok->hide();
    press({100, 100});
    lift({100, 100});
    // The visible button swallowed the earlier presses. Hidden, it lets this one through.
    EXPECT_EQ(notes(), "behind");
}

TEST_F(Touches, ButtonInAScrollViewGivesWayToScrollingAndIsDeadOutsideTheWindow) {
    Node& container = scrollView()->container();
    button(container, {280, 60});  // On the screen from x = 330 to 430.
    // On the button, but right of the window's edge at x = 400.
    press({420, 140});
    lift({420, 140});
    EXPECT_EQ(notes(), "");

    press({390, 140});
    // A move of 5 is still a click. The 30 further down turn into scrolling, although the finger
    // never leaves the button's area.
    move({385, 140});
    lift({385, 140});
    EXPECT_EQ(notes(), "clicked");

    press({390, 140});
    move({360, 140});
    lift({360, 140});
    EXPECT_EQ(notes(), "cancelled");
}

TEST_F(Touches, ScrollViewStartsTopLeftGlidesAndBouncesAtItsEnds) {
    const Node& container = scrollView()->container();
    const auto drag = [&](float step, int steps) {
        Vec2 point{250, 150};
        press(point);
        for (int done = 0; done < steps; ++done) move(point += {step, 0});
        lift(point);
    };
    // The content is 20 higher than the window, so its top is in view at y = 100 - 120.
    EXPECT_AT(container.position(), 0, -20);

    drag(15, 10);
    // Pulled 150 past the left end, it gives way for the moment and then springs back to 0.
    EXPECT_GT(container.position().x, 20);
    wait(2);
    EXPECT_AT(container.position(), 0, -20);

    drag(-50, 4);
    // The finger covered 200, so the rest of the way to 300 - 900 = -600 has to come from gliding.
    EXPECT_GT(container.position().x, -300);
    wait(3);
    EXPECT_AT(container.position(), -600, -20);
}

}  // namespace
}  // namespace engine
