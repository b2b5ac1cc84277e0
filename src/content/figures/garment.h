#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "content/figures/wardrobe.h"

// How each outfit is cut and dyed. The rest of the game goes through wardrobe.h.
namespace zv {

enum class Lower { PleatedSkirt, Skirt, Trousers, Shorts };
enum class Collar { Lapels, Sailor, Vee, Shirt, Round, Standing, Wrap };
enum class Neckwear { None, Tie, Bow, Scarf };

struct Cut {
    zv::Lower Lower = Lower::Trousers;
    zv::Collar Collar = Collar::Standing;
    zv::Neckwear Neckwear = Neckwear::None;
    float TopHem = 0.83f;  ///< Heights above the floor.
    float SkirtHem = 0.405f;
    int Buttons = 0;
    bool Pockets = false;
    bool Belt = false;
    bool Bib = false;
    bool Zip = false;
    bool WideSleeves = false;
    bool CoatTails = false;  ///< A skirt over the trousers.
};

enum class Pattern { Plain, Stripes, Plaid, HemStripe, SideStripe, FrontPanel, Diamonds };

/// A ground colour, and a pattern in a second one.
struct Cloth {
    uint32_t Ground = 0;
    zv::Pattern Pattern = Pattern::Plain;
    uint32_t Figure = 0;
};

struct Dyes {
    Cloth Top, Sleeve, Bottom;
    uint32_t Collar = 0, Tie = 0, Trim = 0;
    uint32_t Shirt = 0xF6EFE0;
    uint32_t Cuff = 0xF6EFE0;
    uint32_t Leggings = 0x33364D;
    uint32_t Shoes = 0;  ///< 0 for the school's own, which change at the lockers.
};

struct Garment {
    zv::Cut Cut;
    zv::Dyes Dyes;
};

Garment GarmentOf(Outfit outfit, Wearer wearer);
/// A costume of the game's own colours, cuffs on the hands, for looks that no wardrobe stocks.
TexturePtr DyedCostumeTexture(const Dyes& dyes);

class Image;
/// A whole person in skin `tone`, in these dyes if given, with `paint` over it; made once for each name.
TexturePtr PaintedTexture(const std::string& name, const Dyes* dyes, int tone,
                          const std::function<void(Image&)>& paint = {});

}  // namespace zv
