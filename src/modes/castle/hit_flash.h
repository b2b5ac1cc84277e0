#pragma once

#include "engine/render/fwd.h"

namespace zv {

/// The flash of a hit, shared by the heroine and the lord: while `timer` runs down, every material of `renderer`
/// turns white when `red` is set and red when not, `red` flipping every fifth frame; then all turn white, once.
void UpdateHitFlash(Renderer& renderer, float& timer, int& frames, bool& red);

}  // namespace zv
