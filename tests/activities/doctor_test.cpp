/*
 * Plays the doctor scene with a simulated finger and checks the order of its steps, their timing,
 * the sounds and the sprites. Apart from the full run, a test first skips to the step it is about,
 * which also empties the journal, so sounds are counted from there on. It then makes its gestures
 * through `finger` or `child`, usually lets waitForStep play out the scene's answer, and reads the
 * journal and the sprites in sight.
 */
#include "autoplay/players/doctor.h"

#include "activities/doctor/doctor_view.h"
#include "common/globals.h"
#include "support/scene_test.h"

namespace autoplay {
namespace {

using doctor::Step;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Doctor : public SceneTest {
protected:
    // The banner is a constructor argument because SceneTest opens the screen while it is being
    // constructed, so a test body would set it too late.
    explicit Doctor(int banner = 0) : SceneTest("DoctorView", {.character = 2, .banner = banner}) {}

    static std::vector<Sprite*> hands() { return spritesInSight("Hand_Indication.png"); }
};

class DoctorUnderABanner : public Doctor {
protected:
    DoctorUnderABanner() : Doctor(100) {}
};

TEST_F(Doctor, RunsItsStepsInOrderAndOnTime) {
    expectScript({
        {1, 1.2},
        {4, 1.5, 5},
        {4, 4.9},
        {6, 2.4},
        {9, 2.1, 3},
        {9, 6.7},
        {12, 1.2},
        {15, 0, 5},
        {15, 4.0},
        {17, 0.5},
        {19, 2.5, 2},
        {19, 3.8},
        {22, 7.3},
        {25, 6.7},
        {28, 2.0},
        {31, 1.5},
        {34, 5.6},
    });
    ASSERT_EQ(steps().StepNo(), 37);
    chooseSticker(child, 1);
    waitForStep(rig);
    EXPECT_THAT(playAndWait(), about(1.4));
    EXPECT_EQ(timesHeard("cheer.mp3"), 1);
    EXPECT_TRUE(seen("DM_Happy_2.png"));

    finger.tapImage("QZC_Next.png");
    rig.waitForNextScene();
    EXPECT_EQ(LEVEL_NO, 1);
}

TEST_F(Doctor, GermsGoInAnyOrderAndTheirVoicesInTheOrderOfTheTaps) {
    skipTo(Step::Germs);
    const Vec2 fifth = positionOf(*seen("germs_5_TCM.png"));
    finger.tap(fifth);
    waitForStep(rig);
    finger.tap(fifth);
    EXPECT_FALSE(steps().TouchLock());
    finger.tapImage("germs_3_TCM.png");
    // Germ 5 is tapped first and gets voice 1, germ 3 is tapped second and gets voice 2. The list
    // is exact, so the tap on the place that germ 5 had left must add nothing.
    EXPECT_THAT(journal.sounds(),
                ElementsAre("germs_out_1.mp3", "tool_complete.mp3", "vac_snd_1.mp3", "germs_out_2.mp3"));
}

TEST_F(Doctor, AGermRepeatsOneSmallLap) {
    skipTo(Step::Germs);
    const Sprite& germ = *seen("germs_1_TCM.png");
    const Vec2 home{157, 488};
    float furthest = 0;
    int framesAtHome = 0;
    // The two measures need each other. A germ that stood still would be at home in all 3600
    // frames, but its furthest distance of 0 would miss the lower bound of 14. One that wandered
    // off would break the upper bound or come home too seldom.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        rig.frame();
        const float distance = (germ.position() - home).length();
        furthest = std::max(furthest, distance);
        framesAtHome += distance < 0.01 ? 1 : 0;
    }
    EXPECT_THAT(furthest, testing::AllOf(testing::Gt(14), testing::Lt(28.3)));
    EXPECT_GE(framesAtHome, 6);  // A lap takes ten seconds at most.
}

TEST_F(Doctor, AnEarPartFitsOnlyItsOwnSilhouetteAndTheHandShowsTheFirstFreeOne) {
    skipTo(Step::EarParts);
    finger.drag({590, 105}, {255, 390});
    waitForStep(rig);
    EXPECT_EQ(timesHeard("bubble_pop.mp3"), 0);
    EXPECT_TRUE(seen("DCM_Thumb_04.png"));
    EXPECT_THAT(hand().position(), IsAt(205, 85));

    finger.drag({185, 105}, {390, 416});
    waitForStep(rig);
    // The finger stops at y 416 and the part must rest at y 516. The hand goes on from x 205 to
    // 340: with that spacing of 135, thumbnails that start at 185 reach the fourth at 590, where
    // the refused drag began.
    EXPECT_THAT(positionOf(*seen("DCM_Use_Parts_01.png")), IsAt(390, 516));
    EXPECT_FALSE(seen("DCM_Shadow_01.png"));
    EXPECT_THAT(hand().position(), IsAt(340, 85));
}

TEST_F(Doctor, AVeinHealsInThreeTapsAndAFourthOnlyClearsTheArrows) {
    skipTo(Step::Veins);
    EXPECT_THAT(hands(), SizeIs(2));
    for (const char* image : {"DCM_Vein_2_2.png", "DCM_Vein_2_3.png", "DCM_Vein_2_4.png"}) {
        finger.tap({378, 394});
        EXPECT_TRUE(seen(image));
    }
    EXPECT_THAT(hands(), SizeIs(1));

    finger.tap({378, 394});
    EXPECT_TRUE(seen("DCM_Vein_2_4.png"));
    EXPECT_THAT(hands(), IsEmpty());
    finger.tap({378, 643});
    EXPECT_THAT(hands(), SizeIs(1));
    // Five taps make four sounds: three for the first vein, none for the extra tap on it, and one
    // for the other vein.
    EXPECT_EQ(timesHeard("tool_complete.mp3"), 4);
}

TEST_F(Doctor, OnlyTheRecipesIngredientsCanBePickedAndEachOnce) {
    skipTo(Step::Ingredients);
    finger.drag({121, 624}, {384, 240});
    waitForStep(rig);
    EXPECT_EQ(timesHeard("drop.mp3"), 3);
    EXPECT_TRUE(seen("DCM_Ing_01.png"));

    journal.clear();
    for (const char* image : {"DCM_Ing_01.png", "DCM_Ing_02.png", "DCM_Ing_04.png"}) finger.tapImage(image);
    EXPECT_THAT(journal.sounds(), IsEmpty());
}

TEST_F(Doctor, TheFirstSpoonIsRefusedAndTheSecondDrunk) {
    skipTo(Step::FirstSpoon);
    const Sprite& syrup = *seen("FM_Liqwid_Spoon_3.png");
    playAndWait();
    EXPECT_THAT(journal.sounds(), testing::Contains(aRefusal()));
    EXPECT_TRUE(inSight(syrup));

    skipTo(Step::SecondSpoon);
    playStep(child);
    rig.wait(1);
    EXPECT_EQ(timesHeard("RQJ-drinking.mp3"), 1);
    EXPECT_TRUE(seen("DM_Happy_2.png"));
    rig.wait(1.1);
    EXPECT_TRUE(seen("DM_Normal_2.png"));
    EXPECT_FALSE(inSight(syrup));
}

TEST_F(Doctor, TheMassageCountsEverySecondMoveSilentlyAndKeepsItsWorkWhenLetGo) {
    // The moves at which the number of dabs changes.
    constexpr std::pair<int, std::size_t> Dabs[]{{30, 1}, {86, 2}, {170, 3}, {254, 2}, {338, 1}, {422, 0}};
    skipTo(Step::Massage);
    // Runs on across the lifts of the finger, so the table's totals are met only if the scene
    // keeps its count too. For each row the number of dabs must still differ one move early: at 85
    // moves there are not yet two, at 86 there are.
    int moves = 0;
    const auto rubUpTo = [&](int total) {
        for (; moves < total; ++moves) finger.rubAt({378, 633});
        return spritesInSight("FM_Massage_Dat.png").size();
    };
    for (const auto& [move, dabs] : Dabs) {
        finger.down({378, 633});
        EXPECT_NE(rubUpTo(move - 1), dabs) << "before move " << move;
        EXPECT_EQ(rubUpTo(move), dabs) << "at move " << move;
        finger.up();
        waitForStep(rig);
    }
    finger.down({378, 633});
    rubUpTo(489);
    EXPECT_THAT(journal.sounds(), IsEmpty());
    rubUpTo(490);
    EXPECT_EQ(steps().StepNo(), 33);
}

TEST_F(Doctor, DraggingTheListChoosesNothingAndDoneComesWithTheFirstSticker) {
    skipTo(Step::Stickers);
    EXPECT_THAT(positionOf(*seen("DCM_Thumb_1.png")), IsAt(159.5, 106.5));
    finger.drag({570, 105}, {300, 105});
    rig.wait(2);
    EXPECT_THAT(journal.sounds(), IsEmpty());
    EXPECT_FALSE(seen("QZMU_Done_Button.png"));

    chooseSticker(child, 10);
    waitForStep(rig);
    EXPECT_THAT(positionOf(*seen("DCM_Sticker_Use_10.png")), IsAt(340, 370));
    EXPECT_THAT(positionOf(*seen("QZMU_Done_Button.png")), IsAt(715, 105));
}

TEST_F(Doctor, AStickerHeldAsTheExitPopUpOpensIsNeitherChosenNorScrolled) {
    skipTo(Step::Stickers);
    const Vec2 thumb = positionOf(*seen("DCM_Thumb_1.png"));
    // Zero lifts the finger where it went down, which would otherwise choose the sticker; 200
    // slides it along the list, which would otherwise scroll. Both times the pop-up opens between
    // press and release.
    for (const float slide : {0.0F, 200.0F}) {
        finger.down(thumb);
        finger.backKey();
        finger.slideTo(thumb + Vec2{slide, 0});
        finger.up();
        child.closeExitPopUp();
        rig.wait(2.5);
        EXPECT_EQ(timesHeard("starTouch.mp3"), 0) << slide;
        EXPECT_FALSE(seen("DCM_Sticker_Use_1.png")) << slide;
        EXPECT_THAT(positionOf(*seen("DCM_Thumb_1.png")), IsAt(thumb.x, thumb.y)) << slide;
    }
    chooseSticker(child, 1);
    EXPECT_EQ(timesHeard("starTouch.mp3"), 1);
}

TEST_F(Doctor, AFlyingStickerIgnoresOtherButtonsAndDoneAndReplacesTheLastOne) {
    skipTo(Step::Stickers);
    chooseSticker(child, 1);
    waitForStep(rig);
    // Nothing waits between these calls, so sticker 2 is still flying when sticker 3 and the place
    // of Done are tapped. Three choices therefore make two sounds, and a Done that worked would
    // end the scene and fail the assertion below.
    chooseSticker(child, 2);
    chooseSticker(child, 3);
    finger.tap({715, 105});
    ASSERT_TRUE(waitForStep(rig));
    EXPECT_EQ(timesHeard("starTouch.mp3"), 2);
    EXPECT_TRUE(seen("DCM_Sticker_Use_2.png"));
    EXPECT_FALSE(seen("DCM_Sticker_Use_1.png"));
}

TEST_F(DoctorUnderABanner, AStickerSetsOutFromUnderTheFinger) {
    skipTo(Step::Stickers);
    finger.down({300, 140});
    finger.lift();
    stage().advance(0);
    EXPECT_THAT(positionOf(*seen("DCM_Sticker_Use_2.png")), IsAt(300, 140));
}

}  // namespace
}  // namespace autoplay
