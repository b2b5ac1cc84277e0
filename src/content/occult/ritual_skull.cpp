/*
 * Puts the skull on its altar and gives SkullScript what it needs to take an offered knife: a
 * prompt, sounds, the darkness overlay and a smoke effect kept as a template. What can be had at
 * once is set directly or through Link. The knife, the heartbeat camera and the debug menu are
 * looked up in a step put off with Later.
 */
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/occult/occult.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "crime/police/police_script.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/audio/jukebox_script.h"
#include "school/props/short_lived_script.h"
#include "school/props/skull_script.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

using namespace paint;

/// A grinning paper-white skull on a plum cushion, the kind a club keeps for show.
MeshPtr SkullMesh() {
    MeshBuilder b;
    b.Paint(kPlum).BevelBox({0, 0.03f, 0}, {0.34f, 0.06f, 0.3f}, 0.02f);
    // MirrorX repeats the shape on the other side, so one call makes the gold beads at x 0.16 and
    // -0.16.
    b.Paint(kGold).MirrorX([&] { b.Sphere({0.16f, 0.03f, 0.14f}, 0.02f, 6); });
    b.Paint(kChalk).Ellipsoid({0, 0.17f, 0}, {0.1f, 0.1f, 0.12f}, 14);
    b.Paint(kChalk).BevelBox({0, 0.09f, 0.06f}, {0.1f, 0.05f, 0.07f}, 0.02f);
    b.Paint(kInk).MirrorX([&] { b.Ellipsoid({0.038f, 0.17f, 0.1f}, {0.03f, 0.032f, 0.02f}, 8); });
    b.Paint(kInk).Cone({0, 0.13f, 0.115f}, {0, 0.145f, 0.115f}, 0.014f, 0.004f, 4);
    // The four dark lines between the teeth fall at x -0.03, -0.01, 0.01 and 0.03, evenly about
    // the middle.
    b.Paint(kInk).Row(4, {0.02f, 0, 0}, [&] { b.Box({-0.03f, 0.085f, 0.097f}, {0.004f, 0.03f, 0.004f}); });
    b.Glow().Paint(kVermilion).MirrorX([&] { b.Sphere({0.038f, 0.17f, 0.108f}, 0.008f, 6); });
    return b.Build("RitualSkull");
}

// This is a template to be copied, not a cloud already in the room. A copy gives off one burst of
// 30 puffs without looping, and the 5 seconds of ShortLivedScript outlast the effect's duration of
// 1.
Node& NewDarkAura(SchoolDay& day) {
    Node& aura = day.GetScene().NewTemplate("SkullDarkAura");
    ParticleSettings smoke = particles::Smoke();
    smoke.Loop = false;
    smoke.Burst = 30;
    smoke.Duration = 1;
    smoke.Area = {0.5f, 1.4f, 0.5f};
    smoke.StartColor = Color::Hex(0x241233);
    smoke.Size = {0.3f, 0.6f};
    aura.Add<ParticleSystem>(smoke);
    aura.Add<ShortLivedScript>().Seconds = 5;
    return aura;
}

}  // namespace

void AddRitualSkull(SchoolDay& day, const OccultScreen& screen) {
    Node& node = day.World.Place("SkullAltar").AddChild("RitualSkull");
    node.Add<MeshRenderer>(SkullMesh()).CullDistance = 30;
    // The box is 0.28 high and centred at 0.14, so it rests on the altar's top with the cushion.
    node.Add<BoxCollider>(Vec3(0.34f, 0.28f, 0.3f), Vec3(0, 0.14f, 0));
    auto& skull = node.Add<SkullScript>();
    skull.Prompt = AddPrompt(node, {.A = "Offer Knife", .Offset = {0, 0.4f, 0}, .Reach = 1.6f});
    skull.MyAudio = node.Add<AudioSource>().At(2, 16);
    skull.FlameDemonVoice = AudioClip::Speech("voice_demon_low", "Leave it with me. It will burn.");
    skull.FlameActivation = "flame_activate";
    skull.DarkAura = NewDarkAura(day);
    skull.Darkness = screen.Darkness;
    skull.HUD = day.Hud().GetNode();
    day.Link(skull.Jukebox, skull.Zelvire, skull.Clock);
    day.Later([&day, &skull] {
        // Entries may be null, hence the test before WeaponID is read. If no weapon has the ritual
        // knife's ID, RitualKnife keeps the value it had.
        for (const Ref<WeaponScript>& weapon : day.The<WeaponManagerScript>().Weapons)
            if (weapon && weapon->WeaponID == kRitualKnifeID) skull.RitualKnife = weapon;
        skull.HeartbeatCamera = day.The<PoliceScript>().HeartbeatCamera;
        skull.DebugMenu = day.GetScene().Find("DebugMenu");
    });
}

}  // namespace zv
