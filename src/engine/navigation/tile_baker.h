#pragma once

#include <string>
#include <vector>

#include "engine/navigation/nav_bake.h"

namespace zv {

/// What one square of the mesh is baked from.
struct TileInput {
    int X = 0;
    int Z = 0;
    /// The square itself, as high as anything in the scene.
    Bounds Square;
    /// Three corners for each triangle in or near it.
    std::vector<Vec3> Corners;
    std::vector<Bounds> Barriers;
};

/// The side of a tile, and how far around it a bake looks.
float TileSize(const NavBakeSettings& settings);
float TileMargin(const NavBakeSettings& settings);

/// Detour's data for the tile; empty where there is nothing to walk on. Safe to call from several threads.
std::string BakeTile(const TileInput& input, const NavBakeSettings& settings);

}  // namespace zv
