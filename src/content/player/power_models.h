#pragma once

#include "engine/render/mesh.h"

// The meshes of her powers' objects and of the small jokes, in the game's paper-theatre colours.
namespace zv::power_models {

/// A horned skull facing +z, 0.6 m across, whose jaw is a part of its own.
MeshPtr BlasterSkull();
MeshPtr BlasterJaw();
MeshPtr BlasterEyes();
/// One metre along +x, to be stretched.
MeshPtr Beam();
/// 1.8 m tall, standing on its origin.
MeshPtr BoneSpike();
MeshPtr IceShard();
/// A funnel of wind, 2.4 m tall.
MeshPtr Tornado();
MeshPtr Fireball();
/// A burst of light around a fist.
MeshPtr PunchFlare(bool flame);
/// A weapon for the fighter, of eight kinds, its grip at the origin and its blade along +z.
MeshPtr StandWeapon(int kind);
/// The pale glowing pupils that show over her eyes.
MeshPtr SansEye();
MeshPtr Cheese();
MeshPtr MouseHole();
MeshPtr GlowingEye();
/// A long-sleeved arm reaching up out of a mound of earth.
MeshPtr CreepyArm();
/// The turned earth it comes out of.
MeshPtr Mound();
MeshPtr TopHat();

}  // namespace zv::power_models
