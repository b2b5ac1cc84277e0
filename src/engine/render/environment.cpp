/*
 * Works a sky's tint into its colours, and holds the preset moods and the lookup of a scene's
 * environment. Tinted splits the tint into hue and brightness, so a colour can flood the sky while
 * a grey only dims it.
 */
#include "engine/render/environment.h"

#include "engine/scene/scene.h"

namespace zv {

Sky Sky::Tinted() const {
    // Simply multiplying would turn a blue sky green at sunset.
    const float strongest = std::max({Tint.r, Tint.g, Tint.b, 1e-3f});
    const Color hue = Tint.Shaded(1 / strongest);
    // Zero for a grey tint, and full once the weakest channel is a third of the strongest or less.
    const float flood = Clamp01(1.5f * (1 - std::min({hue.r, hue.g, hue.b})));
    const auto tinted = [&](const Color& color, const Color& flooded) {
        // A strongest channel of 0.25 halves the brightness; above 0.5 nothing gets brighter.
        return Lerp(color, flooded, flood).Shaded(std::min(2 * strongest, 1.0f));
    };
    const auto washed = [&](const Color& color, float purity) {
        return tinted(color, Lerp(kWhite, hue, purity).Shaded(std::max({color.r, color.g, color.b})));
    };
    Sky seen = *this;
    seen.Zenith = tinted(Zenith, {0.6f * hue.r * Zenith.b, hue.g * Zenith.g, std::min(0.5f + hue.b, 1.0f) * Zenith.b});
    seen.Horizon = washed(Horizon, 0.9f);
    seen.Ground = washed(Ground, 0.7f);
    seen.Cloud = washed(Cloud, 0.6f);
    // Back to the neutral grey, so tinting the result again changes nothing.
    seen.Tint = Sky().Tint;
    return seen;
}

Sky Sky::Night() {
    return {Color::Hex(0x12152B), Color::Hex(0x39446E), Color::Hex(0x1A1D30), Color::Hex(0x4E5884), 0.3f};
}

Sky Sky::Storm() {
    return {Color::Hex(0x2B2F3F), Color::Hex(0x7A808C), Color::Hex(0x3A3E48), Color::Hex(0x565B6B), 1, 0.3f};
}

Sky Sky::Crimson() {
    return {Color::Hex(0x2A0A12), Color::Hex(0xC23A26), Color::Hex(0x35100F), Color::Hex(0x4A1218), 0.8f, 0.25f};
}

Environment& Environment::Of(Scene& scene) {
    return scene.GetSystem<Environment>();
}

}  // namespace zv
