#pragma once

#include "engine/scene/fwd.h"

namespace zv {

/// Her family's living room: 6 m wide along x and 5 m deep, the sofa against the far wall at +z, facing -z.
inline constexpr float kLivingRoomSofaZ = 1.95f;
/// Where the two of them sit, side by side on the sofa.
inline constexpr float kLivingRoomSeatX = 0.42f;

void AddLivingRoom(Scene& scene);

}  // namespace zv
