/*
 * Runs the game in fixed steps and journals what happens. Time passes in frame(), which the
 * waiting methods repeat, while open() swaps the scene without moving the clock. Both do their
 * work inside watch(), which calls the watchers before and after it and notes a new scene or step
 * in between.
 */
#include "autoplay/rig.h"

#include <cxxabi.h>

#include <cstdlib>
#include <utility>

#include "activities/toolkit/care_scene.h"
#include "autoplay/sight.h"
#include "bridges/vandrel.h"
#include "common/globals.h"

namespace autoplay {
namespace {

/// Even a run without pixels paints a frame now and then, so that the sanitizers see that code too.
constexpr long FramesBetweenBlindDraws = 20;

// These globals outlive a rig, so without the reset a second rig in the same process would begin
// with the level and character of the first.
void resetGlobals(int character) {
    Vandrel::deliverRewardNews();
    LEVEL_NO = SubLevelScreen_No = open_check = 0;
    CharacterSelection = character;
    LockManage = true;
    RateUsManage = false;
    StoreiconadX = StoreiconadY = 0;
}

ScriptedHost::Script scriptFor(const Rig::Options& options) {
    return {.answers = {{"bannerHeight", std::to_string(options.banner)},
                        {"isLoadinterstitialAd", options.interstitialLoaded ? "YES" : "NO"},
                        {"isIconLoaded", options.iconAdLoaded ? "YES" : "NO"}}};
}

}  // namespace

Rig::Rig(const Options& options)
    : journal_(options.echo),
      host_(scriptFor(options), journal_),
      store_(options.store ? options.store : std::make_shared<MemoryStore>()),
      blind_(options.window),
      assets_(assetFolder_, log_,
              options.pixels ? platform::FileAssets::Decoding::Ahead : platform::FileAssets::Decoding::OnDemand),
      application_(services(options), host_) {
    resetGlobals(options.character);
    application_.advance(0);
}

// Called while application_ is being initialised, and so relies on the order of the members in the
// class: the window, renderers, assets, audio and store are declared before it and already exist.
// The window is made first because the renderer takes its size.
Services Rig::services(const Options& options) {
    if (options.pixels) {
        window_.emplace(GameApplication::ViewName, platform::Window::Kind::Offscreen);
        gl_.emplace(window_->pixelSize());
    }
    return {gl_ ? static_cast<Renderer&>(*gl_) : blind_, assets_, audio_, *store_, log_, options.seed};
}

void Rig::frame() {
    // Journals the scene that the constructor brought up before the clock moves. The result is
    // dropped, so the watchers are not told of it as new.
    if (frames_ == 0) noteScene();
    watch([this] {
        // Multiplied out from the frame count, so that rounding errors do not add up, and set
        // before the game advances, so that entries made during the frame carry its time.
        journal_.setTime(static_cast<Seconds>(++frames_) * FrameInterval);
        application_.advance(FrameInterval);
        if (!gl_ && frames_ % FramesBetweenBlindDraws == 0) draw();
    });
}

void Rig::open(const std::function<std::unique_ptr<Scene>()>& factory) {
    watch([&] {
        stage().replaceScene(factory());
        application_.advance(0);
    });
}

void Rig::watch(const Closure& work) {
    for (Watcher* watcher : watchers_) watcher->beforeFrame();
    work();
    const bool newScene = noteScene();
    const bool newStep = noteStep();
    for (Watcher* watcher : watchers_) watcher->afterFrame(newScene, newStep);
}

// Storing the new count while comparing the old one makes each change count once. Forgetting the
// open step lets the next scene's step be recorded even if it has the same number.
bool Rig::noteScene() {
    if (std::exchange(sceneCount_, stage().sceneCount()) == stage().sceneCount()) return false;
    journal_.record(Journal::Kind::Scene, screenName());
    openStep_.reset();
    return true;
}

// A step is open while a care scene's touch lock is off. Step 3 held over many frames is recorded
// once, but if the lock closes and opens again on step 3, it is recorded again.
bool Rig::noteStep() {
    const auto* const scene = screen<CareScene>();
    const bool waiting = scene != nullptr && !scene->stepMachine().TouchLock();
    const auto step = waiting ? std::optional(scene->stepMachine().StepNo()) : std::nullopt;
    if (std::exchange(openStep_, step) == step || !step) return false;
    journal_.record(Journal::Kind::Step, std::to_string(*step));
    return true;
}

void Rig::wait(Seconds duration) {
    // Rounds to whole frames: at 60 Hz, 0.3 seconds are 18 frames, and less than half a frame
    // passes no time.
    for (long left = std::lround(duration / FrameInterval); left > 0; --left) frame();
}

bool Rig::waitFor(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before the limit, so one that holds already costs no frame, and one
    // that comes true in the last frame still counts.
    for (const Seconds end = now() + limit; !condition(); frame()) {
        if (now() >= end) return false;
    }
    return true;
}

void Rig::waitUntil(const std::function<bool()>& condition, const std::string& what, Seconds limit) {
    if (!waitFor(condition, limit)) throw Stuck(screenName() + ": waited in vain for " + what);
}

void Rig::waitForNextScene() {
    waitUntil(sceneChange(), "the next scene");
}

std::string Rig::screenName() const {
    const Node& running = layer();
    // The demangled name comes from malloc, hence std::free. Of a name ending in bath::BathView,
    // BathView is kept; with no colon, npos + 1 wraps to 0 and the whole name stays.
    const std::unique_ptr<char, decltype(&std::free)> qualified(
        abi::__cxa_demangle(typeid(running).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = qualified.get();
    return name.substr(name.rfind(':') + 1);
}

platform::Screenshot Rig::screenshot() {
    draw();
    return gl().screenshot();
}

}  // namespace autoplay
