#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zv {

class Image;
class MeshBuilder;

/// The parts of a figure's texture. Clothes, faces, hair and overlays all share this one layout, so any texture in any
/// slot still shows a dressed person. Those up to `Sleeve` are areas; the rest are single colours.
enum class Patch {
    Face,
    Top,
    Bottom,
    Legs,
    Hair,
    Sleeve,
    Skin,
    Hand,
    Iris,
    Shirt,
    Collar,
    Tie,
    Trim,
    Cuff,
    Shoe,
    ShoeToe,
    Sole,
    Button,
    Ribbon,
    Bead,
    Band,
    Streak,
};

inline constexpr int kAtlasSize = 128;

/// The texture coordinate of a place in the patch, from (0, 0) at its bottom left to (1, 1).
Vec2 UvOf(Patch patch, Vec2 place = {0.5f, 0.5f});

/// The shapes that follow take their colour from the patch.
MeshBuilder& Use(MeshBuilder& builder, Patch patch);

/// Paints a patch; `paint` gets the same places as `UvOf`.
void Fill(Image& image, Patch patch, const std::function<Color(Vec2)>& paint);
void Fill(Image& image, Patch patch, uint32_t hex);

}  // namespace zv
