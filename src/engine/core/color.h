/*
 * Holds a colour as four floats, with tinting, shading and mixing, and names the shared colours.
 * Most operations are constexpr, so that the palette is built at compile time from hex values.
 * Mixing passes through Vec4 to use the Lerp for vectors.
 */
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace zv {

/// Components run from 0 to 1 but are never clamped.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Takes 0xRRGGBB and ignores higher bits. 0x2F7F86 gives 47 / 255, 127 / 255 and 134 / 255,
    // about 0.18, 0.5 and 0.53.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
                static_cast<float>(rgb & 0xFF) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above; alpha is kept.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }

    // Multiplies alpha too, so an opaque white tint changes nothing.
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    // Compares the floats exactly, so nearly equal colours differ.
    constexpr bool operator==(const Color&) const = default;
};

inline Color Lerp(const Color& from, const Color& to, float factor) {
    const Vec4 mixed = Lerp(from.Rgba(), to.Rgba(), factor);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
// Its colour is black, so mixing from it darkens on the way; start from the target's WithAlpha(0)
// to fade only the alpha.
inline constexpr Color kTransparent{0, 0, 0, 0};

namespace palette {
inline constexpr Color kInk = Color::Hex(0x23263A);
inline constexpr Color kPaper = Color::Hex(0xF6EFE0);
inline constexpr Color kTeal = Color::Hex(0x2F7F86);
inline constexpr Color kVermilion = Color::Hex(0xD9482B);
inline constexpr Color kGold = Color::Hex(0xE7B13F);
inline constexpr Color kBlossom = Color::Hex(0xF2B8C6);
inline constexpr Color kLeaf = Color::Hex(0x6FA35B);
inline constexpr Color kWood = Color::Hex(0xB98A5A);
inline constexpr Color kSky = Color::Hex(0xA9D3E8);
}  // namespace palette

}  // namespace zv
