#pragma once

#include "engine/ui/fwd.h"

namespace zv {

/// Moves the demon's words to a random spot within that reach of where they stand, on every frame of a shaking step.
void ShakeText(Label& text, float reach);

}  // namespace zv
