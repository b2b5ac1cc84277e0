/*
 * Makes the day's weapons from one table and gives them to the weapon manager. For each id
 * AddWeapon reads a row, puts the mesh on a new node, adds the physical parts, prompt and sounds,
 * fits out the few weapons with effects of their own, and lays the result in its place. These
 * steps build on one another: the collider is measured from the meshes, and the fittings change
 * the audio source made before them. The manager's list is filled so that a weapon's id is also
 * its index.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/items/carried.h"
#include "content/items/weapon_models.h"
#include "content/props/furniture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "player/camera/outline_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

using enum WeaponType;
using props::kCounterHeight;
using props::kTableHeight;

/// The entries of her `ArmedAnims`.
enum Hold { kInFist, kOnShoulder, kHeldOut };
// Flags joined with |, so a new one needs a bit of its own, 16 next. kAlarming goes to the
// weapon's Suspicious and kTheft to its prompt's; the katana has only the first, the syringe both.
enum Traits { kPocket = 1, kAlarming = 2, kMetal = 4, kTheft = 8 };

// Row id - 1 belongs to weapon id, so the rows must keep the order of the ids and of the models.
struct WeaponRow {
    // Serves as the node's name, the text of the Y button and the weapon's own name.
    const char* Name;
    WeaponType Type;
    Hold Pose;
    int Traits;
    const char* EquipSound;
    /// A named place, or else a room; and where it lies from there.
    const char* Where;
    // In the space of the place, whose origin may not be on the furniture: the syringe adds
    // kCounterHeight itself, while the kitchen knife, on KitchenCounter, adds none.
    Vec3 Offset;
    // In degrees. 90 about z turns the thin side of a blade upright, so that it lies flat, and y
    // chooses where it points. The shovel's 100 about x points its blade at the ground instead.
    Vec3 Turn;
};

// By id, from 1.
// clang-format off
const WeaponRow kWeapons[] = {
    {"Kitchen Knife", Knife,  kInFist,     kPocket | kAlarming | kMetal,          "draw_knife", "KitchenCounter",  {0, 0, 0.1f},                    {0, 65, 90}},
    {"Katana",        Katana, kOnShoulder, kAlarming | kMetal,                    "draw_sword", "KatanaRest",      {0, 0, 0},                       {0, 0, 0}},
    {"Syringe",       Knife,  kInFist,     kPocket | kAlarming | kMetal | kTheft, "draw_tool",  "Infirmary",       {-0.15f, kCounterHeight, 3.55f},              {0, 70, 90}},
    {"Craft Knife",   Knife,  kInFist,     kPocket | kMetal,                      "draw_tool",  "Art Club",        {-3.45f, kTableHeight, 2.92f},   {0, 70, 90}},
    {"Shears",        Knife,  kInFist,     kPocket | kMetal,                      "draw_knife", "SewingMachine",   {0.42f, 0, 0},                   {0, 20, 90}},
    {"Screwdriver",   Knife,  kInFist,     kPocket | kMetal,                      "draw_tool",  "Workbench",       {0, 0, -0.25f},                  {0, 60, 90}},
    {"Circular Saw",  Saw,    kHeldOut,    kAlarming | kMetal,                    "draw_saw",   "Workshop",        {2.5f, kCounterHeight, 2.45f},   {0, 100, 0}},
    {"Ritual Knife",  Knife,  kInFist,     kPocket | kAlarming | kMetal,          "draw_knife", "SkullAltar",      {0, 0, 0.24f},                   {0, 90, 90}},
    {"Baseball Bat",  Bat,    kOnShoulder, kAlarming,                             "draw_wood",  "SportsRack",      {0.3f, 0, 0.3f},                 {0, 60, 0}},
    {"Shovel",        Bat,    kOnShoulder, kAlarming | kMetal,                    "draw_wood",  "Grave",           {1.6f, -0.1f, -1.4f},            {100, 25, 0}},
    {"Cyborg Sword",  Katana, kInFist,     kMetal,                                "draw_energy", "Science Club",   {2.6f, kCounterHeight, -0.96f},  {0, 90, 90}},
    {"Dumbbell",      Bat,    kInFist,     kAlarming | kMetal,                    "draw_heavy", "SportsRack",      {-1, 0, 0},                      {0, 0, 0}},
    {"Axe",           Bat,    kOnShoulder, kAlarming | kMetal,                    "draw_wood",  "WoodChipper",     {2.2f, 0, 1.2f},                 {0, 80, 90}},
    {"Heart Wand",    Bat,    kOnShoulder, 0,                                     "draw_wand",  "Drama Club",      {-3.2f, 0, 2.4f},                {0, 50, 90}},
};
// clang-format on

/// As many as a bucket holds, and one over.
constexpr int kDumbbells = 6;

// The order of the moods matters: stealth has to stay first, because AddWeapon replaces Clips[0]
// for the syringe. A prefix needs a clip for each of the four moods, named like kill_PREFIX_low.
Array<AudioClip> KillSounds(std::string_view prefix) {
    Array<AudioClip> clips;
    for (const char* mood : {"stealth", "high", "medium", "low"}) {
        clips.Add(AudioClip::Named(fmt::format("kill_{}_{}", prefix, mood)));
    }
    return clips;
}

// The settings are a copy, so clearing PlayOnEnable leaves the caller's untouched and one set can
// serve several emitters. The emitter is quiet until something plays it.
ParticleSystem& AddEmitter(Node& parent, const Vec3& at, const Vec3& turn, ParticleSettings settings) {
    settings.PlayOnEnable = false;
    return parent.AddChild("Emitter", at, turn).Add<ParticleSystem>(settings);
}

void FitSaw(WeaponScript& saw) {
    ParticleSettings spray = particles::Jet(particles::kBlood, 3);
    // Copied before the changes, so the short spurt differs from the long spray only in stopping
    // after 0.4.
    ParticleSettings spurt = spray;
    spurt.Loop = false;
    spurt.Duration = 0.4f;
    for (const float lean : {-35.0f, 35.0f}) {
        // 0.11 from the axle lies between the bottoms of the teeth at 0.105 and their tips at
        // 0.125.
        const Vec3 rim = kSawAxle + Vec3(0, 0, 0.11f);
        saw.BloodSpray.Add(AddEmitter(saw.GetNode(), rim, {-20, 0, lean}, spray));
        saw.ShortBloodSpray.Add(AddEmitter(saw.GetNode(), rim, {-20, 0, lean}, spurt));
    }
    saw.DismemberClip = "saw_dismember";
    saw.SoundTime = {1.5f, 2.5f, 3.5f, 4.5f};
    // Takes the place of the swing sound set in AddWeapon, so MyAudio must exist before this is
    // called.
    saw.MyAudio->Clip = "saw_run";
}

void FitRitualKnife(WeaponScript& knife) {
    // The middle of the blade, which runs from z = 0.06 to 0.3; hence also the fire's area, long
    // in z and narrow in x and y.
    const Vec3 blade{0, 0, 0.18f};
    ParticleSettings fire = particles::Fire();
    fire.Area = {0.01f, 0.02f, 0.2f};
    fire.Size = {0.06f, 0.12f};
    fire.Speed = 0.25f;
    fire.Lifetime = 0.45f;
    knife.FireEffect = AddEmitter(knife.GetNode(), blade, kZero, fire);
    // Sits on the emitter's node, so FireEffect has to be set first.
    knife.FireAudio = knife.FireEffect->GetNode().Add<AudioSource>("knife_fire").At(1, 6);
    knife.FireAudio->Loop = true;

    ParticleSettings omen = particles::Smoke();
    omen.Loop = false;
    omen.StartColor = Color::Hex(0x4B2468);
    knife.RitualEffect = AddEmitter(knife.GetNode(), blade, kZero, omen);
    knife.MyAudio->Clip = "ritual_omen";
}

void FitHeartWand(WeaponScript& wand) {
    // A template of its own and not a child of the wand. With no steady rate and a burst of 24, a
    // copy gives its hearts at once and then no more.
    Node& burst = wand.GetScene().NewTemplate("HeartBurst");
    burst.Add<ParticleSystem>(ParticleSettings{.Loop = false,
                                               .EmissionRate = 0,
                                               .Burst = 24,
                                               .Spread = 180,
                                               .Speed = {0.6f, 1.8f},
                                               .Lifetime = {0.7f, 1.3f},
                                               .MainTexture = Texture::Named("effects/LoveHeart"),
                                               .Lit = false,
                                               .Size = {0.08f, 0.18f}});
    wand.HeartBurst = burst;
}

WeaponScript& AddWeapon(SchoolDay& day, int id, const Vec3& shift = kZero) {
    const WeaponRow& row = kWeapons[id - 1];
    auto& weapon = day.Add<WeaponScript>(row.Name);
    Node& node = weapon.GetNode();
    weapon.MyRenderer = node.Add<MeshRenderer>(WeaponMesh(id));
    weapon.MyRenderer->CastShadows = false;
    if (row.Type == Saw) {
        // A child at the axle, so turning its node spins the blade in place. It is added before
        // the bounds are measured, which makes it part of the collider.
        weapon.Blade = node.AddChild("Blade", kSawAxle);
        weapon.Blade->Add<MeshRenderer>(SawBladeMesh());
    }

    const LooseParts parts =
        AddLooseParts(node, ModelBounds(node), {.Y = row.Name, .Suspicious = (row.Traits & kTheft) != 0},
                      row.Type == Bat ? "drop_heavy" : "drop_metal");
    weapon.Prompt = parts.Prompt;
    weapon.MyCollider = parts.Box;
    weapon.MyRigidbody = parts.Body;
    weapon.Outline = {parts.Outline};
    weapon.EvidenceColor = kEvidenceOutline;
    weapon.Blood = AddBloodStain(node);

    weapon.Name = row.Name;
    weapon.SpriteName = fmt::format("Weapon{}", id);
    weapon.WeaponID = id;
    weapon.Type = row.Type;
    weapon.AnimID = row.Pose;
    weapon.Concealable = row.Traits & kPocket;
    weapon.Suspicious = row.Traits & kAlarming;
    weapon.Metal = row.Traits & kMetal;
    weapon.MyAudio = node.Add<AudioSource>(row.Type == Bat ? "swing_blunt" : "swing_blade").At(4, 20);
    weapon.EquipClip = AudioClip::Named(row.EquipSound);
    // Comes after Type is set, since the prefix is that of the weapon's type.
    weapon.Clips = KillSounds(weapon.GetTypePrefix());
    // Its stealthy use is with the tranquilliser.
    if (id == kSyringeID) weapon.Clips[0] = "kill_syringe_stealth";
    if (id == kBuzzSawID) FitSaw(weapon);
    if (id == kRitualKnifeID) FitRitualKnife(weapon);
    if (id == kHeartWandID) FitHeartWand(weapon);

    // A named place wins over a room of the same name. The shift is added to the offset before
    // laying, so it follows the place's own axes: a row of dumbbells runs along the rack however
    // that is turned.
    const bool named = day.World.NamedPlaces.contains(row.Where);
    LayAt(node, named ? day.World.Place(row.Where) : *day.World.Room(row.Where).Root, row.Offset + shift, row.Turn);
    return weapon;
}

}  // namespace

void AddWeapons(SchoolDay& day) {
    auto& manager = day.Add<WeaponManagerScript>("WeaponManager");
    // Fills index 0, as ids start at 1.
    manager.Weapons.Add(nullptr);
    for (int id = kKnifeID; id <= kHeartWandID; ++id) manager.Weapons.Add(AddWeapon(day, id));
    // Five more, at shifts of -0.3 to -1.5 along the rack. They come after the ids' own entries so
    // as not to move them; for these extras the index is not the WeaponID, which is the dumbbell's
    // for all six.
    for (int n = 1; n < kDumbbells; ++n) manager.Weapons.Add(AddWeapon(day, kDumbbellID, {n * -0.3f, 0, 0}));
    day.Link(manager.JSON);
    Facet<ZelvireSchool>(day.The<ZelvireScript>()).WeaponManager = manager;
}

}  // namespace zv
