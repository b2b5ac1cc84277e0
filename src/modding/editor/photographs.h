#pragma once

#include <optional>
#include <string>

namespace zv {

/// The first free "Photographs/PoseMode_N.png" of the asset folder, making the folder first; a capture asked for in
/// this frame is not written yet, and its number counts as taken. Nothing if the folder can't be made.
std::optional<std::string> NextPoseModeShot(int& number);

}  // namespace zv
