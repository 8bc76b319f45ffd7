/*
 * Builds the dressing scene, decides which button a touch belongs to, and clears the scene at the
 * end. TouchLock_ starts closed and opens once the category thumbs are in. A button that accepts a
 * touch closes it again, and the action it starts has to reopen it through TouchManage.
 */
#include "activities/dressup/dressup_view.h"

#include "activities/toolkit/care_motions.h"

namespace game::dressup {
namespace {

constexpr Seconds CategoryStagger = 0.25;

Action spinning(const Action& move) {
    return Together(Play("woosh.mp3"), move, RotateTo(0.5, 720));
}

}  // namespace

void DressupView::init() {
    // Must come before addCategoryThumbs: it fills in the category numbers read there, and it
    // overwrites whole entries, which would wipe the Thumb pointers.
    addBaby();
    addCategoryThumbs();
    addPanel();
    DressBurst = addParticles("doneParticles.plist", Parking)->setDuration(0.5)->stop();
    FlyingItem = addSprite(cardImage(1, 1), Parking);
    Done_Btn = addSprite("QZMU_Done_Button.png", Parking);
    listenToTouches(onTouchDown(Claim::Swallow, [this](const Touch& touch) { onTouchBegan(touch); }));
    bringCategories();
}

void DressupView::bringCategories() {
    for (const Category& category : categories_) {
        category.Thumb->run(Sequence(Delay(CategoryStagger * category.number), spinning(MoveBy(0.25, FromJustBelow))));
    }
    // The fourth thumb starts at 1 second and spins for 0.5, so all have settled well before
    // touches are let in.
    after(3, *TimerNode, [this] { TouchManage(); });
}

void DressupView::onTouchBegan(const Touch& touch) {
    const auto takes = [&](const Node* button) {
        if (TouchLock_ || !button->visible() || !pressed(button, touch)) return false;
        TouchLock_ = true;
        // The lock is now closed, so the remaining tests of this touch fail and it works one
        // button at most.
        return true;
    };
    for (Category& category : categories_) {
        if (takes(category.Thumb)) choose(category);
    }
    if (takes(FirstPage.Turn_Btn)) turnPage(FirstPage, SecondPage);
    if (takes(SecondPage.Turn_Btn)) turnPage(SecondPage, FirstPage);
    for (int item = 1; const Sprite* card : ItemThumb) {
        if (takes(card)) putOn(item);
        ++item;
    }
    if (takes(Done_Btn)) pressDone();
}

void DressupView::DoneCheck_Method() {
    if (std::ranges::all_of(categories_, &Category::Dressed)) Done_Btn->setPosition({80, 145});
}

void DressupView::pressDone() {
    playSound(Tap_Sound);
    Done_Btn->setPosition(Parking);
    // The lock is left closed from here on, so nothing else can be pressed while the scene is
    // cleared.
    after(0.4, *TimerNode, [this] { ToolOut(); });
}

void DressupView::ToolOut() {
    hideAll({FirstPage.Turn_Btn, SecondPage.Turn_Btn});
    const Action leave = BackOut(MoveBy(0.5, -FromLeft));
    runOnAll(ItemThumb, leave);
    DressPanel->run(Sequence(Play(ToolCome_Sound), leave, Delay(1), [this] { ViewComplete(); }));
    for (const Category& category : categories_) {
        category.Thumb->run(
            Sequence(Delay(CategoryStagger * category.number), spinning(BackIn(MoveBy(0.5, -FromJustBelow)))));
    }
}

}  // namespace game::dressup
