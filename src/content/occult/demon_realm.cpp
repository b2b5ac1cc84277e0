/*
 * Furnishes the demon realm under a node that the scene already has: the ground with its dome,
 * drifting embers, three demons to commune with and the portal back. Each demon comes from one row
 * of a table, which sets its mesh, prompt, colour, lines and voice. Demons and portal share the
 * darkness of the occult screen passed in, and the demons its subtitle and button too. References
 * to the rest of the day are handed to day.Link, and the police script's camera is fetched in a
 * later step.
 */
#include <array>

#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/occult/occult.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "crime/police/police_script.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "player/demons/demon_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/audio/jukebox_script.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

using namespace paint;

// The realm's floor is 52 m across, so at 120 m its parts are not culled for anyone standing on
// it.
constexpr float kRealmRadius = 26, kSeenWithin = 120;
constexpr uint32_t kRealmFloor = 0x2A1B2E, kRealmStone = 0x3D2A44, kEmber = 0xFF6A3D;

/// Who waits in the realm, and what each of them says.
struct DemonLook {
    const char* Name;
    Vec3 At;
    float Yaw;
    uint32_t Robe, Glow;
    float Height, Intensity;
    // Must point to a string, since AddDemon reads its first character. An empty name gives every
    // line an empty clip instead of speech.
    const char* Voice;
    std::vector<const char*> Lines;
};

// The order sets the ids, which count from 1: the Ashen Warden is 1 and the Hollow Choir 3. Moving
// a row changes the DemonID its script gets.
const std::array<DemonLook, 3> kDemons{{
    {"Ashen Warden",
     {-7, 0, 6},
     140,
     0x4B3A63,
     0xC7A6F2,
     2.6f,
     2,
     "voice_demon_low",
     {"You came down the stairs that are not there.", "Few find them. Fewer climb back.",
      "Go, little one. The school is louder than we are."}},
    {"Crimson Lantern",
     {0, 0, 9},
     180,
     0x7A1F2B,
     0xFF6A3D,
     3.1f,
     6,
     "voice_demon_deep",
     {"Every candle in your circle is a door.", "Keep them lit, and I will keep listening."}},
    {"Hollow Choir",
     {7, 0, 6},
     220,
     0x233B4A,
     0x7FE0D0,
     2.3f,
     1,
     "",
     {"...", "We were a choir once. Now we only hum.", "Hum with us, when the halls go quiet."}},
}};

MeshPtr RealmGround() {
    MeshBuilder b;
    b.Paint(kRealmFloor).Disc({0, 0.01f, 0}, kRealmRadius, kUp, 40);
    // A cracked ring of flagstones, and the glowing seams between them.
    for (int n = 0; n < 16; ++n) {
        // Sixteen turns of 22.5 degrees close the circle. Turning the frame lets every flagstone
        // be drawn at the same spot, 12 m out, and each Push needs its Pop or the turns would pile
        // up.
        b.Push({0, 0, 0}, {0, n * 22.5f, 0});
        b.Paint(kRealmStone).Box({0, 0.03f, 12}, {3.6f, 0.04f, 2.4f});
        // The flagstone ends at 1.8 to the side and the seam runs from 1.86 to 1.94, so it lies
        // just beyond the stone's edge.
        b.Glow().Paint(kEmber).Box({1.9f, 0.035f, 12}, {0.08f, 0.03f, 2.4f});
        b.Glow(0);
        b.Pop();
    }
    // Both points of the profile have the same height, so the lathe makes a flat ring, here 0.3
    // wide. The glow and paint carry over to the smaller ring after it.
    b.Glow(0.9f).Paint(0x8C2F39).Lathe({0, 0.02f, 0}, {{4.2f, 0}, {3.9f, 0}}, 40);
    b.Lathe({0, 0.02f, 0}, {{2.2f, 0}, {2.0f, 0}}, 32);
    b.Glow(0);
    // Broken pillars around the edge.
    for (int n = 0; n < 8; ++n) {
        // Looks random but is the same on every run: for n = 0 to 7 the heights are 3, 5, 7, 4, 6,
        // 3, 5 and 7.
        const float height = 3 + static_cast<float>((n * 37) % 5);
        b.Push({0, 0, 0}, {0, n * 45.0f + 10, 0});
        b.Paint(kRealmStone).Cylinder({0, 0, 20}, {0, height, 20}, 0.8f, 8);
        b.Paint(kInk).Cylinder({0, height, 20}, {0, height + 0.25f, 20}, 1.0f, 8);
        b.Pop();
    }
    // A sky that is no sky: a dim dome over everything.
    b.Glow(1).Gradient(Color::Hex(0x1A0F1E), Color::Hex(0x050308), [&] {
        // Turned inside out so that it is seen from within. Its radius of 34 leaves room around
        // the floor's 26 and the pillars at 20.
        b.Paint(0xFFFFFF).Inverted([&] { b.Ellipsoid({0, 0, 0}, {kRealmRadius + 8, 30, kRealmRadius + 8}, 24); });
    });
    return b.Build("DemonRealmGround");
}

MeshPtr DemonMesh(const DemonLook& look) {
    MeshBuilder b;
    // Heights are fractions of this while widths are fixed, so a taller demon is also a slimmer
    // one. The horns rise above it: at 3.1 the eyes sit near 2.76 and the horn tips near 3.53.
    const float h = look.Height;
    b.FloorShadow(kZero, {1.6f, 1.6f}, 0.5f);
    b.Paint(look.Robe).Lathe({0, 0, 0}, {{0.75f, 0}, {0.55f, h * 0.45f}, {0.32f, h * 0.8f}, {0, h * 0.84f}}, 14);
    b.Paint(Color::Hex(look.Robe).Shaded(0.7f)).Lathe({0, h * 0.72f, 0}, {{0.5f, 0}, {0.3f, h * 0.1f}}, 14);
    // A hood with a dark face, two lit eyes and horns.
    b.Paint(Color::Hex(look.Robe).Shaded(0.8f)).Ellipsoid({0, h * 0.88f, 0}, {0.3f, 0.34f, 0.32f}, 12);
    b.Paint(kInk).Ellipsoid({0, h * 0.87f, 0.12f}, {0.2f, 0.24f, 0.22f}, 10);
    b.Glow().Paint(look.Glow).MirrorX([&] { b.Sphere({0.08f, h * 0.89f, 0.32f}, 0.04f, 6); });
    b.Glow(0).Paint(kChalk).MirrorX([&] {
        b.Tube({{0.18f, h * 0.96f, 0}, {0.32f, h * 1.04f, -0.05f}, {0.36f, h * 1.14f, -0.15f}}, {0.06f, 0.04f, 0.01f});
    });
    // Long sleeves that meet in front, hiding the hands.
    b.Paint(look.Robe).MirrorX([&] {
        b.Tube({{0.3f, h * 0.74f, 0}, {0.4f, h * 0.55f, 0.2f}, {0.1f, h * 0.48f, 0.35f}}, {0.13f, 0.15f, 0.17f});
    });
    // A lit ring just where the two sleeves meet.
    b.Glow().Paint(look.Glow).Torus({0, h * 0.47f, 0.36f}, 0.09f, 0.025f, 10, 4);
    return b.Build(look.Name);
}

MeshPtr PortalMesh() {
    MeshBuilder b;
    b.Paint(kRealmStone).Box({0, 0.1f, 0}, {3.4f, 0.2f, 1.2f});
    b.MirrorX([&] { b.Paint(kRealmStone).Box({1.35f, 1.6f, 0}, {0.5f, 3.2f, 0.6f}); });
    b.Paint(kInk).Box({0, 3.35f, 0}, {3.6f, 0.3f, 0.8f});
    b.Glow().Paint(0xB088F0).Panel({0, 1.7f, 0}, {2.2f, 3.0f}, kForward);
    // A centimetre in front of the larger panel, as two panels in one plane would flicker. The
    // glow is still on, so this one is lit too.
    b.Paint(kChalk).Panel({0, 1.7f, 0.01f}, {1.2f, 2.2f}, kForward);
    return b.Build("DemonPortal");
}

void AddDemon(SchoolDay& day, Node& realm, const DemonLook& look, int id, const OccultScreen& screen) {
    Node& node = realm.AddChild(look.Name, look.At, {0, look.Yaw, 0});
    node.Add<MeshRenderer>(DemonMesh(look)).CullDistance = kSeenWithin;
    auto& demon = node.Add<DemonScript>();
    // The prompt rises with the demon's height: 1.56 up for one 2.6 tall.
    demon.Prompt = AddPrompt(node, {.A = "Commune", .Offset = {0, look.Height * 0.6f, 0}, .Reach = 3});
    demon.DemonSubtitle = screen.DemonSubtitle;
    demon.Darkness = screen.Darkness;
    demon.Button = screen.Button;
    demon.MyAudio = node.Add<AudioSource>().At(2, 20);
    demon.Intensity = look.Intensity;
    demon.MyColor = Color::Hex(look.Glow);
    demon.DemonID = id;
    for (const char* line : look.Lines) {
        demon.Lines.Add(line);
        // A clip is added for every line, even an empty one, so that a line and its clip share the
        // same index.
        demon.Clips.Add(*look.Voice ? AudioClip::Speech(look.Voice, line) : AudioClip());
    }
    day.Link(demon.Zelvire);
}

void AddPortal(SchoolDay& day, Node& realm, const OccultScreen& screen) {
    Node& node = realm.AddChild("DemonPortal", {0, 0, -10});
    node.Add<MeshRenderer>(PortalMesh()).CullDistance = kSeenWithin;
    auto& portal = node.Add<DemonPortalScript>();
    portal.Prompt = AddPrompt(node, {.A = "Return", .Offset = {0, 1.6f, 0.6f}, .Reach = 2.5f});
    // The hum loops from the start at volume 0, so it is unheard until the volume is raised.
    portal.DemonRealmAudio = node.Add<AudioSource>("demon_realm_hum").Looping().WithVolume(0);
    ParticleSettings aura = particles::Smoke();
    // A single burst of 12 puffs instead of the steady smoke that these settings are taken from.
    aura.Loop = false;
    aura.Burst = 12;
    aura.StartColor = Color::Hex(0x2A1640);
    Node& dark_aura = day.GetScene().NewTemplate("DarkAura");
    dark_aura.Add<ParticleSystem>(aura);
    portal.DarkAura = dark_aura;
    portal.Darkness = screen.Darkness;
    portal.HUD = day.Hud().GetNode();
    day.Link(portal.Zelvire, portal.Jukebox, portal.Clock);
    // Waits for day.Later, so the police script is looked up and its camera read only then. The
    // portal is captured by reference and must still be in place when this runs.
    day.Later([&day, &portal] { portal.HeartbeatCamera = day.The<PoliceScript>().HeartbeatCamera; });
}

}  // namespace

void AddDemonRealm(SchoolDay& day, const OccultScreen& screen) {
    // The node must be in the scene before this is called. Everything below is placed relative to
    // it.
    Node& realm = *day.GetScene().Find("DemonRealm");
    Node& ground = realm.AddChild("RealmGround");
    ground.Add<MeshRenderer>(RealmGround()).CullDistance = kSeenWithin;
    ParticleSettings embers = particles::Sparks();
    embers.Area = {30, 0.5f, 30};
    embers.EmissionRate = 12;
    embers.StartColor = Color::Hex(kEmber);
    embers.CullDistance = kSeenWithin;
    realm.AddChild("Embers", {0, 0.3f, 0}).Add<ParticleSystem>(embers);
    for (int i = 0; i < static_cast<int>(kDemons.size()); ++i) AddDemon(day, realm, kDemons[i], i + 1, screen);
    AddPortal(day, realm, screen);
}

}  // namespace zv
