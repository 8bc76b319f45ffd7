#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/game_application.h"
#include "autoplay/stand_ins.h"
#include "common/prelude.h"
#include "platform/file_assets.h"
#include "platform/gl_renderer.h"
#include "platform/window.h"

namespace autoplay {

using namespace game;

/// The game did not do what a player was waiting for.
struct Stuck : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The real game with the real assets, on a virtual 60 Hz clock and with no display. It starts on the splash, as a
/// fresh process does. Time passes only in `frame`.
class Rig {
public:
    struct Options {
        int character = 1;
        std::uint32_t seed = 1;
        /// The top banner's height in pixels.
        int banner = 0;
        bool interstitialLoaded = true;
        bool iconAdLoaded = false;
        /// Draws with the real renderer when asked to.
        bool pixels = false;
        /// The window that a run without pixels pretends to have.
        Size window = DesignSize;
        /// To carry over a restart; else a new, empty one.
        std::shared_ptr<Store> store;
        std::ostream* echo = nullptr;
    };

    /// Sees every frame; may draw it.
    class Watcher {
    public:
        virtual ~Watcher() = default;
        virtual void beforeFrame() {}
        virtual void afterFrame(bool /*newScene*/, bool /*newStep*/) {}
    };

    explicit Rig(const Options& options);
    Rig() : Rig(Options{}) {}

    // Time.

    void frame();
    void wait(Seconds duration);
    /// Says whether the condition came true in time.
    bool waitFor(const std::function<bool()>& condition, Seconds limit);
    /// Throws Stuck if it does not.
    void waitUntil(const std::function<bool()>& condition, const std::string& what, Seconds limit = 70);
    void waitForNextScene();
    [[nodiscard]] Seconds now() const { return journal_.now(); }

    // The screen.

    /// Goes straight to a scene, past the menus that lead there. It takes no time.
    void open(const std::function<std::unique_ptr<Scene>()>& factory);
    [[nodiscard]] Node& layer() const { return *stage().scene()->children().front(); }
    /// The running screen, if it is a T.
    template <class T>
    [[nodiscard]] T* screen() const {
        return dynamic_cast<T*>(&layer());
    }
    /// The running screen's class.
    [[nodiscard]] std::string screenName() const;

    void draw() { application_.draw(); }
    /// These two need the option `pixels`.
    [[nodiscard]] platform::GlRenderer& gl() { return gl_.value(); }
    [[nodiscard]] platform::Screenshot screenshot();

    [[nodiscard]] GameApplication& application() { return application_; }
    void watchWith(Watcher& watcher) { watchers_.push_back(&watcher); }

    [[nodiscard]] Journal& journal() { return journal_; }
    [[nodiscard]] ScriptedHost& host() { return host_; }
    [[nodiscard]] const JournalAudio& audio() const { return audio_; }

private:
    [[nodiscard]] Services services(const Options& options);
    void watch(const Closure& work);
    bool noteScene();
    bool noteStep();

    Journal journal_;
    ScriptedHost host_;
    JournalLog log_{journal_};
    std::filesystem::path assetFolder_ = platform::findAssetFolder();
    JournalAudio audio_{assetFolder_, journal_, log_};
    std::shared_ptr<Store> store_;
    std::optional<platform::Window> window_;
    std::optional<platform::GlRenderer> gl_;
    BlindRenderer blind_;
    platform::FileAssets assets_;
    GameApplication application_;

    std::vector<Watcher*> watchers_;
    long frames_ = 0;
    int sceneCount_ = 0;
    std::optional<int> openStep_;
};

}  // namespace autoplay
