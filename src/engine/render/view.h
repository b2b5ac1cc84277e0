#pragma once

#include <array>
#include <cstdint>

#include "engine/core/geometry.h"
#include "engine/core/math.h"

namespace zv {

/// The six planes around what a camera sees.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& world_to_clip);

    /// Whether any of the box may be inside.
    bool Intersects(const Bounds& bounds) const;
    bool Contains(Vec3 point) const { return Intersects({point, point}); }

private:
    std::array<Vec4, 6> planes_{};
};

/// A camera's placement and lens at one moment.
struct View {
    Mat4 WorldToClip{1};
    Frustum Volume;
    Vec3 Position{};
    Vec3 Right{1, 0, 0};
    Vec3 Up{0, 1, 0};
    Vec3 Forward{0, 0, 1};
    Vec2 PixelSize{};
    float NearClip = 0;
    float FarClip = 0;
    bool Orthographic = false;
    /// The pixels that a metre covers: at a distance of one metre, or anywhere if orthographic.
    float PixelsPerMetre = 0;
    uint32_t CullingMask = ~0u;

    bool Shows(int layer) const { return (CullingMask >> layer) & 1u; }
    float PixelsPerMetreAt(float distance) const;
};

}  // namespace zv
