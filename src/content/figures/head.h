#pragma once

#include <span>

#include "content/figures/face_type.h"
#include "content/figures/sculpt.h"

namespace zv {

const Profile& Skull();
/// Where a point of the head lies in the face's patch.
Vec2 FacePlace(Vec3 at);

/// Neck, head, nose and ears: the part of a body that takes the face texture.
void AddHead(MeshBuilder& b, Detail detail);

/// The whites, lashes, brows and mouth, bound to `FaceBones`. Its origin is the head bone.
MeshPtr FaceMesh(FaceType type, bool male);
std::span<const Bone> FaceBones();

enum class EyePart { Iris, Light, Empty };
/// In the space of that eye's bone. The iris is white, to be tinted.
MeshPtr EyeMesh(EyePart part, Bone eye, bool male);

}  // namespace zv
