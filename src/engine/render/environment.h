#pragma once

#include "engine/core/color.h"
#include "engine/scene/system.h"

namespace zv {

class Scene;

/// A gradient sky with drifting paper clouds. Assign another to `Environment::Skybox` to change the mood.
struct Sky {
    Color Zenith = Color::Hex(0x62ABDD);
    Color Horizon = Color::Hex(0xDCEEF0);
    Color Ground = Color::Hex(0xB4CDB8);
    Color Cloud = Color::Hex(0xFFFCF4);
    /// The share of the clouds that show, 0..1.
    float CloudCover = 0.55f;
    /// How far things fade towards the horizon's colour with each 100 m.
    float Haze = 0.16f;
    /// The middle grey changes nothing, a darker one dims the sky, and a colour floods it from the horizon up.
    Color Tint{0.5f, 0.5f, 0.5f, 1};

    /// The colours as they are seen, with the tint worked in.
    Sky Tinted() const;

    static Sky Night();
    static Sky Storm();
    static Sky Crimson();
};

enum class FogMode { Linear, Exponential };

/// A scene's ambient light, sky and fog.
class Environment : public System {
public:
    static Environment& Of(Scene& scene);

    /// At this grey, things show in the colours they were painted.
    static constexpr float kDaylight = 0.75f;

    Color AmbientLight{kDaylight, kDaylight, kDaylight, 1};
    Sky Skybox;

    bool Fog = false;
    zv::FogMode FogMode = zv::FogMode::Exponential;
    Color FogColor{1, 1, 1, 1};
    /// For exponential fog, per metre.
    float FogDensity = 0;
    /// Where linear fog becomes solid.
    float FogEndDistance = 300;
};

}  // namespace zv
