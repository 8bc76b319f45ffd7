#pragma once

#include "common/prelude.h"

/// What several of the shell's screens have in common.
namespace game {

/// A menu shows no banner and expects no reward.
void clearAdsForMenu();

Sprite* addMenuMoreGamesButton(Node& screen);
Sprite* addHomeButton(Node& screen);
/// It is parked until it has somewhere to lead.
Sprite* addNextButton(Node& screen);
inline constexpr Vec2 NextButtonPlace{285, 955};
/// Opens the more-games page, unless `guard` is busy.
void openMoreGames(Node& guard, const std::string& sound);

/// A title's idle motion: it shrinks and swells, dipping each time.
Action breatheLoop(Seconds eachWay);

inline constexpr auto Pick_Sound = "magical_sound_5.mp3";

/// Sparkles for the button that was picked.
class PickBurst {
public:
    PickBurst() = default;
    PickBurst(Node& screen, const std::string& description, float scale, Seconds duration);

    void playOver(const Node& button) const;
    /// The same, while the button leaves off its idle motion, swells and settles, and goes on with `then`.
    void press(Node& button, const Action& then) const;

private:
    Particles* particles_ = nullptr;
};

/// The bold, slanted, outlined and shadowed figures under a loading bar.
TextStyle percentStyle(const std::string& font, int size, Color color, TextStyle::Outline outline);

// The host draws its icon ad over a frame of ours.

Sprite* addIconAdFrame(Node& screen, int z);
/// Adds the frame and shows the ad at `centre`, if one is loaded.
void addIconAd(Node& screen, int z, Vec2 centre, Vec2 framePosition);
void addMenuIconAd(Node& screen, int z);
/// Inside an activity the icon ad needs a banner above it.
bool activityMayShowIconAd();
/// Shows the ad at the point last stored, moved down as the banner squeezes the scene.
void showIconAdBelowBanner();

}  // namespace game
