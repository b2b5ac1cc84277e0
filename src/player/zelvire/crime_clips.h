#pragma once

namespace zv {

// Her clips for handling a body, which the body keeps time with.
inline constexpr const char* kLiftClip = "f02_carryLiftA_00";
inline constexpr const char* kDisposeClip = "f02_carryDisposeA_00";
inline constexpr const char* kDismemberClip = "f02_dismember_00";

/// The time of the disposal clips at which the body is on her shoulder.
inline constexpr float kDisposeFromShoulder = 2.5f;

}  // namespace zv
