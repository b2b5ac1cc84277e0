#pragma once

#include <cmath>
#include <glm/common.hpp>

#include "engine/core/geometry.h"
#include "engine/core/math.h"

namespace zv {

/// `v` without its height.
inline Vec3 Level(Vec3 v) {
    return {v.x, 0, v.z};
}

/// A height that a ray found, rid of rounding noise, so that a floor at 4 reads as exactly 4.
inline float SettledHeight(float height) {
    constexpr float kGrid = 8192;
    return std::round(height * kGrid) / kGrid + 0.0f;
}

inline Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.Min - margin, bounds.Max + margin};
}

inline Bounds Joined(const Bounds& a, const Bounds& b) {
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

/// Everything that `bounds` covers on its way along `motion`.
inline Bounds Swept(const Bounds& bounds, Vec3 motion) {
    return Joined(bounds, {bounds.Min + motion, bounds.Max + motion});
}

}  // namespace zv
