#pragma once

#include "engine/core/color.h"

namespace zv {

// The game names hair and eye colours in pure primaries, with a middle grey for black. These give the paint that is
// shown for such a colour.
Color HairDye(const Color& named);
Color EyeDye(const Color& named);

}  // namespace zv
