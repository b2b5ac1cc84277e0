#pragma once

#include "engine/scene/fwd.h"

namespace zv {

// Scenes for trying things out, which no menu leads to. The space bar steps through each.

/// The small decorative behaviours, side by side.
void BuildDecorationTestScene(Scene& scene);
/// The rival on a stage, going through her poses under a rain of roses.
void BuildRivalPoseScene(Scene& scene);
/// An old school that sinks, and a new one that rises.
void BuildDemolitionTestScene(Scene& scene);
/// The spectrum of a school theme.
void BuildMusicTestScene(Scene& scene);

}  // namespace zv
