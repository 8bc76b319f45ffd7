#pragma once

#include <map>
#include <memory>

#include "common/prelude.h"

namespace game {

using SceneFactory = std::unique_ptr<Scene> (*)();

/// The activity for each level entry. The application fills it, since the shell knows no activity.
inline std::map<int, SceneFactory> SceneTable;

/// Opens the activity for LEVEL_NO, if there is one.
void openCurrentLevel();

}  // namespace game
