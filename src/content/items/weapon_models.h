#pragma once

#include "engine/render/mesh.h"

namespace zv {

/// A weapon with its grip at the origin, its point along +z and its edge towards -y.
MeshPtr WeaponMesh(int weapon_id);
/// The buzz saw's blade, which turns about x at `kSawAxle`.
MeshPtr SawBladeMesh();
inline const Vec3 kSawAxle{0, -0.05f, 0.24f};

}  // namespace zv
