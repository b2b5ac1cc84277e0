#pragma once

#include "engine/scene/fwd.h"

namespace zv {

/// The broker's mission menu: random, custom and loaded missions.
void BuildMissionModeScene(Scene& scene);

}  // namespace zv
