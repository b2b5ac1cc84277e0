#pragma once

#include <string>

#include "engine/core/color.h"

namespace zv {

class Scene;

namespace editor {

/// The editor's readouts are red.
inline constexpr Color kReadoutRed{1, 0, 0, 1};
inline constexpr float kReadoutHeight = 20;

/// One line of readout for this frame, its top left at (x, y) pixels from the screen's top left.
void Readout(Scene& scene, float x, float y, float width, std::string text);

}  // namespace editor
}  // namespace zv
