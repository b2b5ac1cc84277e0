#pragma once

// Left-handed, y up, z forward, metres and degrees. Everything here is safe for zero vectors and zero quaternions.

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

inline float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
inline float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// The factor is clamped, and 1 gives exactly `to`.
inline float Lerp(float from, float to, float factor) {
    return factor >= 1 ? to : from + (to - from) * Clamp01(factor);
}
template <int N>
glm::vec<N, float> Lerp(const glm::vec<N, float>& from, const glm::vec<N, float>& to, float factor) {
    return factor >= 1 ? to : from + (to - from) * Clamp01(factor);
}
/// Where `value` lies between `from` and `to`, clamped to 0..1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
inline float SmoothStep(float factor) {
    const float t = Clamp01(factor);
    return t * t * (3 - 2 * t);
}

/// Moves by at most `step` and lands exactly on `to`.
inline float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step);
Vec4 MoveTowards(const Vec4& from, const Vec4& to, float step);

/// `value` wrapped into 0..length, the upper end excluded.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float factor);

inline float Length(const Vec3& vector) {
    return glm::length(vector);
}
inline float SquaredLength(const Vec3& vector) {
    return glm::dot(vector, vector);
}
inline float Distance(const Vec3& a, const Vec3& b) {
    return glm::length(a - b);
}
inline Vec3 WithY(const Vec3& vector, float y) {
    return {vector.x, y, vector.z};
}
inline Vec3 Flat(const Vec3& vector) {
    return WithY(vector, 0);
}
/// Zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& vector);
/// No rotation for a zero quaternion.
Quat Normalized(const Quat& rotation);
/// The unsigned angle between two directions or two rotations.
float Angle(const Vec3& a, const Vec3& b);
float Angle(const Quat& a, const Quat& b);
/// The heading of a direction: 0 along +z, 90 along +x.
float YawOf(const Vec3& direction);

/// Turns about z, then x, then y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat Slerp(const Quat& from, const Quat& to, float factor);
/// Cheaper than Slerp and as good for small turns.
Quat Lerp(const Quat& from, const Quat& to, float factor);
Quat RotateTowards(const Quat& from, const Quat& to, float degrees);
inline Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}

/// Scales, then turns, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale = kOne);

}  // namespace zv
