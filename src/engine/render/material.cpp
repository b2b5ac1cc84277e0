/*
 * Builds textured materials, finds their properties by shader-style names, and tells which shaders
 * blend.
 */
#include "engine/render/material.h"

#include "engine/core/diagnostics.h"
#include "engine/render/texture.h"

namespace zv {

Material Material::Textured(std::string_view texture, zv::Shader shader) {
    return {.Shader = shader, .MainTexture = Texture::Named(texture)};
}

// Returns a reference, so the caller can write through it while the material lives. An unknown
// name throws.
float& Material::FloatNamed(std::string_view name) {
    if (name == "_BlendAmount") return BlendAmount;
    if (name == "_TearReveal") return TearReveal;
    if (name == "_Cutoff") return Cutoff;
    throw Error("A material has no number \"{}\"", name);
}

Color& Material::ColorNamed(std::string_view name) {
    // Both names lead to the same tint, so setting one changes the other.
    if (name == "_Color" || name == "_TintColor") return Tint;
    throw Error("A material has no colour \"{}\"", name);
}

TexturePtr& Material::TextureNamed(std::string_view name) {
    if (name == "_MainTex") return MainTexture;
    if (name == "_OverlayTex") return OverlayTex;
    throw Error("A material has no texture \"{}\"", name);
}

bool Material::IsBlended() const {
    // A shader not listed here counts as unblended, so a new see-through one must be added.
    return Shader == Shader::Transparent || Shader == Shader::Decal || Shader == Shader::UnlitTransparent ||
           Shader == Shader::Additive;
}

}  // namespace zv
