#pragma once

#include "content/figures/garment.h"
#include "content/figures/sculpt.h"

// The parts of an outfit's mesh. The rest of the game goes through wardrobe.h.
namespace zv {

/// Bound to the whole skeleton, in the order of `Bone`.
MeshPtr BuildBodyMesh(Outfit outfit, Wearer wearer);
/// A cut of no outfit's, with the protagonist's slots.
MeshPtr BuildBodyMesh(const Cut& cut, BodySlots slots);

/// One straight trunk for everybody.
const Profile& Trunk();
BoneWeights TrunkWeights(float y);

/// Collar, tie, buttons, pockets, belt.
void AddTrimmings(MeshBuilder& b, const Cut& cut, Detail detail);
void AddSleeves(MeshBuilder& b, const Cut& cut, Detail detail);
void AddHands(MeshBuilder& b, Detail detail);
void AddLegs(MeshBuilder& b, const Cut& cut, Detail detail);
void AddShoes(MeshBuilder& b, Detail detail);

/// A shoe by itself, its heel over the origin's -z, for the lockers and the roof.
MeshPtr ShoeMesh(Footwear footwear);

}  // namespace zv
