#include "content/modding/finale_set.h"

#include <array>

#include "content/day/school_day.h"
#include "content/props/paints.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "school/props/happy_script.h"

namespace zv {
namespace {

using namespace paint;

/// Far below the grounds, where nothing is seen until the finale moves it.
constexpr Vec3 kHell{0, -400, 0};
constexpr float kSeenWithin = 400;
constexpr float kSphereRadius = 3;
/// Where the jester stands when it is brought out: on the path before the school's front.
constexpr Vec3 kJesterSpot{3, 0, -6};

/// A chaser's look: a hooded, floating robe with lit eyes, told apart by colour and by what it wears.
struct ChaserLook {
    const char* Name;
    uint32_t Robe, Glow;
    float Height;
    enum class Crest { Arms, Hat, Flames } Wears;
};

constexpr std::array<ChaserLook, 3> kChasers{{
    {"ArmDemon", 0x3B2A52, 0xC7A6F2, 3.2f, ChaserLook::Crest::Arms},
    {"Enchantress", 0x1F4E55, 0x7FE0D0, 3.0f, ChaserLook::Crest::Hat},
    {"FlameDemon", 0x6E1A22, 0xFF6A3D, 3.4f, ChaserLook::Crest::Flames},
}};

MeshPtr InvertedSphereMesh() {
    MeshBuilder b;
    // Lit from within, so that it shows through the finale's black fog; seen from outside, its inner face.
    b.Glow(1).Gradient(Color::Hex(0x23263A), Color::Hex(0xD9482B),
                       [&] { b.Paint(0xFFFFFF).Inverted([&] { b.Sphere(kZero, kSphereRadius, 18); }); });
    b.Glow(0.8f).Paint(0xF2B8C6).Torus(kZero, kSphereRadius * 1.02f, 0.08f, 24, 4);
    return b.Build("InvertedSphere");
}

MeshPtr ChaserMesh(const ChaserLook& look) {
    MeshBuilder b;
    const float h = look.Height;
    const Color robe = Color::Hex(look.Robe);
    // A robe that trails away to a point below: it floats.
    b.Paint(robe).Lathe({0, 0, 0}, {{0.05f, 0}, {0.6f, h * 0.35f}, {0.45f, h * 0.7f}, {0, h * 0.8f}}, 14);
    b.Paint(robe.Shaded(0.8f)).Ellipsoid({0, h * 0.86f, 0}, {0.32f, 0.36f, 0.34f}, 12);
    b.Paint(kInk).Ellipsoid({0, h * 0.85f, 0.13f}, {0.21f, 0.25f, 0.23f}, 10);
    b.Glow().Paint(look.Glow).MirrorX([&] { b.Sphere({0.08f, h * 0.87f, 0.34f}, 0.05f, 6); });
    b.Glow(0);
    switch (look.Wears) {
        case ChaserLook::Crest::Arms:
            // Long reaching arms, sleeved to the end.
            b.Paint(robe).MirrorX([&] {
                b.Tube({{0.35f, h * 0.7f, 0}, {0.8f, h * 0.6f, 0.5f}, {0.9f, h * 0.45f, 1.1f}}, {0.14f, 0.12f, 0.1f});
            });
            b.Glow().Paint(look.Glow).MirrorX([&] { b.Sphere({0.9f, h * 0.45f, 1.15f}, 0.12f, 6); });
            break;
        case ChaserLook::Crest::Hat:
            b.Paint(kInk).Cone({0, h * 0.95f, 0}, {0.1f, h * 1.3f, -0.2f}, 0.45f, 0, 12);
            b.Paint(look.Robe).Lathe({0, h * 0.95f, 0}, {{0.6f, 0}, {0.6f, 0.03f}, {0, 0.03f}}, 16);
            b.Glow().Paint(0xE7B13F).Sphere({0.1f, h * 1.3f, -0.2f}, 0.07f, 6);
            break;
        case ChaserLook::Crest::Flames:
            b.Glow().Paint(look.Glow).Radial(6, [&] { b.Cone({0.22f, h * 0.95f, 0}, {0.3f, h * 1.2f, 0}, 0.1f); });
            b.Glow(0.7f).Paint(0xE7B13F).MirrorX([&] { b.Sphere({0.45f, h * 0.5f, 0.3f}, 0.16f, 8); });
            break;
    }
    b.Glow(0);
    return b.Build(look.Name);
}

MeshPtr JesterMesh() {
    MeshBuilder b;
    b.FloorShadow(kZero, {0.8f, 0.8f}, 0.4f);
    // A paper jester doll: diamond-patched body, a two-pointed cap with bells, a painted grin.
    b.Paint(kInk).MirrorX([&] { b.Cylinder({0.1f, 0, 0}, {0.1f, 0.45f, 0}, 0.07f, 8); });
    b.Paint(0xD9482B).Lathe({0, 0.45f, 0}, {{0.3f, 0}, {0.26f, 0.3f}, {0.16f, 0.45f}, {0, 0.48f}}, 12);
    b.Paint(0xE7B13F).Radial(4, [&] { b.Box({0, 0.65f, 0.27f}, {0.12f, 0.12f, 0.02f}); });
    b.Paint(0xF6EFE0).Sphere({0, 1.08f, 0}, 0.2f, 12);
    b.Paint(kInk).MirrorX([&] { b.Sphere({0.07f, 1.12f, 0.18f}, 0.025f, 5); });
    b.Paint(0xD9482B).Tube({{-0.08f, 1.02f, 0.18f}, {0, 0.99f, 0.2f}, {0.08f, 1.02f, 0.18f}}, 0.015f);
    b.Paint(0x2F7F86).MirrorX([&] {
        b.Tube({{0.05f, 1.2f, 0}, {0.25f, 1.35f, 0}, {0.38f, 1.22f, 0.05f}}, {0.12f, 0.07f, 0.03f});
    });
    b.Paint(0xE7B13F).MirrorX([&] { b.Sphere({0.39f, 1.2f, 0.05f}, 0.04f, 6); });
    b.Paint(0xF6EFE0).MirrorX([&] { b.Tube({{0.26f, 0.8f, 0}, {0.38f, 0.6f, 0.1f}}, 0.06f); });
    return b.Build("Daz-idoz");
}

}  // namespace

void AddFinaleSet(SchoolDay& day) {
    Scene& scene = day.GetScene();
    Node& hell = scene.NewNode("Hell", kHell);
    hell.AddChild("InvertedSphere").Add<MeshRenderer>(InvertedSphereMesh()).CullDistance = kSeenWithin;
    for (int n = 0; n < std::ssize(kChasers); ++n) {
        const ChaserLook& look = kChasers[n];
        Node& chaser = hell.AddChild(look.Name, {8.0f * static_cast<float>(n - 1), 0, 10});
        chaser.Add<MeshRenderer>(ChaserMesh(look)).CullDistance = kSeenWithin;
    }

    Node& keeper = scene.NewNode("HappyKeeper");
    auto& happy = keeper.Add<HappyScript>();
    Node& jester = keeper.AddChild("Daz-idoz", kJesterSpot, {0, 180, 0});
    jester.Add<MeshRenderer>(JesterMesh());
    jester.Add<AudioSource>(AudioClip::Named("music/egg_jester")).Looping().At(2, 30).PlayOnEnable = true;
    jester.SetActive(false);
    happy.Diz = jester;
}

}  // namespace zv
