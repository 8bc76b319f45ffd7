/*
 * Turns touches on a scene into the gesture that a script awaits, and calls the gesture's closures
 * on the way. `await` opens the wait, and a touch on a handle begins that gesture and shuts out
 * the rest. A tap is then over, while a drag or a rub holds the tool until its goal is met or the
 * finger is lifted. An early release sends the tool home and opens the same wait again. The phase
 * decides which touches count; the tool, its home and the gesture begun are kept between touches.
 */
#include "activities/toolkit/step_machine.h"

#include "activities/toolkit/care_motions.h"
#include "common/screen.h"

namespace game {
namespace {

void call(const Closure& closure) {
    if (closure) closure();
}

}  // namespace

StepMachine::StepMachine(Node& scene, const Equipment& equipment)
    : scene_(scene), equipment_(equipment), rubSound_(equipment.timer) {
    TouchListener listener = onTouchDown(Claim::Swallow, [this](const Touch& touch) { onTouchBegan(touch); });
    listener.moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener.ended = [this](const Touch&) { onTouchEnded(); };
    listener.cancelled = listener.ended;
    scene.listenToTouches(listener);
}

void StepMachine::await(std::vector<Gesture> choices) {
    for (Gesture& choice : choices) {
        auto* const drag = std::get_if<Drag>(&choice);
        if (drag != nullptr && drag->targets.empty()) drag->targets = &equipment_.dropMarker;
    }
    choices_ = std::make_shared<const std::vector<Gesture>>(std::move(choices));
    movesOnSpots_ = 0;
    const auto openFor = [this](const auto& gesture) {
        // The number goes up when a gesture is accepted, and again when a held one is finished: a
        // drag of step 4 is 5 in the hand and 6 once dropped, while letting go takes it back to 4.
        StepNo_ = gesture.step.value;
        open(gesture.hint.first);
    };
    std::visit(openFor, choices_->front());
}

void StepMachine::lock() {
    // This counts as an accepted gesture: the step number goes up by one and the hand is hidden.
    accept({}, Phase::Locked);
}

std::span<const Gesture> StepMachine::awaited() const {
    return TouchLock() ? std::span<const Gesture>() : *choices_;
}

bool StepMachine::overlap(const Node& a, const Node& b) const {
    return a.boundingBoxIn(scene_).overlaps(b.boundingBoxIn(scene_));
}

void StepMachine::onTouchBegan(const Touch& touch) {
    TouchPos_ = scene_.fromWorld(touch.point);
    for (const Gesture& choice : awaited()) {
        if (!handleOf(choice).isUnder(touch)) continue;
        // Shares ownership of the whole list, because a closure of this gesture may await the next
        // step and so replace choices_ while the gesture is still in use.
        begun_ = {choices_, &choice};
        std::visit([this](const auto& gesture) { begin(gesture); }, choice);
        return;
    }
}

void StepMachine::onTouchMoved(const Touch& touch) {
    TouchPos_ = scene_.fromWorld(touch.point);
    if (phase_ != Phase::Holding) return;
    carryTool();
    if (const auto* drag = std::get_if<Drag>(begun_.get())) {
        move(*drag);
    } else {
        move(std::get<Rub>(*begun_));
    }
}

void StepMachine::onTouchEnded() {
    if (phase_ != Phase::Holding) return;
    // Stays locked until the tool is home, so that it can't be caught in flight.
    phase_ = Phase::Locked;
    --StepNo_;
    equipment_.hints.HideAllArrow();
    if (const auto* drag = std::get_if<Drag>(begun_.get())) {
        call(drag->onRelease);
        letGo(drag->hint);
    } else {
        const Rub& rub = std::get<Rub>(*begun_);
        rest(rub);
        letGo(rub.hint);
    }
}

void StepMachine::open(const Closure& hint) {
    phase_ = Phase::Waiting;
    call(hint);
}

void StepMachine::accept(const std::string& sound, Phase next) {
    phase_ = next;
    ++StepNo_;
    if (!sound.empty()) playSound(sound);
    equipment_.hints.HideOneWayHand();
}

void StepMachine::finish() {
    phase_ = Phase::Locked;
    ++StepNo_;
    equipment_.hints.HideAllArrow();
}

void StepMachine::begin(const Tap& tap) {
    accept(tap.sound, Phase::Locked);
    call(tap.onTap);
}

void StepMachine::begin(const Drag& drag) {
    accept(drag.pickSound, Phase::Holding);
    takeUp(drag.tool);
    call(drag.onPick);
}

void StepMachine::begin(const Rub& rub) {
    accept(rub.pickSound, Phase::Holding);
    takeUp(rub.tool);
    if (rub.bar == nullptr) equipment_.progress.ProgressPanel_Come(0);
    call(rub.onPick);
}

void StepMachine::takeUp(const Tool& tool) {
    tool_ = tool;
    call(tool.take);
    // Read after `take`, so that a place which `take` gives the held node counts as its home.
    HomePos_ = tool.home.value_or(tool.held->position());
}

void StepMachine::carryTool() {
    const auto inSpaceOf = [this](const Node& node, Vec2 offset) {
        return node.parent()->from(scene_, TouchPos_ + offset);
    };
    const Vec2 point = inSpaceOf(*tool_.held, tool_.offset);
    tool_.held->setPosition(tool_.confine ? tool_.confine(point) : point);
    if (tool_.probe != nullptr) tool_.probe->setPosition(inSpaceOf(*tool_.probe, tool_.probeOffset));
}

void StepMachine::letGo(const Hint& hint) {
    const Closure waitAgain = [this, again = hint.again] {
        call(tool_.putBack);
        open(again);
    };
    if (tool_.staysPut) {
        waitAgain();
    } else {
        tool_.held->run(Sequence(tool_.wayHome.value_or(flyTo(HomePos_)), waitAgain));
    }
}

void StepMachine::move(const Drag& drag) {
    call(drag.onMove);
    const auto hit =
        std::ranges::find_if(drag.targets, [this](const Node* target) { return overlap(tool_.tip(), *target); });
    if (hit == drag.targets.end()) return;
    target_ = *hit;
    // Must come before onDrop, which may await the next step; done afterwards, it would lock that
    // step and raise its number.
    finish();
    for (const auto& sound : drag.dropSounds) playSound(sound);
    call(drag.onDrop);
}

void StepMachine::move(const Rub& rub) {
    bool touching = false;
    // This loops over a copy, which is not disturbed when a spot gets done. One move can work
    // several spots.
    for (Node* spot : unfinished(rub.spots, rub.kind)) {
        if (!overlap(tool_.tip(), *spot)) continue;
        touching = true;
        work(rub, *spot);
    }
    if (!touching && rub.restsOffTarget) rest(rub);
    call(rub.onMove);
    if (!unfinished(rub.spots, rub.kind).empty()) return;

    finish();
    rest(rub);
    // The units need not add up to 100: a dirt spot takes 240 of them from 255 to 15, which at 0.4
    // percent each make only 96.
    barOf(rub).setPercent(100);
    equipment_.progress.ProgressPanel_Go(0.5);
    call(rub.onDone);
}

void StepMachine::work(const Rub& rub, Node& spot) {
    if (rub.particles != nullptr) rub.particles->show();
    rubSound_.keepPlaying(rub.sound);
    // One count serves all the spots, and `await` resets it but letting go does not. With
    // movesPerUnit at 3, touches 3, 6 and 9 do work. It must not be 0, which would divide by zero.
    if (++movesOnSpots_ % rub.movesPerUnit != 0) return;

    workOn(spot, rub.kind);
    barOf(rub).addPercent(rub.percentPerUnit);
    call(rub.onUnit);
    if (!isDone(spot, rub.kind)) return;
    equipment_.hints.HideArrow(spot);
    if (rub.onSpotDone) rub.onSpotDone(spot);
}

void StepMachine::rest(const Rub& rub) {
    if (rub.particles != nullptr) rub.particles->hide();
    rubSound_.stop();
    call(rub.onRest);
}

ProgressBar& StepMachine::barOf(const Rub& rub) const {
    return rub.bar != nullptr ? *rub.bar : equipment_.progress.bar();
}

}  // namespace game
