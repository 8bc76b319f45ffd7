#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/painter.h"
#include "engine/random.h"
#include "engine/store.h"

namespace engine {

/// The world outside the game. All of it must outlive the stage.
struct Services {
    Renderer& renderer;
    Assets& assets;
    Audio& audio;
    Store& store;
    Log& log;
    std::uint32_t seed = 0;
};

inline constexpr Seconds FrameInterval = 1.0 / 60;

/// Runs one scene at a time. A host makes one stage, feeds its input, and calls advance and draw for every frame, all
/// on one thread.
class Stage {
public:
    explicit Stage(const Services& services);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// Delivers the input, then lets `time` pass unless paused.
    void advance(Seconds time);
    void draw();

    /// The running scene gets no more input and no more time; the new one takes over before anything is drawn.
    void replaceScene(std::unique_ptr<Scene> scene) { nextScene_ = std::move(scene); }
    [[nodiscard]] Scene* scene() const { return scene_.get(); }
    /// How many scenes have run so far.
    [[nodiscard]] int sceneCount() const { return sceneCount_; }

    /// While paused, time stands still; drawing and input go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    [[nodiscard]] bool paused() const { return paused_; }

    /// Asks the host to close the app.
    void quit() { quitting_ = true; }
    [[nodiscard]] bool quitting() const { return quitting_; }

    [[nodiscard]] Renderer& renderer() const { return services_.renderer; }
    [[nodiscard]] Assets& assets() const { return services_.assets; }
    [[nodiscard]] Audio& audio() const { return services_.audio; }
    [[nodiscard]] Store& store() const { return services_.store; }
    [[nodiscard]] Log& log() const { return services_.log; }
    [[nodiscard]] Random& random() { return random_; }
    [[nodiscard]] Input& input() { return input_; }
    [[nodiscard]] Scheduler& scheduler() { return scheduler_; }

    /// Keeps a removed node until no closure or handler can be running in it.
    void retire(std::unique_ptr<Node> node) { retired_.push_back(std::move(node)); }

private:
    void settle();

    Services services_;
    Random random_;
    Input input_;
    Scheduler scheduler_;
    Painter painter_;
    std::unique_ptr<Scene> scene_, nextScene_;
    std::vector<std::unique_ptr<Node>> retired_;
    int sceneCount_ = 0;
    bool paused_ = false;
    bool quitting_ = false;
};

/// The one stage that exists.
Stage& stage();

SoundId playSound(const std::string& file);
SoundId loopSound(const std::string& file);
void stopSound(SoundId id);

}  // namespace engine
