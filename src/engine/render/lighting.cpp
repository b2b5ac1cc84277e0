/*
 * Boils a scene's lights, ambient colour, sky haze and fog down to the numbers one view's shaders
 * take. The constructor picks the sun and the nearest lamps that reach the view, then scales fixed
 * colour bands by ambient or sun. Clearness evaluates the fog rates it set.
 */
#include "engine/render/lighting.h"

#include <numbers>

#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace zv {
namespace {

// In daylight the two bands add up to about white, and the shade leans towards blue.
const Vec3 kShade(0.72f, 0.75f, 0.89f);
const Vec3 kSunlight(0.32f, 0.27f, 0.09f);
const Vec3 kRoomShade(0.92f, 0.895f, 0.89f);
const Vec3 kRoomLight(0.085f, 0.085f, 0.06f);
const Vec3 kSunPatch(0.15f, 0.11f, 0.02f);
const Vec3 kDefaultToSun(-0.35f, 0.66f, -0.66f);
constexpr float kLampStrength = 0.6f;

/// Ambient light is made less extreme than asked: dusk keeps some cool in its shade, and a dim room can be read.
Vec3 AmbientFactor(const Color& ambient) {
    constexpr float kGreyShare = 0.58f, kContrast = 0.65f;
    // Ambient equal to daylight gives 1 in each channel and stays 1 below. Negatives are cut off
    // because pow is undefined for them.
    const Vec3 asked = glm::max(ambient.Rgb() / Environment::kDaylight, 0.0f);
    return glm::pow(glm::mix(asked, Vec3((asked.r + asked.g + asked.b) / 3), kGreyShare), Vec3(kContrast));
}

}  // namespace

float Lighting::Clearness(float distance) const {
    // The constructor sets at most one rate, and a rate of 0 makes its factor 1.
    return FogRates == Vec2(0) ? 1 : std::exp2(-distance * FogRates.x) * Clamp01(1 - distance * FogRates.y);
}

Lighting::Lighting(Scene& scene, const View& view, bool under_sky) {
    static std::vector<std::pair<float, const Light*>> lamps;
    lamps.clear();
    for (const Light* light : scene.GetSystem<RenderSystem>().All<Light>()) {
        const Vec3 position = light->GetNode().Position();
        if (light->Type == LightType::Directional) {
            if (!Sun) Sun = light;
        } else if (light->Intensity > 0 && light->Range > 0 &&
                   view.Volume.Intersects(Bounds{position, position}.Grown(light->Range))) {
            lamps.emplace_back(Distance(position, view.Position), light);
        }
    }
    // Pairs sort by distance first, so the lamps kept are the nearest.
    std::ranges::sort(lamps);
    for (; LampCount < std::min<int>(kMostLamps, lamps.size()); ++LampCount) {
        const Light& lamp = *lamps[LampCount].second;
        // Range is above 0 here, as others were not listed. A range of 6 stores about 0.167.
        LampPlaces[LampCount] = {lamp.GetNode().Position(), 1 / lamp.Range};
        LampColors[LampCount] = lamp.Tint.Rgba() * (lamp.Intensity * kLampStrength);
    }

    const Environment& environment = Environment::Of(scene);
    const Vec3 ambient = AmbientFactor(environment.AmbientLight);
    // Without a sun, ambient light stands in for it, capped at 1.
    const Vec3 sun = Sun ? Sun->Tint.Rgb() * Sun->Intensity : glm::min(ambient, 1.0f);
    // The sun shines along its forward axis, so the way to it is the reverse.
    ToSun = Sun ? -Sun->GetNode().Forward() : kDefaultToSun;
    Shade = kShade * ambient;
    Sunlight = kSunlight * sun;
    RoomShade = kRoomShade * ambient;
    RoomLight = kRoomLight * ambient;
    SunPatch = kSunPatch * sun;

    const Sky& sky = environment.Skybox;
    Haze = {sky.Tinted().Horizon.Rgb(), under_sky ? sky.Haze / 100 : 0};
    FogColor = environment.FogColor.Rgb();
    if (!environment.Fog) return;
    if (environment.FogMode == FogMode::Linear) {
        FogRates.y = 1 / std::max(environment.FogEndDistance, 0.01f);
    } else {
        // Turns e to the power of -density * distance into a power of 2. Density 0.02 at distance
        // 50 leaves e^-1, about 0.37.
        FogRates.x = std::max(environment.FogDensity, 0.0f) * std::numbers::log2e_v<float>;
    }
}

}  // namespace zv
