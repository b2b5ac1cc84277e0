#pragma once

#include <string_view>

/// The overlay clips whose weights her own code drives.
namespace zv::zelvire_clips {

inline constexpr std::string_view kMadPose = "f02_zelvirePose_00";
inline constexpr std::string_view kShy = "f02_shy_00";
inline constexpr std::string_view kMopping = "f02_mopping_00";
inline constexpr std::string_view kMopCarry = "f02_mopCarry_00";
inline constexpr std::string_view kCameraPose = "f02_cameraPose_00";

}  // namespace zv::zelvire_clips
