/*
 * Drives the running scene: input first, then actions, then the node tree. Scene changes and the
 * deletion of removed nodes wait for `settle`, which runs between these steps and never inside a
 * node's own code.
 */
#include "engine/stage.h"

#include <cassert>
#include <utility>

namespace engine {
namespace {

Stage* current = nullptr;

}  // namespace

Stage::Stage(const Services& services) : services_(services), random_(services.seed) {
    assert(current == nullptr);
    current = this;
}

Stage::~Stage() {
    // Nodes may still use the stage as they go.
    retired_.clear();
    nextScene_.reset();
    scene_.reset();
    current = nullptr;
}

void Stage::advance(Seconds time) {
    settle();
    if (!scene_) return;
    const int sceneAtStart = sceneCount_;
    while (input_.pending()) {
        input_.deliverNext(*scene_);
        // After each event, so that the next one already reaches a scene that this one brought in.
        settle();
    }
    // A scene that input has just started gets none of this frame's time.
    if (paused_ || sceneCount_ != sceneAtStart) return;
    // Asked again before each action, since a closure may pause the stage or replace the scene.
    scheduler_.advance(*scene_, time, [this] { return paused_ || nextScene_; });
    scene_->updateTree(time);
    settle();
}

void Stage::draw() {
    settle();
    if (scene_) renderer().render(painter_.paintScene(*scene_));
}

void Stage::settle() {
    retired_.clear();
    if (!nextScene_) return;
    scene_ = std::move(nextScene_);
    ++sceneCount_;
}

Stage& stage() {
    assert(current != nullptr);
    return *current;
}

SoundId playSound(const std::string& file) {
    return stage().audio().playEffect(file, Audio::Playback::Once);
}

SoundId loopSound(const std::string& file) {
    return stage().audio().playEffect(file, Audio::Playback::Looped);
}

void stopSound(SoundId id) {
    stage().audio().stopEffect(id);
}

}  // namespace engine
