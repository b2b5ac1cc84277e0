/*
 * Loads sprites and renders letters on first request, packs them into large texture pages and
 * remembers where each one lies. Sprite and Letter look in their caches and hand new pictures to
 * Pack, which takes room from ShelfFor, a row of pictures of similar height. New pictures go to
 * the last page only, and shelves_ describes that page alone. Patches point into the pages, so
 * Tidy drops pages and caches together.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/diagnostics.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite_catalog.h"

namespace zv {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1088;  // the tallest sprite and its margin
constexpr size_t kMostPages = 3;
constexpr int kShelfStep = 8;
constexpr int kMostHalvings = 3;
constexpr Pixel kWhitePixel{255, 255, 255, 255};

const Pixel& Clamped(const Image& image, int x, int y) {
    return image.At(std::clamp(x, 0, image.Width() - 1), std::clamp(y, 0, image.Height() - 1));
}

/// The mean of a square of pixels, in which the clear ones lend no colour.
Pixel Mean(const Image& image, int left, int top, int side) {
    // Colour is weighted by alpha. One opaque red pixel among three clear ones sums to red 255 *
    // 255 and alpha 255, giving full red with alpha 255 / 4 = 63.
    glm::ivec4 sum(0);
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const Pixel& pixel = Clamped(image, x, y);
            sum += glm::ivec4(pixel.r, pixel.g, pixel.b, 1) * int{pixel.a};
        }
    }
    // The 1 prevents a division by zero where the whole square is clear.
    const glm::u8vec3 color(glm::ivec3(sum) / std::max(sum.a, 1));
    return {color.r, color.g, color.b, static_cast<uint8_t>(sum.a / (side * side))};
}

Image Halved(const Image& image) {
    // Odd sizes round up, 5 to 3, and the last square then reads the edge pixel twice.
    Image half((image.Width() + 1) / 2, (image.Height() + 1) / 2);
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) half.At(x, y) = Mean(image, 2 * x, 2 * y, 2);
    }
    return half;
}

}  // namespace

Atlas& Atlas::Shared() {
    static Atlas atlas;
    return atlas;
}

TexturePatch Atlas::Sprite(const SpriteInfo& sprite, float scale) {
    int halvings = 0;
    // A scale of 0.2 becomes 0.4, then 0.8, which makes two halvings. The copy is thus at most
    // halved in size when drawn, unless the limit stops the loop first.
    for (; scale < 0.5f && halvings < kMostHalvings; scale *= 2) ++halvings;
    // The key holds the sprite's address, so a SpriteInfo must not move while it is cached.
    const auto [entry, fresh] = sprites_.try_emplace({&sprite, halvings});
    if (!fresh) return entry->second;

    std::optional<Image> image = Image::Load(sprite.Path);
    if (!image || image->Width() + 2 > kPageWidth || image->Height() + 2 > kPageHeight) {
        ReportMissing("sprite", sprite.Path);
        // White is cached under the sprite's key, so a bad file is not loaded again at each draw.
        return entry->second = White();
    }
    for (int i = 0; i < halvings; ++i) image = Halved(*image);
    return entry->second = Pack(*image);
}

const Atlas::Glyph& Atlas::Letter(Font font, char32_t letter, float pixels, float outline, int phase) {
    // 17.1 pixels make 68 steps, which is 17.0. The rounded sizes are also what gets rendered, so
    // requests that share a key get the same picture.
    const auto size_steps = static_cast<uint16_t>(std::lround(pixels / kSizeStep));
    const auto outline_steps = static_cast<uint8_t>(std::min(std::lround(outline / kSizeStep), 255L));
    // The letter takes the bits from 32 up, the size 16 to 31, the outline 8 to 15, the font 4 to
    // 7 and the phase 0 to 3. Font and phase must therefore stay below 16.
    const uint64_t key = uint64_t{letter} << 32 | uint64_t{size_steps} << 16 | uint64_t{outline_steps} << 8 |
                         static_cast<uint64_t>(font) << 4 | static_cast<uint64_t>(phase);
    const auto [entry, fresh] = glyphs_.try_emplace(key);
    if (fresh) {
        const float shift = static_cast<float>(phase) / kPhases;
        const GlyphImage glyph = RenderGlyph(font, letter, size_steps * kSizeStep, outline_steps * kSizeStep, shift);
        const Image& image = glyph.Coverage;
        if (image.Width() > 0) {
            // The offset is to the picture's lower left corner. Without a picture the entry keeps
            // its zero size, and the blank is remembered too.
            entry->second = {Pack(image), {glyph.Left, glyph.Top - image.Height()}, {image.Width(), image.Height()}};
        }
    }
    return entry->second;
}

TexturePatch Atlas::White() {
    if (!white_.Page) white_ = Pack(Image(1, 1, kWhitePixel));
    return white_;
}

void Atlas::Tidy() {
    if (pages_.size() > kMostPages) *this = {};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    // A height of 33 becomes 40, which fits shelves from 40 to 53 high. A taller shelf would waste
    // too much room.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        const bool snug = shelf.Height >= height && shelf.Height <= height + height / 3;
        if (snug && shelf.Used + width <= kPageWidth) return shelf;
    }
    int top = shelves_.empty() ? 0 : shelves_.back().Top + shelves_.back().Height;
    if (pages_.empty() || top + height > kPageHeight) {
        const TexturePtr& page = pages_.emplace_back(Texture::From(Image(kPageWidth, kPageHeight), "Interface atlas"));
        page->Mipmaps = false;
        page->Repeat = false;
        // The old page's shelves are forgotten, so it takes no more pictures, but patches on it
        // stay valid.
        shelves_.clear();
        top = 0;
    }
    return shelves_.emplace_back(Shelf{top, height, 0});
}

TexturePatch Atlas::Pack(const Image& image) {
    // The edge is repeated one pixel outwards, so that filtering never reaches a neighbour.
    Shelf& shelf = ShelfFor(image.Width() + 2, image.Height() + 2);
    const int left = shelf.Used + 1;
    const int top = shelf.Top + 1;
    shelf.Used += image.Width() + 2;

    Image padded(image.Width() + 2, image.Height() + 2);
    for (int y = 0; y < padded.Height(); ++y) {
        for (int x = 0; x < padded.Width(); ++x) padded.At(x, y) = Clamped(image, x - 1, y - 1);
    }
    pages_.back()->Paste(padded, left - 1, top - 1);
    const Vec2 page_size(kPageWidth, kPageHeight);
    // Rows count down from the page's top but texture coordinates go up from its bottom. A picture
    // 50 high at top 1 begins at 1088 - 1 - 50 = 1037. The patch leaves out the repeated edge.
    const Vec2 low(left, kPageHeight - top - image.Height());
    return {pages_.back().get(), low / page_size, (low + Vec2(image.Width(), image.Height())) / page_size};
}

}  // namespace zv
