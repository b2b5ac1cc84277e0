#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

// Small pieces of maths that the drawing code shares.
namespace zv {

inline constexpr float kFullTurn = 2 * kPi;

inline Color ToColor(Vec4 channels) {
    return {channels.x, channels.y, channels.z, channels.w};
}

/// Of length 1 however short the vector is, as the normal of a tiny face must be; zero stays zero.
inline Vec3 Direction(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec3(0);
}

/// The right and up of something seen along `forward`. Seen from above, its up is +z.
inline std::array<Vec3, 2> AxesAcross(Vec3 forward) {
    forward = Direction(forward);
    const Vec3 right = std::abs(forward.y) > 0.999f ? kRight : Direction(glm::cross(kUp, forward));
    const Vec3 up = Direction(glm::cross(forward, right));
    return {glm::cross(up, forward), up};
}

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3]);
}

inline Vec3 CornerOf(const Bounds& bounds, int corner) {
    return {corner & 1 ? bounds.Max.x : bounds.Min.x, corner & 2 ? bounds.Max.y : bounds.Min.y,
            corner & 4 ? bounds.Max.z : bounds.Min.z};
}

inline float RadiusOf(const Bounds& bounds) {
    return Length(bounds.Extents());
}

inline float DistanceTo(const Bounds& bounds, Vec3 point) {
    return Distance(bounds.ClosestPoint(point), point);
}

inline bool Mirrors(const Mat4& matrix) {
    return glm::determinant(Mat3(matrix)) < 0;
}

/// Turns normals, leaving them of any length. It needs no inverse, so zero scales are safe.
inline Mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    return Mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (Mirrors(matrix) ? -1.0f : 1.0f);
}

}  // namespace zv
