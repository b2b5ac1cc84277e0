#pragma once

#include "engine/core/math.h"
#include "state/globals/stored.h"

namespace zv {

#define ZV_POSE_MODE_KEYS(VALUE, EACH) \
    VALUE(Vec3, PosePosition)          \
    VALUE(Vec3, PoseRotation)          \
    VALUE(Vec3, PoseScale)

/// The local pose of the bone last picked in pose mode.
struct PoseModeGlobals {
    ZV_GLOBALS(ZV_POSE_MODE_KEYS)
};

}  // namespace zv
