#pragma once

namespace zv {

// The node layers that mean something at school.
inline constexpr int kSceneryLayer = 0;
inline constexpr int kStudentLayer = 9;
inline constexpr int kBodyLayer = 11;
inline constexpr int kProtagonistLayer = 13;
inline constexpr int kBloodLayer = 14;
inline constexpr int kPhotographLayer = 16;
/// Her ice, which neither hits her nor itself.
inline constexpr int kIceLayer = 18;

}  // namespace zv
