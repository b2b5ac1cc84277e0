#pragma once

#include <string>

#include "engine/core/color.h"

namespace zv {

class Scene;

namespace editor {

/// The editor's readouts are red, on a paper card that keeps them legible over the HUD.
inline constexpr Color kReadoutRed{1, 0, 0, 1};
inline constexpr float kReadoutHeight = 20;
/// How far the text stands in from the card's edges.
inline constexpr float kReadoutInset = 8;

/// One line of readout for this frame, its top left at (x, y) pixels from the screen's top left.
void Readout(Scene& scene, float x, float y, float width, std::string text);
/// The card under this frame's readouts, `lines` lines high from y.
void ReadoutCard(Scene& scene, float x, float y, float width, int lines);

}  // namespace editor
}  // namespace zv
