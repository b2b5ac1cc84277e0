#pragma once

#include "engine/core/geometry.h"
#include "engine/core/math.h"

namespace zv {

/// A height that a ray found, rid of rounding noise, so that a floor at 4 reads as exactly 4.
inline float SettledHeight(float height) {
    constexpr float kGrid = 10000;
    return std::round(height * kGrid) / kGrid + 0.0f;
}

/// Everything that `bounds` covers on its way along `motion`.
inline Bounds Swept(Bounds bounds, Vec3 motion) {
    bounds.Include(Bounds{bounds.Min + motion, bounds.Max + motion});
    return bounds;
}

}  // namespace zv
