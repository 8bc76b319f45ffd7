/*
 * Lays out ten page thumbnails and turns a tap on one into either the painting screen or the offer
 * of a rewarded video. The tap stores the page's number in SubLevelScreen_No before the lock is
 * looked at, because the reward callback has only that number to tell it which page to open.
 */
#include "colouring/colouring_pages_selection.h"

#include "colouring/colouring_pages.h"
#include "common/globals.h"

namespace game::colouring {
namespace {

// clang-format off
constexpr Vec2 ThumbHome[]{
    {155, 795}, {385, 795}, {616, 795},
          {275, 570}, {505, 570},
    {155, 340}, {385, 340}, {616, 340},
          {275, 115}, {505, 115},
};
// clang-format on
constexpr int FreePages = 2;

void arrangePanel(coin_panal& panel) {
    panel.IconAd_Frame->setPosition(Parking);
    panel.Enter_Next_Btn();
    Vandrel::hideIconAd();
}

// The pause is drawn once per thumbnail and then kept. The two jumps climb 5 each, and MoveTo
// takes back those 10.
Action hopLoop(Vec2 home) {
    return RepeatForever(Sequence(Delay(stage().random().whole(2, 3)), JumpBy(0.5, {0, 5}, 5, 1),
                                  JumpBy(0.5, {0, 5}, -5, 1), MoveTo(0.5, home)));
}

}  // namespace

ColouringPages_Selection::ColouringPages_Selection()
    : Screen({.background = "BG_CPM.png", .panelZ = 100, .arrangePanel = arrangePanel}) {}

void ColouringPages_Selection::init() {
    for (int number = 1; const Vec2 home : ThumbHome) addPage(number++, home);
    OpenBurst = PickBurst(*this, "okicon.plist", 1, 1);
    // The listener base is private, so the conversion has to happen here: inside emplace it would
    // not be accessible.
    VandrelRewardListener& listener = *this;
    VideoPopup.emplace(*this, VideoOffer::Style{"QZMUI_Item.png", {384, 325}, "tapbutton.mp3"}, *Background, listener);
    listenToTouches(onTouchDown(Claim::Share, [this](const Touch& touch) { onTouchesBegan(touch); }));
}

void ColouringPages_Selection::addPage(int number, Vec2 home) {
    Sprite* const thumb = addSprite(numbered("ColourPageThumb_%d_CPM.png", number), home);
    thumb->run(hopLoop(home));
    Sprite* const PageLock = thumb->addSprite("QZMUI_Lock_p.png", thumb->size().centre() + Vec2{0, -50});
    pages_.push_back(
        {number, thumb, {numbered("ColorSelection_LockOpen_%d", number), number <= FreePages, {PageLock}}});
}

void ColouringPages_Selection::onTouchesBegan(const Touch& touch) {
    for (const Page& page : pages_) {
        // The guard is the background because the thumbnails hop for ever and so are busy anyway.
        // Testing the hit first keeps a tap beside them from using up the second.
        if (page.PageThumb->isUnder(touch) && debounce(*Background, 1)) choose(page);
    }
}

void ColouringPages_Selection::choose(const Page& page) {
    SubLevelScreen_No = page.number;
    playSound(Pick_Sound);
    if (page.lock.locked()) return VideoPopup->open({});
    OpenBurst.playOver(*page.PageThumb);
    page.PageThumb->run(Sequence(pressFeedback(), openScreen<ColouringPages>));
}

void ColouringPages_Selection::onUserEarnedReward() {
    // Pages count from 1, so page 3 is at index 2.
    pages_.at(SubLevelScreen_No - 1).lock.takeReward();
}

}  // namespace game::colouring
