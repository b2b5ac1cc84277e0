#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/math.h"

namespace zv {

class Scene;

struct NavBakeSettings {
    /// Only ground that can be walked to from one of these is kept, which drops desk tops and sealed rooms.
    /// With none, the largest connected area is kept.
    std::vector<Vec3> Seeds;
    /// Limits the mesh to this box; otherwise it covers every collider.
    std::optional<Bounds> Area;
    float AgentRadius = 0.2f;
    float AgentHeight = 1.6f;
    float StepHeight = 0.3f;
    float MaxSlope = 48;
    float CellSize = 0.1f;
};

/// Makes a navigation mesh, as the bytes of its file, from the scene's structure: every enabled solid collider on an
/// active node that is not passable, a character or part of a rigid body. The scene need not have started.
/// Throws when there is no walkable ground, or none at a seed.
std::string BakeNavMesh(Scene& scene, const NavBakeSettings& settings = {});

}  // namespace zv
