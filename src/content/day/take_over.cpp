// The costume rack of the drama club, at which she becomes somebody else: eight characters of the game's own, each a
// body bound to her skeleton, with its own hair from hairstyle 121 on.

#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/figures/accessories.h"
#include "content/figures/body.h"
#include "content/figures/figure.h"
#include "content/figures/garment.h"
#include "content/figures/hair.h"
#include "content/player/prompt.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "player/prompts/prompt_script.h"
#include "player/world/skinned_mesh_updater.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/props/short_lived_script.h"

namespace zv {
namespace {

using enum Pattern;
// Plain 0xRRGGBB numbers, so that they can go into Dyes as they are and through Color::Hex where a
// Color is wanted.
constexpr uint32_t kInk = 0x23263A, kPaper = 0xF6EFE0, kChalk = 0xFBF8F2, kTeal = 0x2F7F86, kVermilion = 0xD9482B,
                   kGold = 0xE7B13F, kLeaf = 0x6FA35B, kWood = 0xB98A5A, kSky = 0xA9D3E8, kPlum = 0x4A3768,
                   kBlossom = 0xF2B8C6, kJet = 0x1B1D2B;
// The whole cast is built with this one layout of slots, so the body and face textures of any
// character go in the same places.
constexpr BodySlots kHerSlots{0, 1, 2};
// The character at rack index n has hairstyle 120 + n: the Courier, at 1, has 121 and the
// Librarian, at 8, has 128.
constexpr int kFirstHairstyle = 121;
// A distance so great that the hair is never dropped for being far away.
constexpr float kNoCulling = 1e9f;

// Tells which of the two tables of hairdos a character's Hairdo number counts in.
enum class Hairs { Girls, Boys };

// One row of the rack. The Name also goes into the names of the model's template, the hair node
// and the painted texture, so it should be different for each row. Tone is used for both the
// body's texture and the face's, which keeps the skin of the two alike. The row's place in kCast
// sets its rack index and its hairstyle, so moving a row renumbers the characters.
struct Character {
    const char* Name;
    Cut Clothes;
    Dyes Colours;
    int Tone;
    Hairs From;
    int Hairdo;
    uint32_t Hair;
};

// Index 0 of the rack is never worn; these are 1 to 8, and 7 and 8 wear glasses.
const Character kCast[] = {
    {"Courier",
     {.Lower = Lower::Trousers, .Collar = Collar::Standing, .Pockets = true, .Belt = true},
     {.Top = {kTeal, SideStripe, kGold},
      .Sleeve = {kTeal},
      .Bottom = {kInk, SideStripe, kGold},
      .Collar = kGold,
      .Tie = kGold,
      .Trim = kGold,
      .Leggings = kInk,
      .Shoes = kVermilion},
     1,
     Hairs::Boys,
     5,
     0x6B4A2F},
    {"Baker",
     {.Lower = Lower::Skirt, .Collar = Collar::Shirt, .Buttons = 4, .Bib = true},
     {.Top = {kChalk},
      .Sleeve = {kChalk},
      .Bottom = {kWood, Stripes, kPaper},
      .Collar = kChalk,
      .Tie = kVermilion,
      .Trim = kWood,
      .Leggings = kPaper,
      .Shoes = kWood},
     2,
     Hairs::Girls,
     12,
     0xE3B35A},
    {"Stage Knight",
     {.Lower = Lower::Trousers, .Collar = Collar::Standing, .Belt = true, .CoatTails = true},
     {.Top = {0x7E8BA8, FrontPanel, kGold},
      .Sleeve = {0x7E8BA8},
      .Bottom = {0x3C4663, HemStripe, kGold},
      .Collar = kGold,
      .Tie = kGold,
      .Trim = kGold,
      .Leggings = 0x3C4663,
      .Shoes = kJet},
     0,
     Hairs::Girls,
     9,
     0xC44D3C},
    {"Gardener",
     {.Lower = Lower::Trousers, .Collar = Collar::Shirt, .Pockets = true, .Bib = true},
     {.Top = {kLeaf, Plaid, 0x4C7F45},
      .Sleeve = {0xE9D8A6},
      .Bottom = {kLeaf},
      .Collar = 0xE9D8A6,
      .Tie = kGold,
      .Trim = kGold,
      .Leggings = 0x4C7F45,
      .Shoes = kWood},
     3,
     Hairs::Girls,
     17,
     0xE0733A},
    {"Shrine Keeper",
     {.Lower = Lower::PleatedSkirt, .Collar = Collar::Wrap, .WideSleeves = true},
     {.Top = {kPaper},
      .Sleeve = {kPaper},
      .Bottom = {kVermilion},
      .Collar = kVermilion,
      .Tie = kVermilion,
      .Trim = kVermilion,
      .Leggings = kPaper,
      .Shoes = kWood},
     0,
     Hairs::Girls,
     3,
     0x2A2438},
    {"Drummer",
     {.Lower = Lower::Shorts, .Collar = Collar::Vee, .Zip = true},
     {.Top = {kPlum, Stripes, kBlossom},
      .Sleeve = {kPlum},
      .Bottom = {kJet, SideStripe, kBlossom},
      .Collar = kBlossom,
      .Tie = kBlossom,
      .Trim = kBlossom,
      .Leggings = kJet,
      .Shoes = kChalk},
     4,
     Hairs::Boys,
     2,
     0xE889A8},
    {"Detective",
     {.Lower = Lower::Trousers, .Collar = Collar::Lapels, .Neckwear = Neckwear::Tie, .Buttons = 2, .CoatTails = true},
     {.Top = {kWood, Plaid, 0x8F6A45},
      .Sleeve = {kWood},
      .Bottom = {0x5B4634},
      .Collar = 0x8F6A45,
      .Tie = kTeal,
      .Trim = 0x8F6A45,
      .Leggings = 0x5B4634,
      .Shoes = kJet},
     5,
     Hairs::Boys,
     4,
     0x3A3A48},
    {"Librarian",
     {.Lower = Lower::Skirt, .Collar = Collar::Round, .Neckwear = Neckwear::Bow, .Buttons = 5},
     {.Top = {kSky, Diamonds, kChalk},
      .Sleeve = {kSky},
      .Bottom = {0x2D5F66, HemStripe, kSky},
      .Collar = kChalk,
      .Tie = kVermilion,
      .Trim = kChalk,
      .Leggings = 0x2D5F66,
      .Shoes = kJet},
     6,
     Hairs::Girls,
     2,
     0x2D5F66},
};
// Indices into EyewearAccessories(), not numbers on the rack.
constexpr int kZaveGlasses = 1, kDuzaGlasses = 2;

// The number is used as it stands and must lie inside the chosen table. The Courier's 5 with
// Hairs::Boys is BoysHairdos()[5], while the Baker's 12 counts among the girls' hairdos.
const Hairdo& HairdoOf(const Character& character) {
    return (character.From == Hairs::Boys ? BoysHairdos() : GirlsHairdos())[character.Hairdo];
}

/// Her hairstyles run on, empty, to the first of the cast's.
void AddCastHair(ZelvireScript& zelvire) {
    // The padding fills the list up to index 120. With 30 styles of her own, 91 empty nodes are
    // added and the Courier's lands on 121. The numbering holds as long as she has no more than
    // 121 to begin with; past that nothing is padded and the cast's hair would start later.
    ZelvireRig& rig = Facet<ZelvireRig>(zelvire);
    while (rig.Hairstyles.Size() < kFirstHairstyle) rig.Hairstyles.Add(rig.Head->AddChild("NoHair").SetActive(false));
    // Goes through kCast in the same order as AddTakeOver, which is what keeps hair and body of
    // one character together.
    for (const Character& character : kCast) {
        // The hair hangs from her own head bone and not from the cast model's, and is switched off
        // until it is chosen.
        Node& node = rig.Head->AddChild(fmt::format("{}Hair", character.Name)).SetActive(false);
        AddWornMesh(node, HairMesh(HairdoOf(character)), kNoCulling).GetMaterial().MainTexture =
            HairTexture(character.Hair, kInk);
        rig.Hairstyles.Add(node);
    }
}

/// A model to take over: a skeleton named as hers, and the body bound to it.
Node& CastModel(Scene& scene, const Character& character) {
    Node& model = scene.NewTemplate(character.Name);
    const std::array<Node*, kBoneCount> bones = BuildSkeleton(model);
    auto& body = model.AddChild("Body").Add<SkinnedMeshRenderer>(BuildBodyMesh(character.Clothes, kHerSlots));
    // The mesh refers to its bones by number, so they must be added in the order in which
    // BuildSkeleton returned them; another order would bend the body by the wrong joints.
    for (Node* bone : bones) body.Bones.Add(bone);
    return model;
}

// The cloud, its sound and the script that limits its life to 3 seconds share one node, so a copy
// of the template brings all of them.
Node& TransformPuff(Scene& scene) {
    Node& puff = scene.NewTemplate("CostumePuff");
    ParticleSettings cloud = particles::Puff();
    cloud.StartColor = Color::Hex(kBlossom);
    puff.Add<ParticleSystem>(cloud);
    puff.Add<AudioSource>("steam_puff").Playing().At(2, 10);
    puff.Add<ShortLivedScript>().Seconds = 3;
    return puff;
}

Ref<Node> Glasses(ZelvireScript& zelvire, int eyewear) {
    Figure head;
    // AddAccessory wants a whole Figure, so one is made here with just the head bone filled in,
    // pointing at her head. That is enough for eyewear; an accessory that hangs from another bone
    // would find nothing there.
    head.Bones[Index(Bone::Head)] = &*Facet<ZelvireRig>(zelvire).Head;
    Ref<Node> glasses = AddAccessory(head, EyewearAccessories()[eyewear]);
    // Both pairs are on her head from the start, switched off.
    glasses->SetActive(false);
    return glasses;
}

}  // namespace

// Puts the prompt and the SkinnedMeshUpdater on the costume rack and hands it her renderer, hair
// locks, both pairs of glasses and the lists of characters. Her rig must be complete by now,
// because its references are copied here.
void AddTakeOver(SchoolDay& day) {
    ZelvireScript& zelvire = day.The<ZelvireScript>();
    Node& rack = day.World.Place("CostumeRack").AddChild("TakeOver");
    auto& updater = rack.Add<SkinnedMeshUpdater>();
    updater.Prompt = AddPrompt(rack, {.A = "Try On", .Offset = {0, 1.3f, 0}, .Reach = 1.6f});
    updater.MyRenderer = Facet<ZelvireRig>(zelvire).MyRenderer;
    updater.TransformEffect = TransformPuff(day.GetScene());
    updater.HairLockR = Facet<ZelvireRig>(zelvire).RightHairLock;
    updater.HairLockL = Facet<ZelvireRig>(zelvire).LeftHairLock;
    updater.ZaveGlasses = Glasses(zelvire, kZaveGlasses);
    updater.DuzaGlasses = Glasses(zelvire, kDuzaGlasses);
    // The three lists start with a null, so the cast is numbered from 1 and an index fits all of
    // them: index 2 gives the Baker's model, the CastBaker texture and the face of tone 2, and her
    // hair is hairstyle 122.
    updater.Characters = {nullptr};
    updater.Bodies = {nullptr};
    updater.Faces = {nullptr};
    for (const Character& character : kCast) {
        updater.Characters.Add(CastModel(day.GetScene(), character));
        // The texture is painted from the character's dyes and skin tone together, so bare skin in
        // it matches the face added on the next line.
        updater.Bodies.Add(PaintedTexture(fmt::format("Cast{}", character.Name), &character.Colours, character.Tone));
        updater.Faces.Add(SkinTexture(character.Tone));
    }
    AddCastHair(zelvire);
}

}  // namespace zv
