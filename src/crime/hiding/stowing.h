#pragma once

#include "engine/core/math.h"
#include "engine/scene/fwd.h"

namespace zv {

/// Fixes a weapon or a carried thing, which she has let go of, in `spot`, out of reach of physics and prompts.
void Stow(Node& thing, Node& spot, const Vec3& position = kZero, const Vec3& euler = kZero);
/// Puts a stowed thing back into her hands.
void TakeOut(Node& thing);

}  // namespace zv
