#pragma once

#include <optional>

#include "engine/physics/shape.h"

namespace zv {

/// The gap between two shapes: negative when they overlap.
struct Separation {
    float Distance = 0;
    /// The way the first shape must move to get clear of the second.
    Vec3 Normal{0};
};

/// Swept shapes come to rest this far from what they meet, so that rounding never leaves them inside it.
inline constexpr float kSkin = 0.01f;

bool Overlaps(const Shape& a, const Shape& b);

/// `shape` must not be a mesh. Of a mesh `other`, only the triangles near `shape` are looked at.
std::optional<Separation> Measure(const Shape& shape, const Shape& other);

/// How far `shape`, which must not be a mesh, gets along the unit vector `direction` before it meets `obstacle`.
/// It may always slide along, or back out of, what it already touches.
std::optional<SurfaceHit> Sweep(const Shape& shape, Vec3 direction, float distance, const Shape& obstacle);

}  // namespace zv
