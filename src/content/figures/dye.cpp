/*
 * Blends eight paints across the colour cube by hue, then fades towards the black one by
 * brightness.
 */
#include "content/figures/dye.h"

namespace zv {
namespace {

/// The corners of the colour cube: black, red, green, yellow, blue, purple, cyan, white.
constexpr uint32_t kHairPaints[] = {0x16151F, 0xD24B3A, 0x69A566, 0xFAD67A, 0x4A69B8, 0xA36CC0, 0x74CBD0, 0xFFFFFF};
constexpr uint32_t kEyePaints[] = {0x16151F, 0xF0483E, 0x58C86E, 0xFFCF4A, 0x528CFF, 0xC070F0, 0x4FDCE4, 0xFFFFFF};

Color Dye(const Color& named, const uint32_t (&paints)[8], float grey_darkening) {
    // The floor of 0.001 keeps pure black from dividing by zero.
    const Vec3 rgb = glm::clamp(named.Rgb(), 0.001f, 1.0f);
    const float value = std::max({rgb.r, rgb.g, rgb.b});
    const Vec3 hue = rgb / value;
    const auto red = [&](int corner) {
        return Lerp(Color::Hex(paints[corner]), Color::Hex(paints[corner + 1]), hue.r);
    };
    const Color bright = Lerp(Lerp(red(0), red(2), hue.g), Lerp(red(4), red(6), hue.g), hue.b);
    const float greyness = std::min({hue.r, hue.g, hue.b});
    // Greys darken faster: for (0.5, 0.5, 0.5) hair goes 0.5^2.6, about 0.16 of the way to white,
    // and eyes 0.5^1.2, about 0.44.
    return Lerp(Color::Hex(paints[0]), bright, std::pow(value, 1.1f + grey_darkening * greyness));
}

}  // namespace

Color HairDye(const Color& named) {
    return Dye(named, kHairPaints, 1.5f);
}
Color EyeDye(const Color& named) {
    return Dye(named, kEyePaints, 0.1f);
}

}  // namespace zv
