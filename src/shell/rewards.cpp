/*
 * Keeps a thing locked until a video has been watched for it, and runs the pop-up that offers the
 * video. A lock has no flag of its own: it counts as locked while its marks are visible, and the
 * stored count decides that at construction. The pop-up waits at Parking until open() brings it
 * in, and close() sends it back.
 */
#include "shell/rewards.h"

#include "common/globals.h"
#include "common/motions.h"

namespace game {

RewardLock::RewardLock(std::string key, bool openFromTheStart, std::vector<Node*> marks)
    : key_(std::move(key)), marks_(std::move(marks)) {
    if (openFromTheStart || !LockManage || stage().store().integer(key_) > 0) hideMarks();
}

bool RewardLock::locked() const {
    // The first mark speaks for them all, since they are hidden together. The list must not be
    // empty, as front() would then be undefined.
    return marks_.front()->visible();
}

void RewardLock::takeReward() {
    stage().store().setInteger(key_, stage().store().integer(key_) + 1);
    hideMarks();
    Vandrel::removeVandrelRewardListener();
}

void RewardLock::hideMarks() {
    for (Node* mark : marks_) mark->hide();
}

VideoOffer::VideoOffer(Node& screen, const Style& style, Node& guard, VandrelRewardListener& listener)
    : guard_(guard),
      tapSound_(style.tapSound),
      Dimmer_Btn(screen.add(std::make_unique<Button>("Transparent_Bg.png", Button::WhenPressed::StaysTheSame), Parking,
                            {.opacity = 0})),
      Popup_Layer(screen.addLayer(Parking, {.z = 1000})) {
    Popup_Layer->addSprite(style.picture, ScreenCentre);

    Button* const Watch_Btn = Popup_Layer->add(std::make_unique<Button>("BCS_CM_Popup_1.png"), style.watchPosition);
    Watch_Btn->run(pulseLoop(0.9));
    Watch_Btn->on(Button::Event::Ended, [this, &listener] {
        // A press that close() refuses must not ask for a video. The listener is set before the
        // video is requested, so that a reward finds it waiting.
        if (!close()) return;
        Vandrel::setVandrelRewardListener(&listener);
        Vandrel::showRewardAds();
    });

    Button* const Cancel_Btn = Popup_Layer->add(std::make_unique<Button>("BCS_Can_Button.png"), {595, 670});
    Cancel_Btn->on(Button::Event::Ended, [this] { close(); });
}

void VideoOffer::open(const Closure& whenShown) {
    Dimmer_Btn->setPosition(ScreenCentre);
    Dimmer_Btn->run(FadeIn(0.3));
    Popup_Layer->setPosition({});
    Popup_Layer->run(Sequence(Together(BackOut(ScaleTo(0.3, 1)), JumpBy(0.3, {}, 100, 1)), whenShown));
}

bool VideoOffer::close() {
    if (!debounce(guard_, 1)) return false;
    playSound(tapSound_);
    // Parking comes after the fade; the other way round the dimmer would vanish at once.
    Dimmer_Btn->run(Sequence(FadeOut(0.3), Park()));
    Popup_Layer->run(Sequence(BackIn(ScaleTo(0.3, 0)), Park()));
    return true;
}

}  // namespace game
