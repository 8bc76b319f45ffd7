/*
 * Plays the learning hub and its three games with a simulated finger and checks sounds, positions,
 * pictures and how long each step takes. Every fixture opens one screen. playAndWait makes the
 * next right move and returns the time until the game is ready again, while finger makes the wrong
 * or unusual ones, followed by waitForStep. The journal gathers sounds until it is cleared, so
 * tests clear it before the part they want to judge.
 */
#include "common/globals.h"
#include "learning/jigsaw_puzzle.h"
#include "support/printers.h"
#include "support/scene_test.h"

namespace autoplay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Hub : public SceneTest {
protected:
    Hub() : SceneTest("LearningActivity") {}
};

TEST_F(Hub, EachButtonOpensItsGameAndASecondTapChangesNothing) {
    const std::pair<Vec2, std::string> games[]{{{180, 575}, "ColorMatching"},
                                               {{588, 575}, "ConnectAlphabet"},
                                               {{180, 205}, "JigsawPuzzle"},
                                               {{588, 205}, "MemoryMatch"}};
    for (const auto& [button, game] : games) {
        // The tap of the round before has left the hub, so each round opens it anew.
        openScreen(rig, "LearningActivity");
        journal.clear();
        const Seconds start = rig.now();
        finger.tap(button);
        // The mirrored point is the other button in the same row: 768 - 180 = 588. One sound and
        // the first button's game show that it was ignored.
        finger.tap({768 - button.x, button.y});
        EXPECT_THAT(journal.sounds(), ElementsAre("magical_sound_5.mp3"));
        EXPECT_TRUE(flying("completeParticlesV4.plist"));
        rig.waitForNextScene();
        EXPECT_THAT(rig.now() - start, about(0.4));
        EXPECT_EQ(rig.screenName(), game);
        EXPECT_FALSE(seen("QZC_Next.png"));
    }
}

TEST_F(Hub, NextIsThereFromTheStart) {
    finger.tap({285, 955});
    rig.waitForNextScene();
    EXPECT_EQ(LEVEL_NO, 7);
}

class Colours : public SceneTest {
protected:
    Colours() : SceneTest("ColorMatching") { journal.clear(); }

    /// Carries the first item, which belongs in the left box.
    void letGoAt(Vec2 point) {
        finger.down({174, 828});
        finger.slideTo({point.x, 500});
        finger.slideTo(point);
        finger.up();
        waitForStep(rig);
    }
};

TEST_F(Colours, EveryItemGoesIntoTheBoxOfItsColourAndThenTheHubReturns) {
    constexpr float BoxX[]{127, 379, 636};
    for (int number = 1; number <= 21; ++number) {
        // Looked up before the move, because the item is out of sight afterwards and seen() would
        // no longer find it.
        const Sprite& item = *seen(numbered("CollectItem_%d_LAM.png", number));
        EXPECT_THAT(playAndWait(), about(number < 21 ? 2.1 : 4.1)) << "item " << number;
        // The hub has replaced the game by now, so the last item must not be touched any more.
        if (number == 21) break;
        EXPECT_FALSE(inSight(item));
        // Seven items to a box: item 7 gives 6 / 7 = 0, the left one, and item 8 gives 7 / 7 = 1,
        // the middle one.
        EXPECT_THAT(item.position(), IsAt(BoxX[(number - 1) / 7], 80)) << "item " << number;
    }
    EXPECT_EQ(rig.screenName(), "LearningActivity");
    EXPECT_EQ(timesHeard("fesku_dust_in.mp3"), 21);
    EXPECT_EQ(timesHeard("cheer.mp3"), 1);
}

TEST_F(Colours, OnlyAnItemLetGoOverAWrongBoxIsRefused) {
    // In line with the middle box but far above it, so the item goes back without a refusal.
    letGoAt({379, 400});
    EXPECT_THAT(journal.sounds(), ElementsAre("button_touch.mp3", "ToolsBack.mp3"));

    journal.clear();
    letGoAt({500, 100});  // Over both wrong boxes.
    // One refusal, although two boxes are touched. The order of the sounds is left open.
    EXPECT_THAT(journal.sounds(), UnorderedElementsAre("button_touch.mp3", "ToolsBack.mp3", aRefusal()));
    EXPECT_THAT(seen("CollectItem_1_LAM.png")->position(), IsAt(174, 828));
}

TEST_F(Colours, APlacedItemCannotBePickedAgain) {
    playAndWait();
    journal.clear();
    finger.tap({174, 828});
    // Both the place the item came from and the box it went to must be dead.
    finger.tap({127, 80});
    EXPECT_THAT(journal.sounds(), IsEmpty());
}

class Alphabet : public SceneTest {
protected:
    // Pixels are needed because lines are looked for in a screenshot.
    Alphabet() : SceneTest("ConnectAlphabet", {.pixels = true}) { journal.clear(); }

    // The letter has to be in sight, as the result of seen() is used unchecked.
    static Vec2 capital(int number) { return seen(numbered("LCA_%d.png", number))->position(); }
    static Vec2 small(int number) { return seen(numbered("LSA_%d.png", number))->position(); }

    /// Whether a line passes halfway between the two points.
    bool lineBetween(Vec2 a, Vec2 b) { return rig.screenshot().at(lerp(a, b, 0.5)) == Color{248, 77, 122}; }
};

TEST_F(Alphabet, ALetterJoinsOnlyItsPartnerAndKeepsItsLine) {
    // Lines start 85 below the middle of a capital.
    const Vec2 knob = capital(3) + Vec2{0, -85};
    finger.down(capital(3));
    finger.stepToward(knob);
    // The wrong partner: the line follows the finger there, but nothing joins and no sound is
    // added.
    finger.jumpTo(small(2));
    EXPECT_TRUE(lineBetween(knob, small(2)));
    EXPECT_THAT(journal.sounds(), ElementsAre("button_touch.mp3"));

    finger.slideTo(small(3));
    finger.up();
    waitForStep(rig);
    // Touching a joined letter again must neither sound nor take its line away, which now ends 86
    // above the small letter.
    finger.tap(capital(3));
    EXPECT_THAT(journal.sounds(), ElementsAre("button_touch.mp3", "alphabet_3.mp3", "tool_complete.mp3"));
    EXPECT_TRUE(lineBetween(knob, small(3) + Vec2{0, 86}));
}

TEST_F(Alphabet, LettingGoDropsTheBandAndBringsTheHintBackUntilAPairIsJoined) {
    // The first round lets go before any pair is joined, the second after playAndWait has joined
    // one, and by then the hint stays away.
    for (const bool hinted : {true, false}) {
        finger.drag(capital(4), {660, 560});
        const Seconds start = rig.now();
        EXPECT_FALSE(lineBetween({660, 665}, {660, 560}));
        waitForStep(rig);
        EXPECT_THAT(rig.now() - start, about(0.5));
        EXPECT_EQ(inSight(hand()), hinted);
        playAndWait();
    }
}

TEST_F(Alphabet, TheFourthPairEndsTheGame) {
    for (const Seconds pause : {0.6, 0.6, 0.6, 2.6}) EXPECT_THAT(playAndWait(), about(pause));
    EXPECT_EQ(rig.screenName(), "LearningActivity");
    EXPECT_EQ(timesHeard("cheer.mp3"), 1);
}

TEST_F(Alphabet, TheSmallLettersComeInEveryOrder) {
    std::set<std::vector<float>> orders;
    // Four letters have 4 * 3 * 2 * 1 = 24 orders. The loop ends once all have come up, and the
    // limit of 200 ends it if one never does.
    for (int game = 0; game < 200 && orders.size() < 24; ++game) {
        openScreen(rig, "ConnectAlphabet");
        const std::vector order{small(1).x, small(2).x, small(3).x, small(4).x};
        ASSERT_THAT(order, UnorderedElementsAre(105, 290, 475, 660));
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 24);
}

class Jigsaw : public SceneTest {
protected:
    Jigsaw() : SceneTest("JigsawPuzzle") {}

    /// The pieces whose thumbnails show, each with its x.
    static std::vector<std::pair<int, float>> tray(int puzzle = 1) {
        std::vector<std::pair<int, float>> shown;
        for (int piece = 1; piece <= 9; ++piece) {
            if (const Sprite* thumb = seen(numbered("LJM_Puzzle_Thumb_%d_%d.png", puzzle, piece)))
                shown.emplace_back(piece, std::round(thumb->position().x));
        }
        return shown;
    }
    // The three places of the tray, from left to right and 184 apart.
    static auto holds(int a, int b, int c) {
        return ElementsAre(testing::Pair(a, 200), testing::Pair(b, 384), testing::Pair(c, 568));
    }
};

TEST_F(Jigsaw, PlaysFivePuzzlesOnTime) {
    waitForStep(rig);
    EXPECT_THAT(rig.now(), about(0.7));
    for (int puzzle = 1; puzzle <= 5; ++puzzle) {
        EXPECT_THAT(tray(puzzle), holds(1, 2, 3));
        for (int piece = 1; piece < 9; ++piece) EXPECT_THAT(playAndWait(), about(2.1));
        EXPECT_THAT(playAndWait(), about(puzzle < 5 ? 2.8 : 4.8));
        // The journal is not cleared between puzzles, so the count grows by one with each.
        EXPECT_EQ(timesHeard("cheer.mp3"), puzzle);
        // After the fifth there is no Next button to press, as the hub has already taken over.
        if (puzzle == 5) break;

        const std::string corner = numbered("LJM_Puzzle_%d_9.png", puzzle);
        EXPECT_THAT(seen(corner)->position(), IsAt(574, 342));
        EXPECT_THAT(seen("QZC_Next.png")->position(), IsAt(180, 975));
        // This move presses Next. The finished puzzle must be gone before the loop looks at the
        // new tray.
        EXPECT_THAT(playAndWait(), about(1.7));
        EXPECT_FALSE(seen(corner) || seen("QZC_Next.png"));
    }
    EXPECT_EQ(rig.screenName(), "LearningActivity");
}

TEST_F(Jigsaw, TheFingerDecidesTheDropAndTheTrayClosesTheGap) {
    waitForStep(rig);
    finger.down({384, 95});
    finger.slideTo({192, 520});  // The piece is well over its ghost, the finger not quite.
    // The held piece and its ghost share one picture.
    EXPECT_EQ(spritesInSight("LJM_Puzzle_1_2.png").size(), 2);
    finger.up();
    waitForStep(rig);
    EXPECT_FALSE(seen("LJM_Puzzle_1_2.png"));
    // The refused piece is back in its old place, so nothing has moved up.
    EXPECT_THAT(tray(), holds(1, 2, 3));

    // Forty higher than before, and this time the drop counts. Piece 3 moves into the gap and 4
    // comes in from the right.
    finger.drag({384, 95}, {192, 560});
    waitForStep(rig);
    EXPECT_THAT(seen("LJM_Puzzle_1_2.png")->position(), IsAt(192, 678));
    EXPECT_THAT(tray(), holds(1, 3, 4));
}

class JigsawBoard : public SceneTest {
protected:
    // A fixture of its own, since this test reads colours from the screen and the other jigsaw
    // tests do not.
    JigsawBoard() : SceneTest("JigsawPuzzle", {.pixels = true}) {}
    Color at(Vec2 point) { return rig.screenshot().at(point); }
};

TEST_F(JigsawBoard, IsBareUntilAHeldPieceShowsItsPlace) {
    waitForStep(rig);
    const Vec2 middleOfPiece1{386, 509};
    // The colour of the bare board, taken before any piece is held. The other points must match it
    // exactly.
    const Color board = at(middleOfPiece1);
    // Where the cuts between pieces run, and in the middle of another piece
    for (const Vec2 point : {Vec2{289, 764}, Vec2{384, 644}, Vec2{130, 414}, Vec2{386, 319}}) {
        EXPECT_EQ(at(point), board) << point.x << ", " << point.y;
    }
    // Picks up piece 1 from the first place of the tray. Its place on the board changes colour
    // while that of another piece stays bare.
    finger.down({200, 95});
    EXPECT_NE(at(middleOfPiece1), board);
    EXPECT_EQ(at({386, 319}), board);
}

TEST_F(Jigsaw, TheHiddenThumbnailRightOfTheStripCannotBePicked) {
    skipTo(learning::JigsawPuzzle::Step::PickPiece);
    // At the tray's spacing the fourth thumbnail would lie at 568 + 184 = 752, so this point would
    // hit it if it could be picked.
    finger.down({740, 95});
    EXPECT_THAT(journal.sounds(), IsEmpty());
    EXPECT_FALSE(seen("LJM_Puzzle_1_4.png"));
}

}  // namespace
}  // namespace autoplay
