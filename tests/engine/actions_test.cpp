/*
 * Runs timed actions on sprites of a blank stage and checks where they leave a node, what gets
 * noted and when. A test gives a node an action, lets wait or frames advance the clock at 60
 * frames to the second, then reads the node or notes(). Closures are steps that take no time, and
 * several tests stop, remove or replace from inside one what is running it.
 */
#include "engine/actions.h"

#include "engine/sprite.h"
#include "support/blank_stage.h"

namespace engine {
namespace {

class Actions : public BlankStage {
protected:
    Sprite* node = scene().addSprite("a.png", {100, 100});
};

TEST_F(Actions, TakeTheirStartValuesWhenTheyStart) {
    node->run(Sequence(Delay(1), MoveBy(1, {10, 0}), MoveTo(1, {0, 0})));
    wait(0.5);
    // Set during the delay, so MoveBy has to start here and end at (210, 300). MoveTo is then
    // halfway from there to the origin, at (105, 150).
    node->setPosition({200, 300});
    wait(1.5);
    EXPECT_AT(node->position(), 210, 300);
    wait(0.5);
    EXPECT_AT(node->position(), 105, 150);
}

TEST_F(Actions, EasedAndJumpingMovesEndExactlyAndAddUp) {
    node->run(Together(BackOut(MoveBy(0.31, {50, 0})), JumpBy(0.47, {0, 20}, 100, 2),
                       ElasticInOut(ScaleTo(0.4, 2), 0.3F), BackInOut(FadeTo(0.2, 254))));
    // Longer than the longest part, 0.47. Both moves add to the same position, 100 + 50 and 100 +
    // 20, with nothing left of overshoot or jumps.
    wait(0.5);
    EXPECT_AT(node->position(), 150, 120);
    EXPECT_EQ(node->scale(), (Vec2{2, 2}));
    EXPECT_EQ(node->opacity(), 254);
}

TEST_F(Actions, SpinsAreSeenEveryTimeTheyRun) {
    const Action spin = Together(RotateTo(1, 720), YawTo(1, 720));
    for (int run = 0; run < 2; ++run) {
        // The first run ends at 720 degrees. If the second started from there it would have
        // nothing to turn, yet a quarter of the way it must show 180 again.
        node->run(spin);
        wait(0.25);
        EXPECT_NEAR(node->rotation(), 180, 0.1);
        EXPECT_NEAR(node->yaw(), 180, 0.1);
        wait(0.75);
    }
}

TEST_F(Actions, NodeIsBusyUntilAfterItsLastClosure) {
    bool busyInClosure = false;
    node->run(Sequence(Delay(1), [&] { busyInClosure = node->busy(); }));
    frames(59);
    EXPECT_TRUE(node->busy());
    frames(1);
    EXPECT_TRUE(busyInClosure);
    EXPECT_FALSE(node->busy());
}

TEST_F(Actions, LongChainsDoNotDrift) {
    constexpr Seconds Beat = 0.07;  // No whole number of frames.
    int repeated = 0, timed = 0, chained = 0;
    // A beat is 4.2 frames. Rounded up to 5 each time, 4200 frames would hold just 840 beats, so
    // the remainder has to carry over into the next round.
    node->run(Repeat(Sequence(Delay(Beat), [&] { ++repeated; }), Forever));
    Timer timer(*node);
    timer.every(Beat, [&] { ++timed; });
    // Captures itself by reference to start the next round, so the variable must outlive the
    // actions that call it.
    const Closure link = [&] {
        node->run(Sequence(
            Delay(Beat), [&] { ++chained; }, link));
    };
    link();
    wait(1000 * Beat);
    EXPECT_EQ(repeated, 1000);
    EXPECT_EQ(timed, 1000);
    EXPECT_EQ(chained, 1000);
}

TEST_F(Actions, EndlessRepeatOfAnInstantHappensOnceAFrame) {
    node->run(RepeatForever(note("tick")));
    frames(2);
    EXPECT_EQ(notes(), "tick tick");
}

TEST_F(Actions, ClosureMayStopItsOwnSequenceOrRemoveItsNodeOrThatNodesParent) {
    Sprite* const doomed = scene().addSprite("a.png", {});
    Sprite* const parent = scene().addSprite("a.png", {});
    node->run(Sequence(
        note("stopping"), [&] { node->stopActions(); }, note("never")));
    // Both branches are due in the same frame, but the second must not run once the first has
    // removed the node.
    doomed->run(Together(Sequence(
                             note("removing"), [=] { doomed->remove(); }, note("never")),
                         note("never")));
    parent->addSprite("a.png", {})->run(Sequence([=] { parent->remove(); }, note("never")));
    wait(1);
    EXPECT_EQ(notes(), "stopping removing");
    EXPECT_EQ(scene().children().size(), 1U);
}

TEST_F(Actions, TimerOutlivesStopActionsAndIsReplacedWhenSetAgain) {
    Timer timer(*node);
    timer.once(0.5, note("first"));
    timer.once(1, note("second"));
    node->stopActions();
    wait(2);
    EXPECT_EQ(notes(), "second");
}

TEST_F(Actions, ThoseOfASetUpWaitForTheirSceneWhichTakesOverBeforeTheNextDraw) {
    auto next = std::make_unique<Scene>();
    next->addSprite("big.png", {300, 300})->run(Sequence(Delay(1), note("new")));
    node->run(Sequence(Delay(2), [&] { theStage.replaceScene(std::move(next)); }));
    // Due in the same frame as the switch but after it, so it is never heard.
    node->run(Sequence(Delay(2), note("old")));
    wait(2);
    theStage.draw();
    EXPECT_EQ(std::get<draw::Picture>(world.lastFrame.at(0)).part.size, (Size{400, 300}));
    // The delay of the new scene counts from the takeover, not from its setup 2 s earlier.
    frames(59);
    EXPECT_EQ(notes(), "");
    frames(1);
    EXPECT_EQ(notes(), "new");
}

TEST_F(Actions, PausedStageHoldsTimeButDrawsAndDeliversInput) {
    node->run(MoveBy(1, {60, 0}));
    node->listenToBackKey(note("back"));
    // 30 frames of one unit each reach x = 130. The pause adds nothing, so the next frame gives
    // 131.
    wait(0.5);
    theStage.pause();
    theStage.input().backKey();
    wait(5);
    theStage.draw();
    EXPECT_EQ(notes(), "back");
    EXPECT_EQ(world.lastFrame.size(), 1U);
    theStage.resume();
    frames(1);
    EXPECT_AT(node->position(), 131, 100);
}

}  // namespace
}  // namespace engine
