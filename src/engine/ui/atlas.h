#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/text_style.h"

namespace zv {

struct SpriteInfo;

/// A rectangle of a texture.
struct TexturePatch {
    const Texture* Page = nullptr;
    Vec2 UvMin{0, 0};
    Vec2 UvMax{1, 1};

    /// The texture coordinate of a point given as shares of the patch, from its bottom left.
    Vec2 Uv(Vec2 share) const { return UvMin + (UvMax - UvMin) * share; }
};

/// Packs sprites and letters into one texture as they are first drawn, so that a screen is a single draw call.
class Atlas {
public:
    /// A letter's picture lies at `Offset` from the pen and has `Size`, both in pixels. A blank has no size.
    struct Glyph {
        TexturePatch Patch;
        Vec2 Offset{};
        Vec2 Size{};
    };

    /// A letter can be asked for at this many places within a pixel.
    static constexpr int kPhases = 3;
    /// Font sizes and outlines are rounded to this share of a pixel.
    static constexpr float kSizeStep = 0.25f;

    static Atlas& Shared();

    /// `scale` is the pixels that one of the sprite's own will cover; a smaller copy is made where that avoids shimmer.
    TexturePatch Sprite(const SpriteInfo& sprite, float scale);
    const Glyph& Letter(Font font, char32_t letter, float pixels, float outline, int phase);
    /// A patch of plain white.
    TexturePatch White();
    /// Lets go of what overflowed. Call it only between pictures, since patches handed out before become invalid.
    void Tidy();

private:
    struct Shelf {
        int Top = 0;
        int Height = 0;
        int Used = 0;
    };

    TexturePatch Pack(const Image& image);
    Shelf& ShelfFor(int width, int height);

    std::vector<TexturePtr> pages_;
    std::vector<Shelf> shelves_;
    std::map<std::pair<const SpriteInfo*, int>, TexturePatch> sprites_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    TexturePatch white_;
};

}  // namespace zv
