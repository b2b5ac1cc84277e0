#pragma once

#include "engine/render/mesh.h"

namespace zv {

/// A mesh equal in every byte to `mesh` that is still in use, or `mesh` itself. What is built alike again and again,
/// such as the same prop in many rooms, is then held and laid out for drawing once.
MeshPtr SharedMesh(MeshPtr mesh);

}  // namespace zv
