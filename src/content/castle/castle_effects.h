#pragma once

#include <string_view>

#include "engine/render/particle_system.h"
#include "engine/scene/fwd.h"

namespace zv {

/// A template for a short effect that removes itself `seconds` after each copy starts.
Node& AddEffectTemplate(Scene& scene, std::string_view name, float seconds);
/// The same with a burst of particles on it, and a sound if one is named.
Node& AddBurstTemplate(Scene& scene, std::string_view name, const ParticleSettings& particles, float seconds,
                       const char* sound = nullptr);

}  // namespace zv
