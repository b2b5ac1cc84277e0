#pragma once

#include <memory>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zv {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class Shader {
    Toon,         ///< Lit in two bands and always opaque: where the texture is clear, the plain colour shows.
    ToonOutline,  ///< The same, with an ink line when near.
    ToonCutoff,   ///< Lit, with holes where alpha is below `Cutoff`: leaves, fences.
    Transparent,  ///< Lit and blended: glass, water.
    Decal,        ///< Lit, blended, and drawn on top of the surface it lies on: blood pools, chalk, stains.
    Unlit,        ///< Opaque at full brightness: screens, backdrops.
    UnlitTransparent,
    Additive,

    // Every shader blends the overlay in, so these are other names for the first two.
    ToonOverlay = Toon,
    ToonOutlineOverlay = ToonOutline,
};

/// How one slot of a mesh is painted: vertex colour x `Tint` x `MainTexture`, under the overlay. It is a plain value,
/// so each renderer has its own and changing it touches nothing else.
struct Material {
    zv::Shader Shader = zv::Shader::Toon;
    Color Tint{1, 1, 1, 1};
    TexturePtr MainTexture{};
    Vec2 TextureOffset{0, 0};
    Vec2 TextureScale{1, 1};
    /// Laid over the rest by its own alpha x `BlendAmount`: a blush, stockings.
    TexturePtr OverlayTex{};
    float BlendAmount = 0;
    /// Below 1, only this share of the texture is drawn, from its top down: tears that run.
    float TearReveal = 1;
    float Cutoff = 0.5f;
    bool TwoSided = false;
    /// If set, turns `Tint` into the colour that is drawn, while the logic still reads back what it wrote.
    Color (*Dye)(const Color&) = nullptr;

    /// A material showing the baked picture of that name.
    static Material Textured(std::string_view texture, zv::Shader shader = zv::Shader::Toon);

    /// The fields by parameter name: "_BlendAmount", "_TearReveal", "_Cutoff"; "_Color", "_TintColor"; "_MainTex",
    /// "_OverlayTex". Any other name throws.
    float& FloatNamed(std::string_view name);
    Color& ColorNamed(std::string_view name);
    TexturePtr& TextureNamed(std::string_view name);

    Color DrawnTint() const { return Dye ? Dye(Tint) : Tint; }
    bool IsBlended() const;
    bool operator==(const Material&) const = default;
};

}  // namespace zv
