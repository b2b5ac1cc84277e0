/*
 * Builds the player's heroine: a figure with a cape, a character controller, and a whip made of
 * nested links. AddHeroine fills her script with the parts it drives, and AddWhip adds the links
 * and their colliders to that script from the grip to the tip. Since each link is the child of the
 * one before, turning one swings all the rest beyond it.
 */
#include "content/castle/castle_level.h"
#include "content/castle/castle_set.h"
#include "content/figures/figure.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "modes/castle/zelmont_clips.h"
#include "modes/castle/zelmont_script.h"

namespace zv {
namespace {

/// The whip's links, each 3 cm apart in its own units; its mount scales them to a lash of about 1.9 m.
constexpr int kWhipLinks = 22;
// The links span 0.1 + 20 x 0.03 = 0.7 down to the heart's origin, which this scale stretches to
// 1.96.
constexpr float kWhipScale = 2.8f;
constexpr float kLinkRadius = 0.05f;
constexpr uint32_t kLeather = 0x5B3A2E, kGoldLeaf = 0xE7B13F, kCapeWine = 0x6E2238, kCapeLining = 0xB8324A;

MeshPtr LinkMesh(float thickness, bool first) {
    MeshBuilder b;
    // The first link is the handle, 0.1 long. These lengths must match the offsets in AddWhip, or
    // the whip shows gaps.
    const float length = first ? 0.1f : 0.03f;
    b.Paint(kLeather).Cylinder(kZero, {0, -length, 0}, thickness, 6);
    return b.Build("WhipLink");
}

MeshPtr HeartMesh() {
    MeshBuilder b;
    b.Paint(kGoldLeaf).Glow(0.35f);
    b.Sphere({-0.011f, -0.006f, 0}, 0.013f, 8).Sphere({0.011f, -0.006f, 0}, 0.013f, 8);
    b.Cone({0, -0.012f, 0}, {0, -0.04f, 0}, 0.021f, 0, 8);
    return b.Build("WhipHeart");
}

/// A short hunting cape over her shoulders, closed at the collar, falling to the waist.
MeshPtr CapeMesh() {
    MeshBuilder b;
    b.Paint(kCapeWine).Flat();
    const std::vector<LoftRing> rings = {
        LoftRing::Ellipse({0, 0.02f, -0.01f}, {0.085f, 0.07f}, 14),
        LoftRing::Ellipse({0, -0.08f, -0.03f}, {0.22f, 0.15f}, 14),
        LoftRing::Ellipse({0, -0.36f, -0.06f}, {0.27f, 0.19f}, 14),
    };
    b.Loft(rings, false, false);
    b.Paint(kCapeLining).Inverted([&] { b.Loft(rings, false, false); });
    // The clasp sits at the front of the collar, where the top ring reaches z 0.06.
    b.Paint(kGoldLeaf).Sphere({0, 0.0f, 0.07f}, 0.022f, 8);
    return b.Build("HuntersCape");
}

Node& AddWhip(ZelvaniaZelmontScript& heroine, Node& hand) {
    // The links hang along -y; the mount turns that to the way the grip points.
    Node& mount = hand.AddChild("WhipMount", kZero, {-90, 0, 0});
    mount.SetLocalScale(kWhipScale);
    Node* parent = &mount;
    for (int i = 0; i < kWhipLinks; ++i) {
        const bool tip = i == kWhipLinks - 1;
        // A link starts where its parent ends: the second 0.1 down, past the handle, and the later
        // ones 0.03.
        const Vec3 at = i == 0 ? kZero : i == 1 ? Vec3(0, -0.1f, 0) : Vec3(0, -0.03f, 0);
        Node& link = parent->AddChild(tip ? "Heart" : i == 0 ? "Whip" : "WhipLink", at).SetLayer(zelmont::kWhipLayer);
        // Thins the leather towards the tip: 0.0075 at the handle, about 0.0034 at the last link
        // before the heart.
        const float taper = 1 - 0.6f * static_cast<float>(i) / kWhipLinks;
        link.Add<MeshRenderer>(tip ? HeartMesh() : LinkMesh(0.0075f * taper, i == 0)).CastShadows = false;
        // Both lists grow once per link, so an index means the same link in each, and the last
        // entry is the heart. Its radius of 0.03 is twice the 0.015 of the others.
        heroine.WhipCollider.Add(link.Add<SphereCollider>(tip ? 0.03f : kLinkRadius * 0.3f).AsTrigger());
        heroine.WhipChain.Add(link);
        parent = &link;
    }
    return mount;
}

}  // namespace

ZelvaniaZelmontScript& AddHeroine(Scene& scene) {
    Node& root = scene.NewNode("ZelmontChan", {castle::kStartX, castle::kGroundY, 0}).SetTag("Player");
    root.SetInterpolated(true);
    const Figure figure = BuildFigure(root, {.Outfit = Outfit::Costume,
                                             .Hair = &GirlsHairdos()[11],
                                             .HairColor = Color(0.9f, 0.88f, 0.95f),
                                             .EyeColor = Color(1, 0, 0),
                                             .Face = FaceType::Sharp,
                                             .Footwear = Footwear::Outdoor});
    AddWornMesh(figure[Bone::Spine3].AddChild("Cape", {0, 0.12f, 0}), CapeMesh(), 40);
    root.Add<AudioSource>();

    auto& heroine = root.Add<ZelvaniaZelmontScript>();
    constexpr float height = ZelvaniaZelmontScript::kStandingHeight;
    // The centre is half the standing height, which puts the capsule's foot at the node's origin,
    // on the ground.
    heroine.MyController = root.Add<CharacterController>(0.3f, height, Vec3(0, height / 2, 0));
    heroine.Character = figure.CharacterAnimation;
    heroine.MyRenderer = figure.MyRenderer;
    heroine.Hips = figure[Bone::Hips];
    // The whip hangs on the hand's item bone, so it follows the arm through every clip.
    AddWhip(heroine, figure[Bone::ItemParent]);
    heroine.Voices = {"castle_heroine_hup", "castle_heroine_hah", "castle_heroine_yah"};
    heroine.Injuries = {"castle_heroine_ouch", "castle_heroine_ugh"};
    heroine.DeathSound = "castle_heroine_fall";
    heroine.LandSound = "castle_land";
    heroine.WhipSound = "castle_whip";
    // She starts facing the way on.
    figure.Character->SetLocalEulerAngles({0, -90, 0});
    return heroine;
}

}  // namespace zv
