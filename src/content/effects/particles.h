#pragma once

#include "engine/render/particle_system.h"

/// The game's particle effects, ready to add and then adjust: `node.Add<ParticleSystem>(particles::Steam())`.
/// Jets fly along their node's up axis. All play on enable, and all loop but the last two.
namespace zv::particles {

/// Petals drifting down through a level area of that size, for `fall` metres.
ParticleSettings Blossoms(Vec2 area, float fall = 5);
ParticleSettings Steam();
ParticleSettings Smoke();
ParticleSettings Fire();
ParticleSettings Sparks();
ParticleSettings Sparkles();
ParticleSettings Dust();
/// Liquid thrown at that speed and falling back: fountains, blood, pours, showers.
ParticleSettings Jet(const Color& liquid, float speed, float spread = 12);
ParticleSettings Drips(const Color& liquid);

ParticleSettings Splash(const Color& liquid);
/// A cloud large enough to hide a figure.
ParticleSettings Puff();

inline constexpr Color kBlood = Color::Hex(0xA81E22);
inline constexpr Color kWater = Color::Hex(0xCBEAF7);

}  // namespace zv::particles
