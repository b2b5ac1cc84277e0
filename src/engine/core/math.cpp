/*
 * Does the longer vector, angle and rotation sums. Rotation functions such as Slerp and ToEuler
 * normalize what they get, so that a zero quaternion counts as no rotation, while Compose takes
 * its rotation as given. Angles stay in degrees and become radians only around trigonometric
 * calls.
 */
#include "engine/core/math.h"

namespace zv {
namespace {

constexpr float kTiny = 1e-5f;
constexpr float kGimbalLock = 0.999999f;

// Expects a unit direction. Within about 26 degrees of the vertical it crosses with forward, as
// the product with up shrinks to nothing there.
Vec3 AnyPerpendicular(const Vec3& direction) {
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

namespace {

template <class V>
V MoveVectorTowards(const V& from, const V& to, float step) {
    const float distance = glm::length(from - to);
    // A negative step moves away from `to`; the test for zero then prevents a division by zero.
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

}  // namespace

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step) {
    return MoveVectorTowards(from, to, step);
}

Vec4 MoveTowards(const Vec4& from, const Vec4& to, float step) {
    return MoveVectorTowards(from, to, step);
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // Rounding down also wraps negative values upwards: -30 with a length of 360 gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round to exactly `length`, which is excluded, so it becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With a length of 5, the value 7 has turned back to 3.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 350 to 10 gives 20, and from 10 to 350 gives -20. A half turn comes out as +180.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float factor) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(factor);
}

Vec3 Normalized(const Vec3& vector) {
    const float length = Length(vector);
    return length > kTiny ? vector / length : kZero;
}

Quat Normalized(const Quat& rotation) {
    const float squared = glm::dot(rotation, rotation);
    // One that is unit already stays as written, so that it reads back exactly.
    if (std::abs(squared - 1) < 1e-6f) return rotation;
    return squared > kTiny * kTiny ? rotation / std::sqrt(squared) : kNoRotation;
}

float Angle(const Vec3& a, const Vec3& b) {
    // The arctangent needs no unit vectors and stays exact for small angles, where an arccosine
    // loses digits.
    return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = Inverse(Normalized(a)) * Normalized(b);
    // A quaternion and its negative are the same turn; dropping the sign of w keeps the result
    // within 0..180.
    return 2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

float YawOf(const Vec3& direction) {
    return Repeat(std::atan2(direction.x, direction.z) * kRadToDeg, 360);
}

Quat Euler(const Vec3& degrees) {
    const Vec3 half = degrees * (kDegToRad / 2);
    const Vec3 c = glm::cos(half);
    const Vec3 s = glm::sin(half);
    // The rightmost factor acts first. ToEuler undoes just this order, so the two must change
    // together.
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 ToEuler(const Quat& rotation) {
    const Mat3 m = glm::mat3_cast(Normalized(rotation));
    const float sin_pitch = -m[2].y;
    const float pitch = std::atan2(sin_pitch, std::hypot(m[2].x, m[2].z));
    // Near a pitch of 90 degrees up or down, yaw and roll turn about the same line, so the whole
    // turn goes to yaw and roll is 0.
    const Vec3 radians = std::abs(sin_pitch) < kGimbalLock
                             ? Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y))
                             : Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0);
    Vec3 degrees = radians * kRadToDeg;
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding noise just below zero must not read as nearly 360.
        degrees[axis] = std::abs(degrees[axis]) < 1e-4f ? 0 : Repeat(degrees[axis], 360);
    }
    return degrees;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 direction = Normalized(axis);
    return direction == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, direction);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // With forward along up there is no sideways axis, so the shortest turn from +z is used.
    if (x == kZero) return FromToRotation(kForward, z);
    return Normalized(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // Opposite directions have a zero cross product, so the half turn takes a perpendicular axis.
    if (cosine < -kGimbalLock) return AngleAxis(180, glm::cross(a, AnyPerpendicular(a)));
    // This is a multiple of the half-angle quaternion, so normalizing is enough. A zero vector
    // leaves w at 1, which is no rotation.
    return Normalized(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(const Quat& from, const Quat& to, float factor) {
    // At the end glm::slerp may return the negative of `to`, the same turn with other numbers.
    if (factor >= 1) return Normalized(to);
    return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(factor)));
}

Quat Lerp(const Quat& from, const Quat& to, float factor) {
    const float t = Clamp01(factor);
    // Flipping the sign on a negative dot product blends along the shorter way.
    return Normalized(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat RotateTowards(const Quat& from, const Quat& to, float degrees) {
    const float angle = Angle(from, to);
    // 30 degrees of a 90 degree turn gives a factor of 1/3. Equal rotations take the first branch,
    // which avoids dividing by zero.
    return Slerp(from, to, angle <= degrees ? 1 : degrees / angle);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const Mat3 m = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale along the object's own axes, before the turn.
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace zv
