#pragma once

#include "engine/core/math.h"
#include "player/fwd.h"

namespace zv {

/// Sets her to digging the hole, or to filling it, with the shovel that she holds.
void BeginDigging(ZelvireScript& zelvire, const Vec3& hole, bool filling);
/// A frame of `Digging` or `Burying`.
void UpdateDigging(ZelvireScript& zelvire);

}  // namespace zv
