/*
 * Plays the dress-up scene by tapping fixed points: category buttons, cards, the paging arrow and
 * Done. The scene locks touch while it answers a tap, so tapInTurn waits for the lock to open
 * before each tap and again after the last one. The length of that lock, the sounds in the journal
 * and the sprites in sight are what the tests compare. Taps build on each other, since a card
 * belongs to whichever category and page is open.
 */
#include "activities/dressup/dressup_view.h"
#include "support/scene_test.h"

namespace autoplay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 Outfits{195, 65}, Shoes{320, 65}, Neckwear{445, 65}, Pacifiers{570, 65};
// Cards lie 100 apart and five make a page, so the third card is item 3 on the first page and item
// 8 on the second.
constexpr Vec2 TopCard{83, 708}, ThirdCard{83, 508};
constexpr Vec2 DownArrow{80, 225}, UpArrow{80, 800}, Done{80, 145};

class Dressup : public SceneTest {
protected:
    Dressup() : SceneTest("DressupView", {.character = 2}) {}

    [[nodiscard]] const dressup::DressupView& scene() const { return *rig.screen<dressup::DressupView>(); }
    void waitForTurn() {
        rig.waitUntil([this] { return !scene().TouchLock(); }, "the child's turn");
    }

    /// Returns how long the last of the taps keeps the scene locked.
    Seconds tapInTurn(std::initializer_list<Vec2> points) {
        Seconds tapped = 0;
        for (const Vec2 point : points) {
            waitForTurn();
            // Emptied before each tap, so that afterwards the journal holds only what followed the
            // last one.
            journal.clear();
            tapped = rig.now();
            finger.tap(point);
        }
        waitForTurn();
        return rig.now() - tapped;
    }

    /// The items of a category whose cards can be seen.
    static std::vector<int> cardsOf(int category) {
        std::vector<int> items;
        for (int item = 1; item <= 10; ++item) {
            if (seen(dressup::cardImage(category, item)) != nullptr) items.push_back(item);
        }
        return items;
    }
};

TEST_F(Dressup, AtFirstOnlyTheCategoriesRespondAndOnlyAfterThreeSeconds) {
    rig.wait(2.5);
    EXPECT_THAT(heardAt("woosh.mp3"), ElementsAre(about(0.25), about(0.5), about(0.75), about(1)));
    journal.clear();
    // This tap comes while the scene is still locked. The journal is not emptied again, so the
    // silence checked at the end covers it as well.
    finger.tap(Outfits);
    waitForTurn();
    EXPECT_THAT(rig.now(), about(3));
    for (const Vec2 point : {TopCard, DownArrow, UpArrow, Done}) finger.tap(point);
    EXPECT_THAT(journal.sounds(), IsEmpty());
}

TEST_F(Dressup, EachTapHasItsSoundsAndItsPause) {
    const struct {
        Vec2 point;
        Seconds pause;
        std::vector<std::string> sounds;
    } script[]{
        {Shoes, 1, {"button_touch.mp3", "starTouch.mp3", "ToolCome.mp3"}},
        {DownArrow, 0.9, {"arrow_tap.mp3"}},
        {UpArrow, 0.9, {"arrow_tap.mp3"}},
        {Outfits, 0.5, {"button_touch.mp3", "starTouch.mp3"}},
        {TopCard, 0.5, {"starTouch.mp3", "HO_Tool_Complete.mp3", "vac_snd_1.mp3"}},
    };
    // The rows depend on their order: the arrows need the category opened by the first row, and
    // the card needs the one opened by Outfits.
    for (const auto& [point, pause, sounds] : script) {
        EXPECT_THAT(tapInTurn({point}), about(pause));
        rig.wait(0.05);
        EXPECT_EQ(journal.sounds(), sounds);
    }
}

TEST_F(Dressup, AGarmentFromTheSecondPageFliesOntoItsLayer) {
    tapInTurn({Shoes, DownArrow});
    EXPECT_THAT(cardsOf(2), ElementsAre(6, 7, 8, 9, 10));
    EXPECT_THAT(positionOf(*seen("DM_Up.png")), IsAt(80, 800));

    finger.tap(ThirdCard);
    rig.wait(0.25);
    // A quarter of a second into the flight the old pair is still worn; it must be gone only when
    // the next turn begins.
    EXPECT_TRUE(flying("doneParticles.plist"));
    EXPECT_TRUE(seen("DM_DressUse_2_1.png"));
    waitForTurn();
    EXPECT_FALSE(seen("DM_DressUse_2_1.png"));
    EXPECT_THAT(positionOf(*seen("DM_DressUse_2_8.png")), IsAt(384, 162));
}

TEST_F(Dressup, ACategoryOpensAtItsFirstPageEvenWhileACardOfTheSecondStillWobbles) {
    tapInTurn({Shoes, DownArrow, ThirdCard, Neckwear});
    EXPECT_THAT(cardsOf(3), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(positionOf(*seen("DM_Up.png")), IsAt(80, 225));
}

TEST_F(Dressup, DoneComesOnceEveryCategoryWasPickedAndEndsTheScene) {
    // Two picks in Outfits count for one category, and opening Pacifiers is not yet a pick, so
    // Done must still be missing.
    tapInTurn({Outfits, TopCard, ThirdCard, Shoes, TopCard, Neckwear, TopCard, Pacifiers});
    EXPECT_FALSE(seen("QZMU_Done_Button.png"));
    tapInTurn({TopCard});  // What the baby wears already counts too.
    ASSERT_TRUE(seen("QZMU_Done_Button.png"));

    const Seconds tapped = rig.now();
    finger.tap(Done);
    rig.wait(3);
    EXPECT_THAT(heardAt("cheer.mp3"), ElementsAre(about(tapped + 1.9)));
    EXPECT_TRUE(inSight(scene().panel().nextButton()));
    EXPECT_TRUE(scene().TouchLock());
    for (const auto* gone : {"DM_Panal.png", "DM_Up.png", "DM_DressThumb_4.png", "DM_DressThumb_4_1.png"})
        EXPECT_FALSE(seen(gone)) << gone;
}

TEST_F(Dressup, NoTwoButtonsOverlap) {
    tapInTurn({Outfits, TopCard, Shoes, TopCard, Neckwear, TopCard, Pacifiers, TopCard});
    // Each round checks the page before tapping: the first sees page one and turns to page two,
    // the second sees page two and turns back. All four categories were picked beforehand so that
    // Done is among the buttons compared.
    for (const Vec2 arrow : {DownArrow, UpArrow}) {
        rig.wait(0.2);
        auto buttons = all<Sprite>();
        std::erase_if(buttons, [](const Sprite* sprite) {
            const std::string& image = sprite->image();
            return !image.starts_with("DM_DressThumb") && image != "DM_Up.png" && image != "QZMU_Done_Button.png";
        });
        for (const Sprite* a : buttons) {
            for (const Sprite* b : buttons)
                EXPECT_TRUE(a == b || !boxOf(*a).overlaps(boxOf(*b))) << a->image() << " and " << b->image();
        }
        tapInTurn({arrow});
    }
}

}  // namespace
}  // namespace autoplay
