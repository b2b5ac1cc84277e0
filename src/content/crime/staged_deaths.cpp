/*
 * Sets the scenes for deaths that can pass for something else: the roof fan, the forged note
 * beside a pair of shoes, and drowning in the fountain. AddStagedDeaths builds the fan, defers the
 * note, and gives the student manager the fountain and a second set of splashes. The functions
 * build the props and fill in their scripts' fields. Effects that belong to a later moment are
 * left switched off, stopped or inactive.
 */
#include "content/crime/small_things.h"
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/figures/student_figure.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "crime/disposal/fountain_script.h"
#include "crime/traps/fan_cover_script.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/decorations/movers.h"
#include "school/manager/student_manager_script.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {
namespace {

using namespace paint;

// The fan's housing faces +z.
constexpr Vec3 kHousing{2.2f, 2.2f, 0.8f};
// The hub lies 4 cm in front of the housing's face at z = 0.4. The blades, hum, explosion and
// smoke are placed on it, and the cover is measured from it.
constexpr Vec3 kHub{0, 1.2f, 0.44f};
constexpr float kFanRadius = 0.72f, kSeenWithin = 70;
constexpr int kHeaviestStain = 5;
// The fan throws its blood over her in a scatter of its own, not her usual one.
constexpr uint32_t kFanSpray = 31;

// The quarter turn about x stands the ring upright, so that it faces along z as the fan does.
void Hoop(MeshBuilder& b, const Vec3& centre, float radius, float thickness) {
    b.At(centre, {90, 0, 0}, [&] { b.Torus(kZero, radius, thickness, 20, 4); });
}

MeshPtr HousingMesh() {
    MeshBuilder b;
    b.FloorShadow(kZero, {kHousing.x, kHousing.z}).Paint(kSteel).BevelBox(kUp * kHousing.y / 2.0f, kHousing, 0.05f);
    // The dark disc is 5 mm in front of the housing's face. At the same depth the two surfaces
    // would flicker.
    b.Paint(kInk).Disc({0, kHub.y, 0.405f}, kFanRadius, kForward, 20);
    Hoop(b.Paint(kSlate), kHub, kFanRadius + 0.03f, 0.06f);
    b.Box({0, 0.1f, 0}, {kHousing.x + 0.06f, 0.2f, kHousing.z + 0.06f});
    b.Paint(kGold).Extrude({{0.72f, 1.82f}, {0.86f, 2.08f}, {1, 1.82f}}, 0.39f, 0.41f);
    b.Paint(kInk).Box({0.86f, 1.92f, 0.41f}, {0.025f, 0.12f, 0.01f});
    return b.Build("FanHousing");
}

MeshPtr BladesMesh() {
    MeshBuilder b;
    b.Paint(kVermilion).Sphere(kZero, 0.09f, 8).Paint(kStone);
    // Five blades, 360 / 5 = 72 degrees apart. Their furthest corner is about 0.67 from the hub,
    // which keeps them inside the fan's radius of 0.72.
    for (const float angle : {0.0f, 72.0f, 144.0f, 216.0f, 288.0f})
        b.At(kZero, {0, 0, angle}, [&] {
            b.Extrude({{-0.03f, 0}, {-0.16f, 0.62f}, {0.14f, 0.66f}, {0.04f, 0}}, -0.01f, 0.01f);
        });
    return b.Build("FanBlades");
}

MeshPtr CoverMesh() {
    MeshBuilder b;
    b.Paint(kChalk);
    for (const float radius : {0.15f, 0.3f, 0.45f, 0.6f, 0.75f}) Hoop(b, kZero, radius, 0.011f);
    // Four bars through the centre make eight spokes. They are 1.52 long, so they reach 0.76, just
    // past the outermost hoop.
    for (const float angle : {0.0f, 45.0f, 90.0f, 135.0f})
        b.At(kZero, {0, 0, angle}, [&] { b.Box(kZero, {0.02f, 1.52f, 0.015f}); });
    return b.Build("FanCover");
}

/// Red petals, thick enough that nothing can be made out among them.
ParticleSettings PetalStorm() {
    // At 380 petals a second, living about one second on average, some 380 are in the air at once.
    // Lowering the rate or the lifetime thins the cloud.
    return {.PlayOnEnable = false,
            .EmissionRate = 380,
            .Area = Vec3(0.3f),
            .Spread = 180,
            .Speed = {0.1f, 1.1f},
            .Lifetime = {0.7f, 1.3f},
            .Gravity = {0, -0.5f, 0},
            .Sway = 0.1f,
            .MainTexture = Texture::Named("effects/Petal"),
            .Size = {0.14f, 0.3f},
            .Spin = 300,
            .StartColor = particles::kBlood};
}

void AddFan(SchoolDay& day) {
    Node& root = WithModel(day.World.Place("RoofFan").AddChild("Fan"), HousingMesh(), kSeenWithin);
    root.Add<BoxCollider>(kHousing, kUp * kHousing.y / 2.0f);
    // Placed 9 cm in front of the blades, so the spinning parts do not cut through it.
    Node& grille = WithModel(root.AddChild("FanCover", kHub + kForward * 0.09f), CoverMesh(), 40);
    auto& cover = grille.Add<FanCoverScript>();
    day.Link(cover.StudentManager, cover.Zelvire);
    cover.Prompt = AddPrompt(grille, {.A = "Unscrew", .Offset = {0, 0.2f, 0.1f}, .Reach = 2});
    // The prompt exists from the start, but its button is hidden until something shows it.
    cover.Prompt->HideButton[kPromptA] = true;
    cover.MyCollider = grille.Add<BoxCollider>(Vec3(1.4f, 1.4f, 0.05f)).AsPassable();
    // The collider is off while the cover is in its place on the fan.
    cover.MyCollider->SetEnabled(false);
    cover.MyRigidbody = grille.Add<Rigidbody>(true);
    // This source is on the housing and not on the cover, so the sound stays at the fan wherever
    // the cover goes.
    cover.MyAudio = root.Add<AudioSource>("fan_murder").At(4, 20);
    cover.FanSFX = root.AddChild("Hum", kHub).Add<AudioSource>("fan_hum").At(1, 10).Looping();
    Node& blades = WithModel(root.AddChild("Blades", kHub), BladesMesh(), 40);
    // They spin from the first frame, and a caster that starts moving would have the sun's map drawn again.
    blades.Get<MeshRenderer>()->CastShadows = false;
    cover.Fan = blades.Add<SpinScript>();
    cover.Fan->Z = 700;
    cover.RivalReaction = "scream_girl_long";
    cover.VictimSpot = root.AddChild("VictimSpot", {0, 0, 1.3f}, {0, 180, 0});
    // The victim's spot is turned to face the fan, so its local -z points away from it. That puts
    // this spot at 1.3 + 0.6 = 1.9 in front of the fan, behind the victim.
    cover.MurderSpot = cover.VictimSpot->AddChild("MurderSpot", {0, 0, -0.6f});

    cover.BloodEffects = root.AddChild("Petals").Add<ParticleSystem>(PetalStorm());
    // Both lists begin with an empty entry so that a stain's level is also its index, from 1 to
    // kHeaviestStain. They must be filled together to stay in step.
    cover.BloodTexture.Add(nullptr);
    cover.ZelvireBloodTextures.Add(nullptr);
    for (int level = 1; level <= kHeaviestStain; ++level) {
        cover.BloodTexture.Add(StainTexture(kBloodColor, level));
        cover.ZelvireBloodTextures.Add(StainTexture(kBloodColor, level, kFanSpray));
    }
    // The projector starts with no texture and disabled, as there is no stain yet.
    cover.BloodProjector = root.AddChild("Stain").Add<Projector>(nullptr, root);
    cover.BloodProjector->Size = Vec3(1.6f);
    cover.BloodProjector->SetEnabled(false);
    // The node is made inactive before its effects are added, so the puff and the burst do not go
    // off while the fan is being built. Smoke below follows the same order.
    cover.Explosion = root.AddChild("Explosion", kHub).SetActive(false);
    cover.Explosion->Add<ParticleSystem>(particles::Puff());
    cover.Explosion->Add<AudioSource>("fan_burst").At(4, 25).Playing();
    cover.Smoke = root.AddChild("Smoke", kHub).SetActive(false);
    cover.Smoke->Add<ParticleSystem>(particles::Smoke());
}

void AddNote(Node& shoes) {
    MeshBuilder b;
    b.Paint(kChalk).Box(kZero, {0.13f, 0.004f, 0.19f});
    // The four lines of writing are centred on the sheet, at x = -0.036, -0.012, 0.012 and 0.036.
    // They lie 1 mm above the paper, whose upper face is at 0.002.
    b.Paint(kInk).Row(4, {0.024f, 0, 0}, [&] { b.Panel({-0.036f, 0.003f, 0}, {0.004f, 0.14f}, kUp); });
    auto& pair = shoes.Add<ShoePairScript>();
    pair.Note = WithModel(shoes.AddChild("Note", {0.2f, -0.04f, -0.1f}, {0, 12, 0}), b.Build("ForgedNote"));
    pair.Prompt = AddPrompt(shoes, {.A = "Forge Note", .Offset = {0, 0.4f, -0.2f}});
}

FountainScript& AddFountain(SchoolDay& day) {
    Node& root = day.World.Place("CourtyardFountain").AddChild("Fountain", kUp);
    auto& fountain = root.Add<FountainScript>();
    // Makes a looping water sound that is disabled, so it is silent until its source is enabled.
    // The drowning sound below is neither looped nor disabled, and so does not come from here.
    const auto water = [&](const char* sound) -> AudioSource& {
        AudioSource& source = root.Add<AudioSource>(sound).At(4, 18).Looping();
        source.SetEnabled(false);
        return source;
    };
    fountain.SpraySFX = water("fountain_spray");
    fountain.DropsSFX = water("fountain_drops");
    fountain.MyAudio = root.Add<AudioSource>("fountain_drowning").At(4, 18);
    // These splashes have a place of their own in the world, apart from the fountain's node.
    fountain.Splashes = AddSplashes(day.World.Place("DrownSplashes"));
    fountain.EventSubtitle = day.The<SubtitleScript>().EventSubtitle;
    return fountain;
}

}  // namespace

void AddStagedDeaths(SchoolDay& day) {
    AddFan(day);
    // Deferred because the shoes come from her rig. ShoePair is dereferenced here, so it must be
    // set by the time this runs.
    day.Later([&] { AddNote(*Facet<ZelvireRig>(day.The<ZelvireScript>()).ShoePair); });
    auto& manager = day.The<StudentManagerScript>();
    manager.Fountain = AddFountain(day);
    // FemaleVomitSpot is used at once, not deferred, so the student manager must already have it
    // when AddStagedDeaths is called.
    manager.FemaleDrownSplashes = AddSplashes(manager.FemaleVomitSpot->AddChild("Splashes", {0, 0.4f, 0.55f}));
}

}  // namespace zv
