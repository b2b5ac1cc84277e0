#pragma once

namespace zv {

/// The shapes of eyes, brows and mouth, in the order of `CosmeticScript::kEyeTypes`.
enum class FaceType { Round, Sharp, Gentle, Sleepy, Bright, Serious, Smiling };
/// Those with open eyes: `Smiling` has them shut, and goes without irises.
inline constexpr int kFaceTypeCount = 6;

}  // namespace zv
