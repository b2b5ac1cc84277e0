/*
 * Holds the cut and colours of every outfit in two tables and looks them up by `Outfit`. The six
 * uniforms are written for girls, and `ForBoys` derives the boys' versions from them; the other
 * outfits are the same for every wearer. In a row, the cut names its fields, but the dyes go by
 * position: top, sleeve, bottom, collar, tie, trim, shirt, cuff, leggings, shoes. A row may stop
 * early and keep the defaults of `Dyes` for the rest, so a uniform that names no shoes gets the
 * school's own.
 */
#include "content/figures/garment.h"

namespace zv {
namespace {

constexpr uint32_t kTeal = 0x2F8A90, kDeepTeal = 0x22646C, kScarlet = 0xD9482B, kGold = 0xE7B13F, kPaper = 0xF6EFE0,
                   kChalk = 0xFBF8F2, kInk = 0x2B2F47, kNavy = 0x39466E, kSlate = 0x555C78, kCamel = 0xD9B277,
                   kWine = 0x8C3446, kMoss = 0x56785A, kBlossom = 0xF2B8C6, kSky = 0xA9D3E8;

using enum Pattern;
constexpr Lower kPleats = Lower::PleatedSkirt;

// clang-format off
/// The girls' uniforms: blazer, sailor, jumper, dark blazer, black suit, waistcoat.
constexpr Garment kUniforms[kUniformCount] = {
    {{.Lower = kPleats, .Collar = Collar::Lapels, .Neckwear = Neckwear::Bow, .TopHem = 0.85f, .Buttons = 2, .Pockets = true},
     {{kTeal}, {kTeal}, {kNavy, HemStripe, kPaper}, kDeepTeal, kScarlet, kDeepTeal}},
    {{.Lower = kPleats, .Collar = Collar::Sailor, .Neckwear = Neckwear::Scarf, .TopHem = 0.88f, .SkirtHem = 0.3f},
     {{kPaper}, {kPaper}, {kDeepTeal, HemStripe, kGold}, kDeepTeal, kGold, kPaper, kPaper, kDeepTeal}},
    {{.Lower = kPleats, .Collar = Collar::Vee, .Neckwear = Neckwear::Tie},
     {{kCamel, HemStripe, kWine}, {kCamel}, {kMoss, Plaid, kInk}, kWine, kMoss, kWine}},
    {{.Lower = kPleats, .Collar = Collar::Lapels, .Neckwear = Neckwear::Tie, .TopHem = 0.85f, .Buttons = 2, .Pockets = true},
     {{kWine}, {kWine}, {0x8A8798, Plaid, kSlate}, 0x692636, kGold, 0x692636}},
    {{.Lower = kPleats, .Collar = Collar::Lapels, .Neckwear = Neckwear::Tie, .Buttons = 2, .Pockets = true},
     {{kInk}, {kInk}, {kInk, HemStripe, kScarlet}, 0x434865, kScarlet, 0x434865}},
    {{.Lower = kPleats, .Collar = Collar::Round, .Neckwear = Neckwear::Bow, .TopHem = 0.89f, .Buttons = 3},
     {{0x6F8FC4}, {kChalk}, {0x6F8FC4, HemStripe, kChalk}, kChalk, kNavy, kNavy, kChalk, 0x6F8FC4}},
};

/// From `Outfit::Robe` on.
constexpr Garment kOthers[] = {
    {{.Lower = Lower::Skirt, .Collar = Collar::Wrap, .TopHem = 0.9f, .SkirtHem = 0.09f, .Belt = true, .WideSleeves = true},
     {{kSky, Diamonds, kChalk}, {kSky, Diamonds, kChalk}, {kSky, Diamonds, kChalk}, kChalk, kNavy, kNavy, kChalk, kChalk, kChalk, kChalk}},
    {{.Lower = Lower::Shorts, .Zip = true},
     {{kNavy, SideStripe, kSky}, {kTeal}, {kNavy, HemStripe, kSky}, kTeal, kSky, kSky, kNavy, kSky, kInk, kSky}},
    {{.Zip = true},
     {{kChalk, HemStripe, kScarlet}, {kScarlet, SideStripe, kChalk}, {kScarlet, SideStripe, kChalk}, kScarlet, kScarlet, kScarlet, kChalk, kChalk, kInk, kChalk}},
    {{.Collar = Collar::Wrap, .TopHem = 0.79f, .Belt = true, .WideSleeves = true},
     {{kChalk}, {kChalk}, {kChalk}, 0xDDD8CE, kInk, kInk, kNavy, kChalk, kChalk, 0xDDD8CE}},
    {{.Lower = Lower::Skirt, .Collar = Collar::Shirt, .TopHem = 0.9f, .Belt = true, .Bib = true},
     {{kPaper}, {kPaper}, {kNavy, FrontPanel, kGold}, kChalk, 0xC48E2A, kGold}},
    {{.Collar = Collar::Lapels, .Neckwear = Neckwear::Tie, .TopHem = 0.86f, .SkirtHem = 0.45f, .Buttons = 3, .Pockets = true, .CoatTails = true},
     {{kChalk}, {kChalk}, {kSlate}, 0xDDE3E8, kScarlet, 0xDDE3E8, kTeal, kChalk}},
    // Pyjamas in sky and chalk, with a blossom collar: in lamplight pale pink stripes read as skin at the shoulders.
    {{.Collar = Collar::Round, .TopHem = 0.8f, .Buttons = 4, .WideSleeves = true},
     {{kSky, Stripes, kChalk}, {kSky, Stripes, kChalk}, {kSky, Stripes, kChalk}, kBlossom, kChalk, kBlossom, kChalk, kBlossom, kChalk, kSky}},
    {{.Lower = Lower::Skirt, .Collar = Collar::Lapels, .Neckwear = Neckwear::Scarf, .TopHem = 0.82f, .SkirtHem = 0.28f, .Buttons = 2, .Pockets = true},
     {{0xA9764A}, {0xA9764A}, {0x4C4358}, 0x835733, kMoss, 0x835733, kPaper, kPaper, 0x33364D, kInk}},
    {{.Zip = true},
     {{0x4F9150, HemStripe, kChalk}, {0x4F9150, SideStripe, kChalk}, {0x3A6E40, SideStripe, kChalk}, kChalk, kGold, kChalk, kChalk, kChalk, kInk, kChalk}},
    {{.Collar = Collar::Round, .TopHem = 0.86f, .SkirtHem = 0.5f, .Buttons = 3, .Pockets = true, .CoatTails = true},
     {{kChalk}, {kChalk}, {0x8FCDBE}, 0x8FCDBE, kScarlet, 0x8FCDBE, kChalk, 0x8FCDBE, kChalk, kChalk}},
    {{.Belt = true, .Zip = true},
     {{kSlate, SideStripe, kInk}, {kSlate}, {kSlate, SideStripe, kInk}, kInk, kGold, kGold, kSlate, kInk, kInk, kInk}},
    {{.Collar = Collar::Lapels, .Neckwear = Neckwear::Tie, .TopHem = 0.79f, .Buttons = 2, .Pockets = true},
     {{0x4A4550}, {0x4A4550}, {0x4A4550}, 0x37333D, kWine, 0x37333D, kChalk, kChalk, kInk, kInk}},
    {{.Collar = Collar::Shirt, .Neckwear = Neckwear::Tie, .TopHem = 0.82f, .Pockets = true, .Belt = true},
     {{0x3D5590}, {0x3D5590, SideStripe, kGold}, {kInk}, kSky, kInk, kInk, kSky, kSky, kInk, kInk}},
};
// clang-format on

/// A boy's uniform has the girls' colours, with trousers and a tie.
Garment ForBoys(Garment garment) {
    // `garment` came by value, so these changes stay out of the constant table.
    Cut& cut = garment.Cut;
    cut.Lower = Lower::Trousers;
    cut.Neckwear = Neckwear::Tie;
    // Heights are above the floor, so this makes the jacket longer: the blazer's hem goes from
    // 0.85 to 0.81, and the jumper's from the default 0.83 to 0.79.
    cut.TopHem -= 0.04f;
    // A stripe along the hem belongs to the skirts; trousers keep only the ground colour. Plaid is
    // left as it is, so the jumper's and the dark blazer's trousers are still checked.
    if (garment.Dyes.Bottom.Pattern == HemStripe) garment.Dyes.Bottom.Pattern = Plain;
    if (cut.Collar == Collar::Round) cut.Collar = Collar::Shirt;
    // The sailor suit has no counterpart in trousers, so it becomes a buttoned jacket with a
    // standing collar.
    if (cut.Collar == Collar::Sailor) {
        // This replaces the whole cut, including what was set above: fields not named here return
        // to the defaults of `Cut`, which means trousers, a standing collar and no neckwear. The
        // hem is exactly 0.8, not the 0.84 worked out before.
        cut = {.TopHem = 0.8f, .Buttons = 5, .Pockets = true};
        // The same teal as the ground of the bottom, whose hem stripe is already gone, so jacket
        // and trousers match.
        garment.Dyes.Top = garment.Dyes.Sleeve = {kDeepTeal};
        garment.Dyes.Cuff = garment.Dyes.Collar = kPaper;
    }
    return garment;
}

}  // namespace

Garment GarmentOf(Outfit outfit, Wearer wearer) {
    // The second table starts at `Robe`, so its rows must follow the order of `Outfit` from there
    // on. Its size is taken from the rows themselves, so the compiler does not notice a missing
    // one. `wearer` plays no part here.
    if (outfit >= Outfit::Robe) return kOthers[static_cast<int>(outfit) - static_cast<int>(Outfit::Robe)];
    // Everything before `Robe` is a uniform, and its value is used directly as the row, so the
    // uniforms must be numbered from 0 without gaps.
    const Garment& uniform = kUniforms[static_cast<int>(outfit)];
    // Every wearer but a boy gets the row unchanged, the protagonist included.
    return wearer == Wearer::Boy ? ForBoys(uniform) : uniform;
}

}  // namespace zv
