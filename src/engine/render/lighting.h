#pragma once

#include <array>

#include "engine/render/view.h"
#include "engine/scene/fwd.h"

namespace zv {

class Light;

/// A scene's lights, ambient and fog as one view's shaders want them.
struct Lighting {
    static constexpr int kMostLamps = 4;

    Lighting() = default;
    Lighting(Scene& scene, const View& view, bool under_sky);

    /// How much of a thing that far away shows through the fog.
    float Clearness(float distance) const;

    /// Null if the scene has none; things are then lit by a white one from behind the left shoulder.
    const Light* Sun = nullptr;
    Vec3 ToSun;
    Vec3 Shade, Sunlight, RoomShade, RoomLight, SunPatch;
    int LampCount = 0;
    std::array<Vec4, kMostLamps> LampPlaces{}, LampColors{};
    Vec4 Haze;
    Vec3 FogColor;
    /// The exponential rate (base 2) and the linear one.
    Vec2 FogRates;
};

}  // namespace zv
