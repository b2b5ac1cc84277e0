/*
 * Splits one square texture into patches and converts between a place in a patch and the pixels
 * behind it. UvOf goes from place to texture coordinate and Fill goes the other way, so both rest
 * on the same layout table. Use hands a patch's two corners to a mesh builder.
 */
#include "content/figures/atlas.h"

#include "engine/render/image.h"
#include "engine/render/mesh_builder.h"

namespace zv {
namespace {

/// In pixels from the top left. The overlays in art/figures/ are drawn to the same places.
struct Area {
    int Left, Top, Width, Height;
};

// Indexed by Patch, so the order must match Face to Sleeve.
constexpr Area kAreas[] = {{0, 0, 64, 64},  {64, 0, 64, 32},  {64, 32, 64, 32},
                           {0, 64, 32, 64}, {32, 64, 32, 32}, {32, 96, 32, 32}};
constexpr int kSwatchSize = 16;
constexpr int kSwatchesAcross = 4;

bool IsSwatch(Patch patch) {
    return patch >= Patch::Skin;
}

// Swatches fill the lower right quarter row by row: Tie is number 5, so it goes to column 1 of row
// 1, at pixel (80, 80).
Area AreaOf(Patch patch) {
    if (!IsSwatch(patch)) return kAreas[static_cast<int>(patch)];
    const int number = static_cast<int>(patch) - static_cast<int>(Patch::Skin);
    return {kAtlasSize / 2 + number % kSwatchesAcross * kSwatchSize,
            kAtlasSize / 2 + number / kSwatchesAcross * kSwatchSize, kSwatchSize, kSwatchSize};
}

}  // namespace

Vec2 UvOf(Patch patch, Vec2 place) {
    const Area area = AreaOf(patch);
    place = IsSwatch(patch) ? Vec2(0.5f) : glm::clamp(place, 0.0f, 1.0f);
    // A pixel's margin keeps the neighbours from bleeding in.
    const Vec2 pixel(area.Left + 1 + place.x * (area.Width - 2), area.Top + 1 + (1 - place.y) * (area.Height - 2));
    return {pixel.x / kAtlasSize, 1 - pixel.y / kAtlasSize};
}

MeshBuilder& Use(MeshBuilder& builder, Patch patch) {
    return builder.UvRect(UvOf(patch, {0, 0}), UvOf(patch, {1, 1}));
}

void Fill(Image& image, Patch patch, const std::function<Color(Vec2)>& paint) {
    const Area area = AreaOf(patch);
    for (int y = 0; y < area.Height; ++y) {
        for (int x = 0; x < area.Width; ++x) {
            // Inverts UvOf at the pixel's centre. The margin falls outside 0 to 1 and is clamped,
            // which repeats the edge colour there.
            const Vec2 place((x - 0.5f) / (area.Width - 2), 1 - (y - 0.5f) / (area.Height - 2));
            image.At(area.Left + x, area.Top + y) = Pixel::From(paint(glm::clamp(place, 0.0f, 0.999f)));
        }
    }
}

void Fill(Image& image, Patch patch, uint32_t hex) {
    const Area area = AreaOf(patch);
    const Pixel pixel = Pixel::From(Color::Hex(hex));
    for (int y = 0; y < area.Height; ++y) std::fill_n(&image.At(area.Left, area.Top + y), area.Width, pixel);
}

}  // namespace zv
