#pragma once

/// The state that outlives every screen. None of it is saved.
namespace game {

inline constexpr int LevelCount = 10;
inline constexpr int BabyCount = 4;

/// The current level entry, from 1; 0 until the first is picked.
inline int LEVEL_NO = 0;
/// The chosen baby, from 1.
inline int CharacterSelection = 1;
/// The chosen colouring page, from 1.
inline int SubLevelScreen_No = 0;

/// Whether the locks that a rewarded video opens apply.
inline bool LockManage = true;
/// An earlier launch has passed the splash, so a rating may be asked for.
inline bool RateUsManage = false;
/// 1 while the exit pop-up is open.
inline int open_check = 0;

/// The window's height in pixels at start-up.
inline float Device_Resosultion_Height = 0;
/// Where the icon ad was last asked for, so that the exit pop-up can bring it back.
inline float StoreiconadX = 0, StoreiconadY = 0;

}  // namespace game
