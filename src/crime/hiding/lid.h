#pragma once

#include "engine/scripting.h"
#include "school/settling.h"

namespace zv {

/// Eases a lid's angle, and tells whether it moved; a lid at rest leaves its node alone.
inline bool SwingLid(float& angle, float target) {
    if (HasSettled(angle, target)) return false;
    Ease(angle, target);
    return true;
}

}  // namespace zv
