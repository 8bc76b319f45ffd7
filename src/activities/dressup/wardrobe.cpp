/*
 * Carries out what a touch has chosen: a category, the other page or an item. Each action begins
 * with the touch lock closed and opens it when its motion is over. The first choice of a category
 * brings in the panel, and with it the cards, so chosen_ is set before a card can be pressed.
 */
#include <utility>

#include "activities/dressup/dressup_view.h"
#include "activities/toolkit/care_motions.h"

namespace game::dressup {
namespace {

constexpr Seconds Flight = 0.5;

}  // namespace

void DressupView::choose(Category& category) {
    playSound(Tap_Sound);
    category.Thumb->run(Together(YawTo(0.5, 720), Play("starTouch.mp3")));
    for (int item = 1; auto* card : ItemThumb) card->setImage(cardImage(category.number, item++));

    // The exchange returns the previous choice: null the first time, when the panel is still off
    // screen.
    if (std::exchange(chosen_, &category) == nullptr) {
        bringPanel();
    } else {
        backToFirstPage();
    }
}

void DressupView::bringPanel() {
    slideIn(both(ItemThumb, DressPanel), FromLeft, 0, [this] {
        FirstPage.Turn_Btn->show();
        TouchManage();
    });
}

void DressupView::backToFirstPage() {
    for (Sprite* card : SecondPage.ItemThumb) {
        card->stopActions();  // The end of a squash pulse would bring it back, over the first page.
        card->setScale(0);
    }
    for (Sprite* card : FirstPage.ItemThumb) card->setScale(1);
    SecondPage.Turn_Btn->hide();
    FirstPage.Turn_Btn->show();
    // Long enough for the thumb's half-second turn to finish.
    after(0.5, *TimerNode, [this] { TouchManage(); });
}

void DressupView::turnPage(const Page& from, const Page& to) {
    playSound("arrow_tap.mp3");
    // The pages are captured by reference and used after this method has returned, so callers must
    // pass the members, not temporaries.
    const auto swap = [this, &from, &to] {
        runOnAll(from.ItemThumb, ScaleTo(0.2, 0));
        runOnAll(to.ItemThumb, ScaleTo(0.3, 1));
        to.Turn_Btn->run(Sequence(Delay(0.5), Show(), [this] { TouchManage(); }));
    };
    from.Turn_Btn->run(Sequence(ScaleTo(0.2, 0.8), ScaleTo(0.2, 1), Hide(), swap));
}

void DressupView::putOn(int item) {
    Sprite* const card = ItemThumb[item - 1];
    playSound("starTouch.mp3");
    card->run(squashPulse());

    // Shared by the burst and the item, which keeps them together on the way.
    const Action flight = Sequence(Place(card->position()), Show(), MoveTo(Flight, chosen_->DressLayer->position()));
    DressBurst->run(Sequence(Together(flight, [this] { DressBurst->restart(); }), Hide()));
    FlyingItem->setImage(garmentImage(chosen_->number, item));
    FlyingItem->setScale(0.3);
    FlyingItem->run(Sequence(Together(flight, ScaleTo(Flight, 1)), Hide(), [this] { wearItem(); }));
}

void DressupView::wearItem() {
    chosen_->DressLayer->setImage(FlyingItem->image());
    chosen_->Dressed = true;
    burstAt(chosen_->DressLayer->position());
    // Dressed must be set first, or the last missing category would not count.
    DoneCheck_Method();
    TouchManage();
}

}  // namespace game::dressup
