#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fwd.h"

namespace zv {

/// A template with a `BloodPoolScript`. Blood must be named "BloodPool".
Node& NewPuddle(Scene& scene, std::string_view name, const Color& color);
/// A template that plays once and removes itself.
Node& NewSplash(Scene& scene, const ParticleSettings& drops);
/// The glitter of bleach, stopped.
ParticleSystem& AddSparkles(Node& parent, const Vec3& position);

}  // namespace zv
