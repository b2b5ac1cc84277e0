#pragma once

#include "engine/core/color.h"
#include "engine/render/listed.h"

namespace zv {

enum class LightType { Directional, Point };

/// The first directional light is the sun, and shines along its node's forward axis. Point lights cost time in every
/// pixel, and only the four nearest shine: rooms are bright without any (see `IndoorVolume`).
class Light : public Listed<Light> {
public:
    explicit Light(LightType type = LightType::Directional) : Type(type) {}

    LightType Type;
    Color Tint{1, 1, 1, 1};
    float Intensity = 1;
    /// How far a point light reaches.
    float Range = 6;
    /// The sun's only.
    bool Shadows = true;
    /// How far from the camera the sun's shadows reach. Less makes them crisper.
    float ShadowRange = 70;
};

}  // namespace zv
