/*
 * Paints on a colouring page with a simulated finger and reads colours back from screenshots.
 * Painting opens the first page and offers picking, stroking and looking at a point; its squeezed
 * variant does the same under a banner. The tests check where paint lands, which tools are active,
 * what is heard, and how strokes end when something comes between. Those for the page selection
 * check that a locked page opens only after its video and stays open in a later run.
 */
#include <sstream>

#include "autoplay/script.h"
#include "common/globals.h"
#include "platform/console_log.h"
#include "platform/file_store.h"
#include "support/printers.h"
#include "support/scene_test.h"
#include "support/scratch_folder.h"

namespace autoplay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Color Violet{134, 65, 255}, Green{68, 217, 61}, White{255, 255, 255};

// On the first page, the cat.
constexpr Vec2 Forehead{403, 710}, Scenery{100, 650}, ChinOutline{403, 530}, Cheek{295, 614};

class Painting : public SceneTest {
protected:
    // The screenshots need the pixels option. The wait lets the page settle before its colours are
    // read.
    explicit Painting(int banner = 0) : SceneTest("ColouringPages", {.banner = banner, .pixels = true}) { rig.wait(1); }

    // Waits until the tapped tool has come to rest, then clears the journal so that a test hears
    // only what its strokes cause.
    void pick(const std::string& image) {
        finger.tapImage(image);
        rig.wait(0.7);
        journal.clear();
    }

    // A level stroke 60 long with the point at its middle, so the brush's radius can be measured
    // straight above or below it.
    void strokeThrough(Vec2 point) { finger.drag(point - Vec2{30, 0}, point + Vec2{30, 0}); }
    Color at(Vec2 point) { return rig.screenshot().at(point); }
};

TEST_F(Painting, PaintStaysInsideTheFigureAndUnderItsOutline) {
    const Color scenery = at(Scenery);
    const Color outline = at(ChinOutline);
    ASSERT_EQ(at(Forehead), White);
    pick("Color_THumb_1_CPM.png");
    for (int round = 0; round < 2; ++round) {  // The second finds the first settled into the canvas.
        // Starts outside the figure and passes close to the scenery point, which must keep its
        // colour.
        finger.drag({20, 650}, Forehead);
        // Crosses the chin's outline on its way down.
        finger.drag(Forehead, {403, 400});
        EXPECT_EQ(at(Forehead), Violet);
        EXPECT_EQ(at(Scenery), scenery);
        EXPECT_EQ(at(ChinOutline), outline);
        // Makes sure that the point really lies on the outline; on plain white the check above
        // would say little.
        EXPECT_NE(outline, White);
    }
}

TEST_F(Painting, TheCheeksStayPinkUnderPaint) {
    const Color cheek = at(Cheek);
    ASSERT_NE(cheek, White);
    pick("B_3_CPM.png");
    pick("Color_THumb_3_CPM.png");
    finger.drag(Cheek - Vec2{60, 0}, Cheek + Vec2{60, 0});
    EXPECT_EQ(at(Cheek), cheek);
    // A point 24 away lies within the brush's radius of 30, so green there shows that the stroke
    // did pass over the cheek.
    EXPECT_EQ(at(Cheek + Vec2{0, 24}), Green);
}

TEST_F(Painting, NothingIsPaintedWithoutACrayonOrAfterClearing) {
    strokeThrough(Forehead);
    EXPECT_EQ(at(Forehead), White);
    EXPECT_THAT(journal.sounds(), ElementsAre("BackgroundHarlune.mp3"));
    EXPECT_FALSE(seen("QZC_Next.png"));

    pick("Color_THumb_3_CPM.png");
    // A tap without any movement leaves no paint, even with a crayon in hand.
    finger.tap(Forehead);
    EXPECT_EQ(at(Forehead), White);
    strokeThrough(Forehead);
    EXPECT_EQ(at(Forehead), Green);

    pick("Retry_CPM.png");
    strokeThrough(Forehead);
    EXPECT_EQ(at(Forehead), White);
    EXPECT_THAT(journal.sounds(), IsEmpty());
    // Clearing also puts the crayon back: a chosen one stands 15 higher, at 107.
    EXPECT_THAT(positionOf(*seen("Color_THumb_3_CPM.png")), IsAt(282, 92));
}

TEST_F(Painting, TheSizesAndTheEraser) {
    pick("Color_THumb_1_CPM.png");
    // The sizes have to grow from round to round. A larger stroke made earlier would already have
    // coloured the point that should still be white. For the middle size, paint is expected 18
    // away from the stroke and white 22 away.
    for (const auto& [button, radius] :
         {std::pair{"B_1_CPM.png", 10.0F}, {"B_2_CPM.png", 20.0F}, {"B_3_CPM.png", 30.0F}}) {
        pick(button);
        strokeThrough(Forehead);
        EXPECT_EQ(at(Forehead - Vec2{0, radius - 2}), Violet) << button;
        EXPECT_EQ(at(Forehead - Vec2{0, radius + 2}), White) << button;
    }
    pick("Earser_CPM.png");
    strokeThrough(Forehead);
    EXPECT_EQ(at(Forehead), White);
}

TEST_F(Painting, OnlyTheLastOfTwoQuicklyTappedCrayonsStandsOut) {
    // Tapped without a wait, so the second crayon is chosen while the first is still on its way
    // up.
    finger.tapImage("Color_THumb_1_CPM.png");
    pick("Color_THumb_2_CPM.png");
    EXPECT_THAT(positionOf(*seen("Color_THumb_1_CPM.png")), IsAt(142, 92));
    EXPECT_THAT(positionOf(*seen("Color_THumb_2_CPM.png")), IsAt(212, 107));
}

TEST_F(Painting, ACrayonTappedRightAfterTheEraserPaints) {
    finger.tapImage("Earser_CPM.png");
    pick("Color_THumb_1_CPM.png");
    strokeThrough(Forehead);
    EXPECT_EQ(at(Forehead), Violet);
}

TEST_F(Painting, TheSoundRepeatsWhileTheFingerPaintsAndNextLeadsBack) {
    pick("Color_THumb_1_CPM.png");
    finger.down(Forehead);
    finger.rubAt(Forehead, 60);
    finger.up();
    // Sixty moves last long enough for the sound to start a second time, but not a third.
    EXPECT_EQ(timesHeard("SC_color_paint.mp3"), 2);
    EXPECT_TRUE(rig.audio().stopped("SC_color_paint.mp3"));

    const Seconds tapped = rig.now();
    finger.tapImage("QZC_Next.png");
    rig.waitForNextScene();
    EXPECT_THAT(rig.now() - tapped, about(2.5));
    EXPECT_EQ(rig.screenName(), "ColouringPages_Selection");
}

TEST_F(Painting, AStrokeEndsWhenTheExitPopUpOpensOverThePage) {
    pick("Color_THumb_1_CPM.png");
    finger.down({403, 400});
    finger.backKey();
    // The finger is still down from before the pop-up, and its moves must not go on painting.
    finger.slideTo(Forehead);
    finger.rubAt(Forehead, 60);
    finger.up();
    finger.tapImage("BEM_No.png");
    rig.wait(1);
    EXPECT_EQ(at(Forehead), White);
    EXPECT_FALSE(seen("QZC_Next.png"));
    EXPECT_EQ(timesHeard("SC_color_paint.mp3"), 0);

    strokeThrough(Forehead);  // The next stroke paints as ever.
    EXPECT_EQ(at(Forehead), Violet);
}

TEST_F(Painting, AnotherFingerLeavesAStrokeUnderWayPainting) {
    pick("Color_THumb_1_CPM.png");
    // Only the tap names finger 2. The first finger then goes from 373 to 433 and so passes the
    // forehead at 403.
    std::istringstream script(
        "down 373 710\n"
        "tap 100 650 2\n"
        "move 433 710\n"
        "up\n");
    playScript(rig, script, nullptr);
    EXPECT_EQ(at(Forehead), Violet);
}

class SqueezedPainting : public Painting {
protected:
    // The banner takes 128 of 1024, which leaves 0.875 of the height. The tests scale y by the
    // same factor to find the forehead.
    SqueezedPainting() : Painting(128) {}
};

TEST_F(SqueezedPainting, StrokesStayUnderTheFinger) {
    pick("B_1_CPM.png");
    pick("Color_THumb_1_CPM.png");
    const Vec2 forehead{Forehead.x, Forehead.y * 0.875F};
    strokeThrough(forehead);
    EXPECT_EQ(at(forehead), Violet);
    // The brush's radius is 10 at most, so 12 away must still be white if the stroke lies where
    // the finger went.
    EXPECT_EQ(at(forehead - Vec2{0, 12}), White);
}

TEST_F(SqueezedPainting, NothingIsPaintedUnderTheExitPopUpFromTheStripAboveThePage) {
    pick("Color_THumb_1_CPM.png");
    const Vec2 forehead{Forehead.x, Forehead.y * 0.875F};
    finger.backKey();
    // The squeezed page ends at 896, so this drag begins above it and then enters it under the
    // pop-up.
    finger.drag({384, 1000}, forehead);
    child.closeExitPopUp();
    rig.wait(1);
    EXPECT_EQ(at(forehead), White);
    EXPECT_EQ(timesHeard("SC_color_paint.mp3"), 0);
}

class PageSelection : public SceneTest {
protected:
    PageSelection() : SceneTest("ColouringPages_Selection") {}
};

TEST_F(PageSelection, ALockedPageOffersItsVideoAndOpensOnlyAfterTheReward) {
    // The host will show the video but grant nothing, so the page has to stay locked.
    rig.host().script.rewardsVideos = false;
    finger.tapImage("ColourPageThumb_5_CPM.png");
    rig.wait(0.5);
    finger.tapImage("BCS_CM_Popup_1.png");  // Too soon after the page.
    rig.wait(0.6);
    finger.tap({155, 795});  // The first page, under the dimmer.
    rig.wait(0.5);
    // Neither the early tap on the button nor the one through the dimmer may count, so page 5 is
    // still the chosen one.
    EXPECT_EQ(SubLevelScreen_No, 5);
    EXPECT_THAT(journal.times(Journal::Kind::Host, "RewardVideoAD"), IsEmpty());

    finger.tapImage("BCS_CM_Popup_1.png");
    rig.wait(1);
    EXPECT_THAT(journal.times(Journal::Kind::Host, "RewardVideoAD"), SizeIs(1));
    // All eight locks are still there, as the video brought no reward.
    EXPECT_THAT(spritesInSight("QZMUI_Lock_p.png"), SizeIs(8));
}

TEST_F(PageSelection, AWatchButtonHeldAsTheExitPopUpOpensAsksForNoVideo) {
    finger.tapImage("ColourPageThumb_5_CPM.png");
    rig.wait(1.2);
    finger.down(boxOf(*seen("BCS_CM_Popup_1.png")).centre());
    finger.backKey();
    // The release over the button must not count as a tap, since the pop-up opened in between.
    finger.up();
    child.closeExitPopUp();
    rig.wait(1.2);
    EXPECT_THAT(journal.times(Journal::Kind::Host, "RewardVideoAD"), IsEmpty());

    // The same button has to work again once the pop-up is closed.
    finger.tapImage("BCS_CM_Popup_1.png");
    EXPECT_THAT(journal.times(Journal::Kind::Host, "RewardVideoAD"), SizeIs(1));
}

TEST(UnlockedPage, IsStillOpenAfterARestart) {
    const ScratchFolder folder;
    platform::ConsoleLog log;
    // The number of videos also tells the rounds apart. The first finds 8 locks and needs one
    // video for page 7. The second has a new rig and a new store on the same folder, so its 7
    // locks can only come from what was saved.
    for (const std::size_t videos : {1, 0}) {
        Rig rig({.store = std::make_shared<platform::FileStore>(folder / "store", log)});
        openScreen(rig, "ColouringPages_Selection");
        EXPECT_THAT(spritesInSight("QZMUI_Lock_p.png"), SizeIs(7 + videos));
        Child(rig).unlockAndOpen("ColourPageThumb_7_CPM.png");
        EXPECT_TRUE(seen("Page_7_3_CPM.png"));
        EXPECT_THAT(rig.journal().times(Journal::Kind::Host, "RewardVideoAD"), SizeIs(videos));
    }
}

}  // namespace
}  // namespace autoplay
