#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace zv {

/// Every scene of the game. The first is the start scene.
std::vector<SceneEntry> GameScenes();

}  // namespace zv
