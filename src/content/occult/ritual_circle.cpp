/*
 * Sets up the ritual circle: a zone on an existing node whose ArmDetectorScript receives all that
 * the rite needs, from lines and music to spawn points, a blood stain, smoke and the demon arm.
 * Arm and smoke are templates, while the stain and the spawn points are placed around a fixed spot
 * away from the circle. The flame demon's look is fitted onto the player's own rig, with
 * references to its parts kept in the circle's script. The darkness and subtitle come from the
 * screen shared with the other occult scenes.
 */
#include <cmath>

#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/figures/garment.h"
#include "content/figures/wardrobe.h"
#include "content/occult/occult.h"
#include "content/props/paints.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "player/demons/arm_detector_script.h"
#include "player/demons/demon_arm_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/props/short_lived_script.h"
#include "school/props/skull_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"

namespace zv {
namespace {

using namespace paint;

constexpr uint32_t kDemonInk = 0x1C1326, kDemonRed = 0xB3202F, kFlame = 0xFF7A2E;
constexpr float kCircleSize = 4.4f;
// The arm notices only what its claw can reach: the strike sweeps from above its shoulder to 1.5 m ahead of it.
constexpr float kArmReach = 0.8f;
// With the radius of 0.8, the zone reaches from 0.3 to 1.9 m ahead of the arm and from the floor
// to a height of 1.6.
const Vec3 kArmReachCentre{0, 0.8f, 1.1f};
// Close enough that the arms' reach, which lies ahead of each, covers anyone who can stand beside her.
constexpr float kSpawnRadius = 0.55f;
// In the scene's space. AddRitualCircle takes the circle's position off it to get a child's
// offset, which holds only while the circle's node is neither turned nor scaled.
const Vec3 kSpeechSpot{12, 0, 26};

/// An arm of shadow from shoulder to claw, in three jointed pieces that its clips turn.
Node& NewDemonArm(SchoolDay& day) {
    Node& root = day.GetScene().NewTemplate("DemonArm");
    Node& shoulder = root.AddChild("Shoulder");
    // One builder serves all three pieces in turn, which relies on Build leaving it empty. Each
    // piece is drawn from its own joint at zero.
    MeshBuilder b;
    b.Paint(kDemonInk).Capsule({0, 0, 0}, {0, 0.7f, 0}, 0.09f, 8);
    b.Paint(kDemonRed).Torus({0, 0.05f, 0}, 0.12f, 0.03f, 10, 4);
    shoulder.Add<MeshRenderer>(b.Build("DemonUpperArm")).CullDistance = 40;
    // The joint sits at the end of the piece before it, 0.7 up the upper arm as the claw is 0.6 up
    // the forearm. A change to either capsule's length must move its joint too.
    Node& elbow = shoulder.AddChild("Elbow", {0, 0.7f, 0});
    b.Paint(kDemonInk).Capsule({0, 0, 0}, {0, 0.6f, 0}, 0.075f, 8);
    b.Paint(kDemonRed).Torus({0, 0.45f, 0}, 0.09f, 0.025f, 10, 4);
    elbow.Add<MeshRenderer>(b.Build("DemonForearm")).CullDistance = 40;
    Node& claw = elbow.AddChild("Claw", {0, 0.6f, 0});
    b.Paint(kDemonInk).Ellipsoid({0, 0.08f, 0}, {0.1f, 0.12f, 0.06f}, 8);
    for (int finger = -2; finger <= 2; ++finger) {
        // Five fingers, 0.045 apart at the root and spreading towards the tip: the outermost goes
        // from 0.09 to 0.162 to the side, its nail on to 0.171, while the middle one stays at 0.
        const float x = static_cast<float>(finger) * 0.045f;
        b.Paint(kDemonInk).Tube({{x, 0.16f, 0}, {x * 1.6f, 0.3f, 0.05f}, {x * 1.8f, 0.4f, 0.14f}},
                                {0.022f, 0.016f, 0.004f});
        b.Paint(kChalk).Cone({x * 1.8f, 0.4f, 0.14f}, {x * 1.9f, 0.44f, 0.22f}, 0.01f, 0, 4);
    }
    claw.Add<MeshRenderer>(b.Build("DemonClaw")).CullDistance = 40;

    auto& arm = root.Add<DemonArmScript>();
    arm.MyAnimation = root.Add<Animation>("DemonArmRise");
    arm.MyAudio = root.Add<AudioSource>().At(2, 14);
    arm.Whoosh = "demon_whoosh";
    root.Add<SphereCollider>(kArmReach, kArmReachCentre).AsZone();

    Node& slash_node = claw.AddChild("Slash", {0, 0.3f, 0.1f});
    auto& slash = slash_node.Add<DemonSlashScript>();
    slash.MyCollider = slash_node.Add<SphereCollider>(0.5f).AsZone();
    // The claw's zone is off at first, so touching a resting arm is no hit. The arm's script is
    // given this same collider below and the slash script holds it too.
    slash.MyCollider->SetEnabled(false);
    slash.MyAudio = slash_node.Add<AudioSource>("demon_slash").At(2, 14);
    arm.ClawCollider = slash.MyCollider;
    day.Later([&day, &slash] {
        // Borrowed from the student template's body in a later step, when the student manager is
        // looked up. One scream fills both fields.
        const Ref<Node> scream =
            Facet<StudentBody>(day.The<StudentManagerScript>().StudentChan->Get<StudentScript>()).BloodyScream;
        slash.FemaleBloodyScream = slash.MaleBloodyScream = scream;
    });
    return root;
}

Node& NewSmallDarkAura(SchoolDay& day) {
    Node& aura = day.GetScene().NewTemplate("SmallDarkAura");
    ParticleSettings smoke = particles::Smoke();
    smoke.Loop = false;
    smoke.Burst = 16;
    smoke.Duration = 0.6f;
    smoke.StartColor = Color::Hex(0x2A1640);
    smoke.Size = {0.25f, 0.5f};
    aura.Add<ParticleSystem>(smoke);
    // Longer than the burst's 0.6 seconds, which leaves the puffs time to drift.
    aura.Add<ShortLivedScript>().Seconds = 3;
    return aura;
}

/// The flame demon's look: a hooded mantle of embers over a full-cover suit, horns, and burning hands.
void AddFlameLook(ArmDetectorScript& circle, ZelvireScript& zelvire) {
    // The horns, mantle and flames hang from this rig's head, spine and hands, so they follow the
    // player's movements.
    ZelvireRig& rig = Facet<ZelvireRig>(zelvire);
    circle.FlameDemonMesh = OutfitMesh(Outfit::Costume, Wearer::Protagonist);
    Dyes dyes;
    dyes.Top = {0x3A1622, Pattern::HemStripe, kFlame};
    dyes.Sleeve = {0x3A1622, Pattern::Plain, 0};
    dyes.Bottom = {0x2A1019, Pattern::SideStripe, kDemonRed};
    dyes.Collar = kDemonRed;
    dyes.Tie = kFlame;
    dyes.Trim = kGold;
    dyes.Shirt = 0x1C1326;
    dyes.Cuff = 0x1C1326;
    dyes.Leggings = 0x1C1326;
    circle.CostumeTexture = DyedCostumeTexture(dyes);
    circle.FaceTexture = SkinTexture(7);

    MeshBuilder b;
    b.Paint(kChalk).MirrorX([&] {
        b.Tube({{0.06f, 0.12f, 0}, {0.11f, 0.2f, -0.02f}, {0.12f, 0.29f, -0.08f}}, {0.025f, 0.018f, 0.004f});
    });
    Node& horns = rig.Head->AddChild("DemonHorns");
    horns.Add<MeshRenderer>(b.Build("DemonHorns")).CullDistance = 40;
    horns.SetActive(false);
    circle.RiggedAccessory = horns;

    b.Paint(0x3A1622).Lathe({0, -0.05f, -0.02f}, {{0.2f, 0}, {0.3f, -0.45f}, {0.36f, -0.9f}}, 14);
    // The glowing hem starts at a radius of 0.365, slightly outside the mantle's 0.36, so the
    // cloth does not hide it.
    b.Glow().Paint(kFlame).Lathe({0, -0.93f, -0.02f}, {{0.365f, 0}, {0.34f, 0.04f}}, 14);
    Node& mantle = rig.Spine[3]->AddChild("DemonDress");
    mantle.Add<MeshRenderer>(b.Build("DemonMantle")).CullDistance = 40;
    circle.DemonDress = mantle;

    ParticleSettings fire = particles::Fire();
    fire.Area = {0.06f, 0.06f, 0.06f};
    fire.Size = {0.08f, 0.18f};
    fire.EmissionRate = 36;
    fire.StartColor = Color::Hex(kFlame);
    // Each hand travels with the address of the circle's field for its flame, so one loop body can
    // build both and store each in its place.
    for (const auto& [hand, name, flame] : {std::tuple{rig.RightHand, "RightFlame", &circle.RightFlame},
                                            std::tuple{rig.LeftHand, "LeftFlame", &circle.LeftFlame}}) {
        Node& node = hand->AddChild(name);
        node.Add<ParticleSystem>(fire);
        // The fire is attached in advance but unlit until its node is switched on.
        node.SetActive(false);
        *flame = node;
    }
}

}  // namespace

void AddRitualCircle(SchoolDay& day, const OccultScreen& screen) {
    // The scene must already hold this node, as the result of Find is used at once.
    Node& node = *day.GetScene().Find("RitualCircle");
    auto& circle = node.Add<ArmDetectorScript>();
    // Zones, as the arm's reach and claw are: no sight line or prompt stops at them.
    node.Add<BoxCollider>(Vec3(kCircleSize, 1, kCircleSize), Vec3(0, 0.5f, 0)).AsZone();
    circle.MyAudio = node.Add<AudioSource>("ritual_begin").At(3, 30);
    circle.DemonLine = AudioClip::Speech("voice_demon_deep", "...revenge...at last...");
    circle.FlameDemonLine =
        AudioClip::Speech("voice_demon_low", "You have proven your worth. Very well. I shall lend you my power.");
    circle.FlameActivate = "flame_activate";
    circle.DemonMusic = "music/demon_rite";
    circle.DemonSubtitle = screen.DemonSubtitle;
    circle.Darkness = screen.Darkness;
    const Vec3 centre = node.Position();
    // One spawn point for each arm the script needs, 36 degrees apart and at three heights in
    // turn. For n = 5 the angle is 180 degrees and the height 0.3, which puts the point at (12,
    // 0.3, 25.45) in the scene.
    for (int n = 0; n < ArmDetectorScript::kArmsNeeded; ++n) {
        const float angle = glm::radians(36.0f * static_cast<float>(n));
        const Vec3 at = kSpeechSpot + Vec3(std::sin(angle) * kSpawnRadius, 0.15f * static_cast<float>(n % 3),
                                           std::cos(angle) * kSpawnRadius);
        circle.SpawnPoints.Add(node.AddChild(fmt::format("ArmSpawn{}", n + 1), at - centre));
    }
    MeshBuilder b;
    b.Paint(kDemonRed).Disc({0, 0.012f, 0}, 1.6f, kUp, 20);
    for (int n = 0; n < 7; ++n) {
        // Seven splashes at steps of 51 degrees nearly close the circle, with radii of 0.25, 0.3
        // and 0.35 in turn. The largest reach in to 1.55, over the main stain's 1.6, so they lie a
        // millimetre higher to keep the two from flickering.
        const float angle = glm::radians(51.0f * static_cast<float>(n) + 10);
        b.Disc({std::sin(angle) * 1.9f, 0.013f, std::cos(angle) * 1.9f}, 0.25f + 0.05f * static_cast<float>(n % 3), kUp,
               10);
    }
    Node& stain = node.AddChild("BloodProjector", kSpeechSpot - centre);
    stain.Add<MeshRenderer>(b.Build("RitualStain")).CullDistance = 40;
    // Hidden at first; the script holds the reference to show it.
    stain.SetActive(false);
    circle.BloodProjector = stain;
    circle.SmallDarkAura = NewSmallDarkAura(day);
    circle.DemonArm = NewDemonArm(day);
    // Looked up right here and not in a later step, so the player must be part of the day before
    // the circle is added.
    AddFlameLook(circle, day.The<ZelvireScript>());
    day.Link(circle.StudentManager, circle.Jukebox, circle.Zelvire, circle.Police, circle.Skull);
}

}  // namespace zv
