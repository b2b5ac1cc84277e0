#pragma once

#include "content/ui/ui.h"

namespace zv {

/// Lays out the stick, the d-pad and every button down the two sides of the screen.
void AddTouchControls(Ui canvas);

}  // namespace zv
