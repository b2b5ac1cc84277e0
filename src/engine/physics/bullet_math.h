#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/geometry.h"
#include "engine/core/math.h"

namespace zv {

// The double-precision build keeps contacts steady on ground boxes hundreds of metres wide.
static_assert(sizeof(btScalar) == sizeof(double));

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}

inline Quat FromBullet(const btQuaternion& q) {
    return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z()));
}

}  // namespace zv
