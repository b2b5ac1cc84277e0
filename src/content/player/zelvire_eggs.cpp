// The hidden looks' bodies, textures, pieces and skies, put on the protagonist's own figure.

#include <cmath>

#include "content/figures/atlas.h"
#include "content/figures/body.h"
#include "content/figures/hair.h"
#include "content/figures/head.h"
#include "content/figures/zelvire_figure.h"
#include "content/player/alternate_bodies.h"
#include "content/player/egg_pieces.h"
#include "content/player/protagonist.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_eggs.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_wardrobe.h"

namespace zv {
namespace {

using enum Pattern;
constexpr uint32_t kInk = 0x23263A, kPaper = 0xF6EFE0, kChalk = 0xFBF8F2, kTeal = 0x2F7F86, kVermilion = 0xD9482B,
                   kGold = 0xE7B13F, kLeaf = 0x6FA35B, kWood = 0xB98A5A, kSky = 0xA9D3E8, kOlive = 0x5E6B45,
                   kRust = 0xA4552F, kPlum = 0x4A3768, kFrost = 0xCFEFF7, kSlate = 0x555C78, kJet = 0x1B1D2B,
                   kSteel = 0xB9C2CF, kMoth = 0x8C7A5B, kBandage = 0xEDE6D3, kBlossom = 0xF2B8C6;

/// The protagonist's uniform cut, her hands and face in their usual slots.
constexpr BodySlots kHerSlots{0, 1, 2};
/// The girls' hairstyles end here; the boys' follow in her colour, so that the cyborg's crop is number 45.
constexpr int kBoysFrom = 1, kBoysTo = 20;
// Index into the rig's Hairstyles, read by StockPieces for LongHair. The list must hold at least
// ten styles by then, and a style inserted ahead of this one would give the one-eyed look
// different hair.
constexpr int kOneEyeHair = 9;

// Dyes a costume with plain sleeves: they take only the top's ground colour, so a pattern stays on
// the bodice. A top of {kJet, Stripes, 0x2E1E24} gets plain kJet sleeves. The trim follows the
// collar, while the tie has a colour of its own.
Dyes Suit(Cloth top, Cloth bottom, uint32_t collar, uint32_t tie, uint32_t leggings = 0x33364D, uint32_t shoes = 0) {
    return {.Top = top,
            .Sleeve = {top.Ground},
            .Bottom = bottom,
            .Collar = collar,
            .Tie = tie,
            .Trim = collar,
            .Leggings = leggings,
            .Shoes = shoes};
}

/// Collar, tie and trim of one colour, as most of the costumes have them.
Dyes Trimmed(Cloth top, Cloth sleeve, Cloth bottom, uint32_t trim, uint32_t leggings, uint32_t shoes,
             uint32_t cuff = Dyes{}.Cuff) {
    // Unlike in Suit, the sleeve is a cloth of its own and may carry a pattern. A call without a
    // cuff gets the value a fresh Dyes has, so a change to that default reaches these costumes
    // too.
    return {.Top = top,
            .Sleeve = sleeve,
            .Bottom = bottom,
            .Collar = trim,
            .Tie = trim,
            .Trim = trim,
            .Cuff = cuff,
            .Leggings = leggings,
            .Shoes = shoes};
}

// Hands the dyes to PaintedTexture by address, with an optional painter for what the dyes leave
// out, such as gloves or a painted face.
TexturePtr Clothes(const std::string& name, const Dyes& dyes, const std::function<void(Image&)>& paint = {}) {
    return PaintedTexture(name, &dyes, 0, paint);
}

void PaintHands(Image& image, uint32_t color) {
    Fill(image, Patch::Hand, color);
}

/// Paint over the face, mirrored: `mark` gets the place relative to the right eye.
std::function<void(Image&)> FacePaint(uint32_t skin, std::function<float(Vec2)> mark = {}, uint32_t ink = kInk) {
    // The painter is returned and run later, so it keeps its own copies of the skin, mark and ink
    // instead of references to arguments that are gone by then.
    return [=](Image& image) {
        // Where the right eye lies on the texture. The glowing eyes of AddZelvirePowerParts use
        // the same 0.047 and 1.459, so moving the eyes means changing both.
        const Vec2 eye = FacePlace({0.047f, 1.459f, 1});
        const Color ground = Color::Hex(skin), colour = Color::Hex(ink);
        Fill(image, Patch::Face, [&](Vec2 at) {
            // Folds the left half of the face onto the right about x = 0.5: 0.4 and 0.6 both
            // become 0.6. One mark therefore appears on both sides, and a positive x offset points
            // away from the middle of the face on either side.
            const Vec2 offset(std::abs(at.x - 0.5f) + 0.5f - eye.x, at.y - eye.y);
            // The mark's value is a blend weight, 0 for bare skin and 1 for full ink. An empty
            // mark is tested for first, since calling an empty std::function throws.
            return mark ? Lerp(ground, colour, mark(offset)) : ground;
        });
        // The other skin and the hands take the face's ground colour, so they match it. This
        // painter thus replaces any glove colour on the hands.
        Fill(image, Patch::Skin, skin);
        Fill(image, Patch::Hand, skin);
    };
}

// Passes no dyes, so the painter alone supplies the look's colours. Textures that also need a hair
// colour call PaintedTexture directly with a painter of their own.
TexturePtr Face(const std::string& name, uint32_t skin, std::function<float(Vec2)> mark = {}, uint32_t ink = kInk) {
    return PaintedTexture(name, nullptr, 0, FacePaint(skin, std::move(mark), ink));
}

// Weight of a filled ellipse with a soft rim, not of an outline. Dividing by the radii turns the
// ellipse into a unit circle. With the default softness the weight is 1 up to 0.9 of the radius,
// 0.5 at 0.95 and 0 from 1 outwards. Both radii must be non-zero, and softness must stay above 0
// to leave a fade between the two edges.
float Ring(Vec2 offset, Vec2 radii, float softness = 0.01f) {
    return 1 - SmoothStep(1 - softness * 10, 1, glm::length(offset / radii));
}

void AddBoysHairstyles(ZelvireScript& zelvire, const ZelvireFigure& figure) {
    const Hairdo& own = GirlsHairdos()[1];
    // Both ends are included, so this adds twenty styles.
    for (int style = kBoysFrom; style <= kBoysTo; ++style) {
        const Hairdo& hairdo = BoysHairdos()[style];
        Node& node = figure[Bone::Head].AddChild(fmt::format("{}BoysHair", hairdo.Name)).SetActive(false);
        AddWornMesh(node, HairMesh(hairdo), 1e9f).GetMaterial().MainTexture = HairTexture(own.OwnHair, own.OwnEyes);
        // A style's number is its place in this list, so the order of the loop matters: with n
        // styles already there, style 1 becomes n and style 20 becomes n + 19.
        Facet<ZelvireRig>(zelvire).Hairstyles.Add(node);
    }
}

// Hangs the piece on the figure but leaves it hidden, so that having a look's pieces ready doesn't
// show them.
Ref<Node> Put(const ZelvireFigure& figure, const Accessory& piece) {
    Ref<Node> node = AddAccessory(figure, piece);
    node->SetActive(false);
    return node;
}

// Keeps the order of the array, on which StockPieces relies when it picks nodes by index.
// Reordering a set of pieces in EggPieces would silently swap, say, the racer's helmet and gun.
template <size_t N>
Array<Ref<Node>> PutAll(const ZelvireFigure& figure, const std::array<Accessory, N>& pieces) {
    Array<Ref<Node>> nodes;
    for (const Accessory& piece : pieces) nodes.Add(Put(figure, piece));
    return nodes;
}

void StockBodies(ZelvireEggLooks& eggs) {
    // Each cut below starts as a copy of this one and changes only what differs, so a change to
    // her first uniform carries over to all three.
    const Cut uniform = GarmentOf(Outfit::Uniform1, Wearer::Protagonist).Cut;
    Cut fatigues = uniform;
    fatigues.Lower = Lower::Trousers;
    fatigues.Collar = Collar::Standing;
    fatigues.Neckwear = Neckwear::None;
    fatigues.Pockets = fatigues.Belt = true;
    // The same slots as her uniform, so the hands and face stay where the code that sets her
    // textures expects them.
    eggs.PunishedMesh = BuildBodyMesh(fatigues, kHerSlots);
    Cut long_skirt = uniform;
    long_skirt.SkirtHem = 0.12f;
    eggs.LongUniform = BuildBodyMesh(long_skirt, kHerSlots);
    Cut pinafore = uniform;
    pinafore.Lower = Lower::Skirt;
    pinafore.Collar = Collar::Round;
    pinafore.Neckwear = Neckwear::Bow;
    pinafore.Bib = true;
    pinafore.SkirtHem = 0.36f;
    eggs.NewMesh = BuildBodyMesh(pinafore, kHerSlots);
    // These two looks wear the mesh of an existing outfit as it is; only the three above need a
    // cut of their own.
    eggs.Jersey = OutfitMesh(Outfit::Gym, Wearer::Protagonist);
    eggs.CostumeMesh = OutfitMesh(Outfit::Costume, Wearer::Protagonist);
}

void StockTextures(ZelvireEggLooks& eggs) {
    // Makes a painter for one glove colour. The inner lambda holds the colour by value because it
    // outlives the call that made it.
    const auto gloves = [](uint32_t color) { return [=](Image& image) { PaintHands(image, color); }; };
    // Two textures in a fixed order, face first and fatigues second.
    eggs.PunishedTextures = {
        Face(
            "SoldierFace", 0xF3D6BE,
            [](Vec2 at) {
                // A narrow upright streak, 0.02 across and 0.18 tall in all, set outward from the
                // eye. The fold in FacePaint puts one on each side.
                return Ring(at - Vec2(0.02f, 0.06f), {0.01f, 0.09f});
            },
            0xC99A86),
        Clothes("SoldierFatigues",
                Suit({kOlive, SideStripe, 0x4A5636}, {0x4A5636}, 0x3E4830, kVermilion, kJet, 0x3B2F28), gloves(kJet))};
    eggs.SlenderUniform =
        Clothes("QuietSuit", Suit({kJet}, {kJet, HemStripe, kSlate}, 0x2E3146, kChalk, kJet, kJet), gloves(kChalk));
    eggs.SlenderSkin = Face("QuietSkin", 0xE9E4E6);
    // Written out field by field, so the shoes and cuffs keep the defaults of Dyes, whereas Suit
    // would pass a shoe colour of its own.
    eggs.SukebanUniform = Clothes("CaptainCoat", {.Top = {0x2B2F47},
                                                  .Sleeve = {0x2B2F47},
                                                  .Bottom = {0x2B2F47, HemStripe, kVermilion},
                                                  .Collar = kChalk,
                                                  .Tie = kVermilion,
                                                  .Trim = kChalk,
                                                  .Leggings = kJet});
    // The captain's coat again with wrapped sleeves, cuffs and hands. The other dyes repeat those
    // of SukebanUniform and need to change with them if the two are to match.
    eggs.SukebanBandages = Clothes("CaptainBandages",
                                   {.Top = {0x2B2F47},
                                    .Sleeve = {kBandage, Stripes, 0xD6CDB4},
                                    .Bottom = {0x2B2F47, HemStripe, kVermilion},
                                    .Collar = kChalk,
                                    .Tie = kVermilion,
                                    .Trim = kChalk,
                                    .Cuff = kBandage,
                                    .Leggings = kJet},
                                   gloves(kBandage));
    eggs.CirnoUniform = Clothes("FrostDress", Suit({kFrost, Diamonds, kChalk}, {0x7FB8D8, HemStripe, kChalk}, 0x7FB8D8,
                                                   kSky, 0xDDEFF6, 0x7FB8D8));
    eggs.CirnoFace = Face(
        "FrostFace", 0xF6E6EA,
        [](Vec2 at) {
            // The factor holds the blend at 60 percent even in the middle, so the tint lets the
            // skin show through.
            return 0.6f * Ring(at - Vec2(0, -0.07f), {0.03f, 0.02f});
        },
        0x9CC9E8);
    eggs.HatefulUniform = Clothes(
        "InkRage", Suit({kJet, Stripes, 0x2E1E24}, {kJet, HemStripe, kVermilion}, kVermilion, kVermilion, kJet, kJet),
        gloves(kJet));
    eggs.TitanTexture = Clothes("GiantHunter", {.Top = {kRust, SideStripe, kGold},
                                                .Sleeve = {kRust},
                                                .Bottom = {kPaper, SideStripe, kWood},
                                                .Collar = 0x7C3E22,
                                                .Tie = kGold,
                                                .Trim = kGold,
                                                .Leggings = kPaper,
                                                .Shoes = 0x4B2F22});
    eggs.GaloArms = Clothes("BlazeSleeves",
                            Trimmed({kVermilion, HemStripe, kGold}, {kBandage, Stripes, 0xD6CDB4},
                                    {kJet, SideStripe, kGold}, kGold, kJet, kJet, kBandage),
                            gloves(kBandage));
    eggs.GaloFace = Face(
        "BlazeFace", 0xF1CFAE,
        [](Vec2 at) {
            // A flat bar five times as wide as it is high, set a little outward of the eye.
            return Ring(at - Vec2(0.03f, -0.05f), {0.03f, 0.006f});
        },
        kVermilion);
    eggs.AgentSuit =
        Clothes("AgentSuit", Suit({kSlate, Stripes, 0x4E546E}, {kSlate}, 0x454A62, kGold, kJet, kJet), gloves(kChalk));
    eggs.AgentFace = Face(
        "AgentFace", 0xF0D9C8,
        [](Vec2 at) {
            return Ring(at - Vec2(0, -0.015f), {0.04f, 0.02f});
        },
        kJet);
    eggs.FalconBody = Clothes(
        "RacerSuit", Trimmed({kTeal, SideStripe, kGold}, {kTeal}, {kTeal, SideStripe, kGold}, kGold, kTeal, kGold),
        gloves(kChalk));
    eggs.FalconFace = Face("RacerFace", 0xEBC5A1);
    eggs.XBody = Clothes("OneEyeSuit", Trimmed({kPlum, SideStripe, kBlossom}, {kPlum}, {kPlum, HemStripe, kBlossom},
                                               kBlossom, kPlum, kJet));
    eggs.XFace = Face("OneEyeFace", 0xF6DCCB);
    eggs.SaitamaSuit =
        Clothes("PlainHero", Trimmed({kTeal}, {kTeal}, {kTeal, SideStripe, kGold}, kGold, kTeal, kVermilion),
                gloves(kVermilion));
    // The jersey paints the face as well as the cloth, with the same chalk and the same dark ovals
    // as SansFace below. The mark is written twice, so change both together or body and face will
    // differ.
    eggs.SansTexture = Clothes(
        "JesterJersey",
        Trimmed({kPlum, Diamonds, kGold}, {kPlum, Stripes, kGold}, {kJet, SideStripe, kGold}, kGold, kJet, kGold),
        FacePaint(kChalk, [](Vec2 at) {
            return Ring(at, {0.045f, 0.04f});
        }));
    eggs.SansFace = Face("JesterFace", kChalk, [](Vec2 at) { return Ring(at, {0.045f, 0.04f}); });
    // FacePaint without a mark colours face, skin and hands alike. It uses the same 0xF2DCCF as
    // CyborgFace, which keeps the seam between the two textures from showing.
    eggs.CyborgBody = Clothes("ShinobiSuit",
                              Trimmed({kSteel, FrontPanel, 0x8E99AA}, {kSteel, SideStripe, kTeal},
                                      {kSteel, SideStripe, kTeal}, kTeal, 0x8E99AA, kJet, kSteel),
                              FacePaint(0xF2DCCF));
    eggs.CyborgFace = Face("ShinobiFace", 0xF2DCCF);
    eggs.EbolaUniform =
        Clothes("MothRobe", Suit({kMoth, Diamonds, 0x6F5F45}, {kPlum, HemStripe, kGold}, kPlum, kGold, kPlum, kJet));
    eggs.EbolaFace = Face(
        "MothFace", 0xE7E3D2,
        [](Vec2 at) {
            return 0.7f * Ring(at - Vec2(0, 0.035f), {0.04f, 0.012f});
        },
        kPlum);
    eggs.SamusBody = Clothes("DiverSuit",
                             Trimmed({kChalk, FrontPanel, kTeal}, {kChalk, SideStripe, kTeal},
                                     {kChalk, SideStripe, kTeal}, kGold, kTeal, kTeal, kTeal),
                             gloves(kTeal));
    // Also her hair's texture, which takes its gold from here.
    eggs.SamusFace = PaintedTexture("DiverFace", nullptr, 0, [](Image& image) {
        FacePaint(0xF3D9C6)(image);
        Fill(image, Patch::Hair, kGold);
    });
    eggs.CostumeTexture = Clothes("WindCostume", Trimmed({kLeaf, Diamonds, 0x8DC07A}, {kLeaf},
                                                         {0x4C7F45, SideStripe, kGold}, kGold, 0x4C7F45, kGold, kLeaf));
    eggs.NewFace = Face(
        "SleepyFace", 0xFBDDC6,
        [](Vec2 at) {
            // Only 0.008 high in all but 0.06 wide, so each eye gets a thin dark line across it.
            return Ring(at - Vec2(0, -0.004f), {0.03f, 0.004f});
        },
        kInk);
    eggs.KONTexture = Clothes("BandJacket", Suit({kSky, Stripes, kChalk}, {kInk, HemStripe, kSky}, kChalk, kVermilion));
    eggs.WitchBody = Clothes("WitchGown", Suit({kPlum, Diamonds, kGold}, {kPlum}, kGold, kGold, kPlum, kJet));
    // Painted directly rather than through Face, because this texture also carries a colour for
    // the hair patch.
    eggs.WitchFace = PaintedTexture("WitchFace", nullptr, 0, [](Image& image) {
        FacePaint(0xF6E6E6)(image);
        Fill(image, Patch::Hair, 0x8F6BC0);
    });
}

void StockSkies(ZelvireEggLooks& eggs) {
    // The preset is assigned whole first and adjusted afterwards; in the other order it would
    // overwrite the adjustments.
    eggs.SlenderSkybox = Sky::Storm();
    eggs.SlenderSkybox.Zenith = Color::Hex(0x2A2C3A);
    eggs.SlenderSkybox.Horizon = Color::Hex(0x6B6F7E);
    eggs.SlenderSkybox.CloudCover = 0.9f;
    eggs.HatefulSkybox = Sky::Crimson();
    eggs.HatefulSkybox.CloudCover = 0.2f;
}

// Builds each look's pieces hidden and files them where the look finds them. Hairstyles must
// already be filled, since LongHair is taken from it, and AddZelvirePowerParts later builds on the
// BladeHair and SlenderHair set here.
void StockPieces(ZelvireScript& zelvire, const ZelvireFigure& figure) {
    const EggPieces& pieces = EggPieceModels();
    ZelvireEggLooks& eggs = Facet<ZelvireEggLooks>(zelvire);
    eggs.PunishedAccessories = Put(figure, pieces.Soldier[0]);
    eggs.PunishedScarf = Put(figure, pieces.Soldier[1]);
    eggs.PunishedArm = {Put(figure, pieces.Soldier[2])};
    eggs.SukebanAccessories = Put(figure, pieces.Captain);
    // Both wings hang from one holder, which the look shows; the wings beat about the middle of her back.
    Node& wings = figure[Bone::Spine3].AddChild("FrostWings").SetActive(false);
    eggs.CirnoWings = wings;
    for (const Ref<Node>& wing : PutAll(figure, pieces.FrostWings)) {
        wing->SetParent(wings);
        // PutAll left each wing hidden. Switching it on beneath a hidden holder keeps it unseen
        // for now, and the holder's own switch then shows both wings at once.
        wing->SetActive(true);
        Facet<ZelvireEggs>(zelvire).CirnoWing.Add(wing);
    }
    eggs.CirnoHair = Put(figure, pieces.FrostCrown);
    eggs.GaloAccessories = PutAll(figure, pieces.Blaze);
    // The indices below follow the order of pieces.Racer.
    const Array<Ref<Node>> racer = PutAll(figure, pieces.Racer);
    eggs.FalconShoulderpad = racer[0];
    eggs.FalconStud1 = racer[1];
    eggs.FalconStud2 = racer[2];
    eggs.FalconBuckle = racer[3];
    eggs.FalconHelmet = racer[4];
    eggs.FalconGun = racer[5];
    const Array<Ref<Node>> one_eye = PutAll(figure, pieces.OneEye);
    eggs.BlackEyePatch = one_eye[0];
    eggs.XSclera = one_eye[1];
    eggs.XEye = one_eye[2];
    eggs.Cape = Put(figure, pieces.Cape);
    // Index 0 is the unused place before the visor.
    const Array<Ref<Node>> shinobi = PutAll(figure, pieces.Shinobi);
    eggs.EnergySword = shinobi[0];
    // The sword, shinobi[0], is kept apart in EnergySword, so the remaining parts have the same
    // index here as in the set. Entry 0 is null and must be skipped by any loop over the parts.
    eggs.CyborgParts = {nullptr, shinobi[1], shinobi[2], shinobi[3], shinobi[4]};
    const Array<Ref<Node>> moth = PutAll(figure, pieces.Moth);
    eggs.EbolaWings = moth[0];
    // The hair goes to the ZelvireEggs facet, while the wings from the same set go to the looks.
    Facet<ZelvireEggs>(zelvire).EbolaHair = moth[1];
    eggs.BladeHair = Put(figure, pieces.Blades);
    const Array<Ref<Node>> wind = PutAll(figure, pieces.Wind);
    eggs.TornadoHair = wind[0];
    eggs.TornadoDress = wind[1];
    eggs.RiggedAccessory = wind[2];
    // Both halves of the curtain hang from one holder, which the look shows with them.
    Node& curtain = figure[Bone::Head].AddChild("SlenderHair").SetActive(false);
    for (const Ref<Node>& half : PutAll(figure, pieces.Curtain)) {
        // Unlike the wings, the halves stay switched off under their holder, so showing the
        // curtain takes the holder and both halves. AddZelvirePowerParts finds the holder as the
        // parent of SlenderHair[0] and hangs the hat there.
        half->SetParent(curtain);
        eggs.SlenderHair.Add(half);
    }
    // The one-eyed look's own hair, which its laugh trades for the curtain.
    eggs.LongHair = {Facet<ZelvireRig>(zelvire).Hairstyles[kOneEyeHair]};
    eggs.EyepatchR = Put(figure, pieces.EyepatchR);
    eggs.EyepatchL = Put(figure, pieces.EyepatchL);
    eggs.KONGlasses = Put(figure, pieces.KindGlasses);
    eggs.MemeGlasses = Put(figure, pieces.JokeGlasses);
}

}  // namespace

// Fills the egg facets in an order that matters: hairstyles are appended first, and the pieces
// come before the power parts.
void AddZelvireEggs(ZelvireScript& zelvire, const ZelvireFigure& figure) {
    ZelvireEggLooks& eggs = Facet<ZelvireEggLooks>(zelvire);
    AddBoysHairstyles(zelvire, figure);
    StockBodies(eggs);
    StockTextures(eggs);
    StockSkies(eggs);
    StockPieces(zelvire, figure);
    // Dereferences BladeHair and reads SlenderHair[0], so it can't run before StockPieces.
    AddZelvirePowerParts(zelvire, figure);
    AddAlternateBodies(zelvire, figure);
    eggs.SummonStand = "egg_summon";
    eggs.ZelZel = "egg_rush";
    eggs.MareviGreeting = "egg_greeting";
}

}  // namespace zv
