#pragma once

#include <string>

#include "activities/toolkit/nodes.h"
#include "common/motions.h"
#include "common/names.h"
#include "common/screen.h"
#include "shell/coin_panal.h"
#include "shell/scene_table.h"

namespace game {

/// What every activity and game has: the navigation panel, the banner squeeze, a background, praise and a celebration.
class ActivityScene : public Layer {
public:
    struct Setting {
        std::string background;
        int panelZ = 200;
        bool keepsTextures = false;
        /// Runs as soon as the panel exists.
        std::function<void(coin_panal&)> arrangePanel;
        std::string burstSound = "tool_complete.mp3";
    };

    explicit ActivityScene(const Setting& setting);

    [[nodiscard]] const coin_panal& panel() const { return *CoinPanal; }

protected:
    /// The completion burst, with its chime and a word of praise.
    void ToolCompleteParticle(Vec2 point, float scale, Seconds delay, const std::string& description);
    void burstAt(Vec2 point, float scale = 1) { ToolCompleteParticle(point, scale, 0, "All_tool_final_pa.plist"); }
    [[nodiscard]] Closure thenBurstAt(Vec2 point, float scale = 1) {
        return [=, this] { burstAt(point, scale); };
    }
    /// A burst wherever the node that runs this then is.
    [[nodiscard]] Action thenBurstOnIt() {
        return OnNode([this](const Node& node) { burstAt(node.positionIn(*this)); });
    }
    /// The next word of praise, unless Background is busy.
    void Appriciation_Sound();
    /// A gentle "no".
    static void WrongItemPut_Sound();

    /// Confetti and cheers.
    void celebrate();
    /// The end of a care scene: the celebration and the Next button.
    void ViewComplete();
    /// The same, a little later.
    [[nodiscard]] Closure thenComplete(Seconds delay);
    /// The end of a game: its celebration gets 2 s, then the screen that it was chosen on takes its place.
    void returnTo(SceneFactory menu);

    /// Starts the scene's one looped effect.
    void startLoop(const std::string& sound) { LoopSoundId = loopSound(sound); }
    void stopLoop() const { stopSound(LoopSoundId); }

    coin_panal* CoinPanal = nullptr;
    /// Also a timer, which keeps the praise voice silent while it runs.
    Sprite* Background = nullptr;
    /// Is never seen: it carries delayed closures and the cooldown of the rub sound.
    Node* TimerNode = nullptr;

private:
    std::string burstSound_;
    Particles* EndParticle = nullptr;
    SoundId LoopSoundId = SoundId::None;
    int PraiseCount = 0;
};

/// Calls `then` after a delay, during which `timer` is busy.
void after(Seconds delay, Node& timer, const Closure& then);

}  // namespace game
