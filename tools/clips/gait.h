#pragma once

#include "clips/moment.h"

namespace zv::clips {

/// Reads `[SPEED] [NAME VALUE]...`. A speed starts the style afresh; without one the inherited gait is amended.
void ReadGait(Cursor& words, bool mirrored, std::optional<Gait>& gait);

/// Adds the steps, the bounce and twist of the body and the swing of the arms to whatever pose the keys give.
void AddGait(const Gait& gait, float length, float time, Moment& moment);

}  // namespace zv::clips
