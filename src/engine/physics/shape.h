#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/math.h"

namespace zv {

class TriangleMesh;

/// Where a ray meets a surface.
struct SurfaceHit {
    float Distance = 0;
    Vec3 Normal{0};
};

/// A collider's volume as it stands in the world, with its node's scale applied.
struct Shape {
    enum class Kind { Box, Capsule, Cylinder, Mesh };

    Kind Type = Kind::Box;
    Vec3 Center{0};
    Quat Rotation{1, 0, 0, 0};
    /// A box's half extents; a mesh's scale; for the others (radius, half the straight part's length, radius).
    /// A sphere is a capsule with no straight part.
    Vec3 Half{0};
    const TriangleMesh* Mesh = nullptr;

    static Shape Capsule(Vec3 center, float radius, float half_length = 0);

    Bounds WorldBounds() const;
    /// A mesh is only a surface and contains nothing.
    bool Contains(Vec3 point) const;
    /// `direction` has unit length. A ray that starts inside misses.
    std::optional<SurfaceHit> Raycast(Vec3 origin, Vec3 direction, float max_distance) const;
    /// Three corners for each triangle of a surface that encloses the shape.
    std::vector<Vec3> Triangles() const;

    bool operator==(const Shape&) const = default;
};

}  // namespace zv
