#pragma once

#include "engine/render/mesh_builder.h"

namespace zv {

struct ClothesColors {
    uint32_t Cloth, Trim;
};

/// A neat stack, with its origin under its middle.
MeshPtr FoldedClothesMesh(ClothesColors colors);
/// A stained heap, with its origin in its middle.
MeshPtr BloodyClothesMesh(ClothesColors colors);

}  // namespace zv
