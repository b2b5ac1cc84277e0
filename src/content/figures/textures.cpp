/*
 * Paints the atlas textures for outfits, skin, hair with eyes, and stockings. Apart from
 * stockings, a texture starts as a copy of `WholePerson` and has its own patches painted over, so
 * the patches it skips still show skin and clothes. Later fills cover earlier ones, so their order
 * matters. Except in `DyedCostumeTexture`, the finished picture goes through `Memo` under the
 * arguments that tell it apart; a new argument that changes the picture must join that key.
 */
#include <cmath>

#include "content/figures/atlas.h"
#include "content/figures/garment.h"
#include "content/figures/hair.h"
#include "content/figures/head.h"
#include "content/figures/memo.h"
#include "engine/core/diagnostics.h"
#include "engine/render/texture.h"

namespace zv {
namespace {

constexpr uint32_t kSkinTones[kSkinToneCount] = {0xFBDDC6, 0xFDE6D6, 0xF5D0B0, 0xEDBF98,
                                                 0xC48C62, 0x94603F, 0xD9A070, 0xF3E6E2};
// A tint that is multiplied into the skin, so that a blush on dark skin stays darker than one on
// pale skin.
constexpr uint32_t kCheek = 0xF0786E;
/// A captive kept in the dark: her colour drains towards this grey, and her cheeks lose their pink.
constexpr uint32_t kDrainedGrey = 0xE4E2E6;
constexpr float kDrainedShare = 0.45f;
constexpr uint32_t kSock = 0xF1ECE2;
/// How far up the legs' patch, which ends under the skirt, a sock reaches.
constexpr float kSockTop = 0.27f;

// Rounds down instead of towards zero, so a negative value also lands in 0 to 1: -0.25 gives 0.75.
float Fraction(float value) {
    return value - std::floor(value);
}

// Tells whether a point of the patch, with both coordinates from 0 to 1, takes the figure's
// colour. `SideStripe` folds the patch about its middle, so one test yields two stripes, around x
// = 0.25 and x = 0.75. `Plain` and `Plaid` would get false here; `Weave` deals with them itself.
bool InPattern(Pattern pattern, Vec2 at) {
    switch (pattern) {
        case Pattern::Stripes:
            return Fraction(at.x * 8) < 0.4f;
        case Pattern::HemStripe:
            return at.y > 0.08f && at.y < 0.14f;
        case Pattern::SideStripe:
            return std::abs(std::abs(at.x - 0.5f) - 0.25f) < 0.035f;
        case Pattern::FrontPanel:
            return std::abs(at.x - 0.5f) < 0.16f && at.y > 0.12f;
        case Pattern::Diamonds:
            return std::abs(Fraction(at.x * 6) - 0.5f) + std::abs(Fraction(at.y * 3) - 0.5f) < 0.24f;
        default:
            return false;
    }
}

void Weave(Image& image, Patch patch, const Cloth& cloth) {
    if (cloth.Pattern == Pattern::Plain) return Fill(image, patch, cloth.Ground);
    const Color ground = Color::Hex(cloth.Ground), figure = Color::Hex(cloth.Figure);
    Fill(image, patch, [&](Vec2 at) {
        if (cloth.Pattern != Pattern::Plaid) return InPattern(cloth.Pattern, at) ? figure : ground;
        // Adds up the bands that cover the point: none leaves the ground, one mixes in 0.35 of the
        // figure's colour, and a crossing 0.7.
        return Lerp(ground, figure, 0.35f * ((Fraction(at.x * 10) < 0.4f) + (Fraction(at.y * 5) < 0.4f)));
    });
}

void PaintSkin(Image& image, int tone, bool drained = false) {
    const Color fresh = Color::Hex(kSkinTones[tone]);
    const Color skin = drained ? Lerp(fresh, Color::Hex(kDrainedGrey), kDrainedShare) : fresh;
    const Color cheek = drained ? skin : Lerp(skin, skin * Color::Hex(kCheek), 0.3f);
    const Vec2 cheek_place = FacePlace({0.058f, 1.422f, 1});
    Fill(image, Patch::Face, [&](Vec2 at) {
        // Folds the left half of the face onto the right, so one cheek's place serves both: x =
        // 0.3 is measured as 0.7. Stretching y by 1.9 makes the blush wider than it is high. It is
        // full within 0.02 of its centre and gone at 0.13.
        const Vec2 offset(std::abs(at.x - 0.5f) + 0.5f - cheek_place.x, (at.y - cheek_place.y) * 1.9f);
        return Lerp(cheek, skin, SmoothStep(0.02f, 0.13f, glm::length(offset)));
    });
    Fill(image, Patch::Skin, [&](Vec2) { return skin; });
    Fill(image, Patch::Hand, [&](Vec2) { return skin; });
}

void PaintShoes(Image& image, const Dyes& dyes, Footwear footwear) {
    struct Shoe {
        uint32_t Upper, Toe, Sole;
    };
    constexpr Shoe kShoes[] = {{0xFBF8F2, 0x2F8A90, 0x2F8A90}, {0x6B412C, 0x7A4C33, 0x33262A}, {kSock, kSock, kSock}};
    // A shoe dye of 0 means that the garment brings no shoes, so pure black cannot be used as one.
    // Socks win over a garment's own shoes.
    const bool own = dyes.Shoes != 0 && footwear != Footwear::Socks;
    const Shoe shoe = own ? Shoe{dyes.Shoes, dyes.Shoes, 0x77727C} : kShoes[static_cast<int>(footwear)];
    Fill(image, Patch::Shoe, shoe.Upper);
    Fill(image, Patch::ShoeToe, shoe.Toe);
    Fill(image, Patch::Sole, shoe.Sole);
    // A garment with its own shoes has leggings down to the foot, even when `footwear` is `Socks`;
    // otherwise a sock covers the lowest 0.27 of the patch.
    const Color leggings = Color::Hex(dyes.Leggings), sock = dyes.Shoes != 0 ? leggings : Color::Hex(kSock);
    Fill(image, Patch::Legs, [&](Vec2 at) { return at.y < kSockTop ? sock : leggings; });
}

void PaintClothes(Image& image, const Dyes& dyes, Footwear footwear) {
    Weave(image, Patch::Top, dyes.Top);
    Weave(image, Patch::Sleeve, dyes.Sleeve);
    Weave(image, Patch::Bottom, dyes.Bottom);
    Fill(image, Patch::Shirt, dyes.Shirt);
    Fill(image, Patch::Collar, dyes.Collar);
    Fill(image, Patch::Tie, dyes.Tie);
    Fill(image, Patch::Trim, dyes.Trim);
    Fill(image, Patch::Cuff, dyes.Cuff);
    Fill(image, Patch::Button, 0xE7B13F);
    PaintShoes(image, dyes, footwear);
}

/// Every texture starts as a whole person in the first uniform.
Image WholePerson() {
    // The image is returned by value, so callers can paint over theirs without spoiling the next
    // one's start.
    return Memo([] {
        Image image(kAtlasSize, kAtlasSize, Pixel::From(Color::Hex(0xFFFFFF)));
        PaintSkin(image, 0);
        PaintClothes(image, GarmentOf(Outfit::Uniform1, Wearer::Girl).Dyes, Footwear::Indoor);
        return image;
    });
}

TexturePtr Finish(Image image, std::string name) {
    TexturePtr texture = Texture::From(std::move(image), std::move(name));
    texture->Mipmaps = false;  // Smaller copies would run the patches together.
    return texture;
}

// Works on a copy of the garment's dyes. Assigning a `Cloth` replaces its pattern along with its
// colours. Other stylings pass through unchanged; `Gloved` is painted later, by `OutfitTexture`.
Dyes Restyled(Dyes dyes, Styling styling) {
    if (styling == Styling::Ganguro) {
        dyes.Top = dyes.Sleeve = {0xF3A5BC};
        dyes.Collar = dyes.Trim = 0xDB7C9C;
        dyes.Tie = 0xE7B13F;
    }
    if (styling == Styling::Occult) {
        dyes.Top = dyes.Sleeve = {0x3B2F55};
        dyes.Bottom = {0x26223A, Pattern::HemStripe, 0x8F6BC0};
        dyes.Collar = dyes.Trim = 0x26223A;
        dyes.Tie = 0x8F6BC0;
    }
    if (styling == Styling::Hunter) {
        dyes.Top = dyes.Sleeve = {0x23263A};
        dyes.Bottom = {0x1A1C2B, Pattern::HemStripe, 0xD9482B};
        dyes.Collar = dyes.Trim = 0xD9482B;
        dyes.Tie = dyes.Leggings = 0x1A1C2B;
        dyes.Shirt = dyes.Cuff = 0x5A5F78;
    }
    return dyes;
}

struct Stockings {
    std::string_view Name;
    uint32_t Ground;
    uint32_t Bands = 0;
    // With 0 the fraction in `StockingsTexture` stays 0, so the ground shows everywhere and
    // `Bands` has no effect.
    float BandCount = 0;
    float Height = 1;
};

constexpr Stockings kStockings[] = {
    {"Red", 0xB8402F},
    {"Yellow", 0xE2B640},
    {"Green", 0x5A9150},
    {"Cyan", 0x56B4BC},
    {"Blue", 0x3E5CA6},
    {"Purple", 0x7D55A3},
    {"Black", 0x23263A},
    {"ShortGreen", 0x5A9150, 0, 0, 0.4f},
    {"Rinaka", 0x2F7F86, 0xF6EFE0, 2},
    {"Ziri", 0xF6EFE0, 0xD9482B, 6},
    {"Virezi", 0x23263A, 0x8F6BC0, 6},
    {"Ziz", 0xE7B13F, 0x23263A, 4},
    {"Vozav", 0xA9D3E8, 0xFBF8F2, 5},
    {"Vedezu", 0x8C3446, 0x23263A, 3},
    {"Rudeze", 0xFBF8F2, 0x6FA35B, 8},
};

}  // namespace

TexturePtr OutfitTexture(Outfit outfit, Wearer wearer, Footwear footwear, Styling styling) {
    const auto paint = [&] {
        const Dyes dyes = Restyled(GarmentOf(outfit, wearer).Dyes, styling);
        Image image = WholePerson();
        PaintClothes(image, dyes, footwear);
        if (styling == Styling::Gloved) Fill(image, Patch::Hand, 0xE9EEF5);
        // Comes after the gloves, so a costume's cuff colour wins on the hands.
        if (outfit == Outfit::Costume) Fill(image, Patch::Hand, dyes.Cuff);
        return Finish(std::move(image), "Outfit");
    };
    // Wearers other than `Boy` share one key, so `GarmentOf` has to give them the same dyes.
    return Memo(paint, outfit, wearer == Wearer::Boy, footwear, styling);
}

// The name alone is the key: a different tone, dye or painter needs a different name. Null `dyes`
// keep the first uniform, and `paint` runs last, over skin and clothes.
TexturePtr PaintedTexture(const std::string& name, const Dyes* dyes, int tone,
                          const std::function<void(Image&)>& paint) {
    const auto make = [&] {
        Image image = WholePerson();
        PaintSkin(image, tone);
        if (dyes) PaintClothes(image, *dyes, Footwear::Indoor);
        if (paint) paint(image);
        return Finish(std::move(image), name);
    };
    return Memo(make, name);
}

TexturePtr DyedCostumeTexture(const Dyes& dyes) {
    Image image = WholePerson();
    PaintClothes(image, dyes, Footwear::Indoor);
    Fill(image, Patch::Hand, dyes.Cuff);
    return Finish(std::move(image), "Costume");
}

TexturePtr SkinTexture(int tone, bool drained) {
    // Must come before painting, because `PaintSkin` indexes the table of tones without a check.
    if (tone < 0 || tone >= kSkinToneCount) throw Error("There is no skin tone {}", tone);
    const auto paint = [&] {
        Image image = WholePerson();
        PaintSkin(image, tone, drained);
        return Finish(std::move(image), drained ? "DrainedSkin" : "Skin");
    };
    return Memo(paint, tone, drained);
}

TexturePtr HairTexture(uint32_t hair, uint32_t eyes) {
    const auto paint = [&] {
        Image image = WholePerson();
        Fill(image, Patch::Hair, hair);
        Fill(image, Patch::Iris, eyes);
        return Finish(std::move(image), "Hair");
    };
    return Memo(paint, hair, eyes);
}

TexturePtr StockingsTexture(std::string_view name) {
    const Stockings* pair = std::ranges::find(kStockings, name, &Stockings::Name);
    // An unknown name gives null, not an error, so callers must be ready for it.
    if (pair == std::end(kStockings)) return nullptr;
    const auto paint = [&] {
        Image image(kAtlasSize, kAtlasSize);
        Fill(image, Patch::Legs, [&](Vec2 at) {
            // The top 0.4 of each repeat takes the band's colour. With two bands, as for "Rinaka",
            // these lie at 0.3 to 0.5 and 0.8 to 1 of the patch's height. Above `Height` the alpha
            // drops to 0, so "ShortGreen" ends at 0.4.
            Color color = Color::Hex(Fraction(at.y * pair->BandCount) > 0.6f ? pair->Bands : pair->Ground);
            color.a = at.y < pair->Height ? 1 : 0;
            return color;
        });
        return Finish(std::move(image), "Stockings");
    };
    return Memo(paint, pair);
}

}  // namespace zv
