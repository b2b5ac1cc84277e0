/*
 * Builds a display case with a glazed lid, and the key that belongs to it, both under one
 * KatanaCaseScript. The stand, lid and lock prompt hang from one node, while the key lies at a
 * place of its own and is tied to the case only through the script's Key and KeyPrompt.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "crime/witness/katana_case_script.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "player/prompts/prompt_script.h"

namespace zv {
namespace {

// It is modelled lengthwise along z with its front towards -x, so that the lid can turn about z.
constexpr Vec3 kStand{0.44f, 0.9f, 1.3f};
// Smaller than the stand's top by 0.06 each way, so the hood rests on it with a 3 cm margin all
// round.
constexpr Vec3 kHood{0.38f, 0.22f, 1.24f};
constexpr Color kLacquer = Color::Hex(0x4A2B26);
// Stand and lid share it, so that neither vanishes before the other.
constexpr float kCullDistance = 25;

MeshPtr StandMesh() {
    MeshBuilder b;
    b.FloorShadow(kZero, {kStand.x, kStand.z}).Paint(kLacquer);
    b.BevelBox({0, kStand.y - 0.06f, 0}, {kStand.x, 0.12f, kStand.z}, 0.015f).Box({0, 0.2f, 0}, {0.36f, 0.03f, 1.2f});
    // The two mirrors turn one leg into four. Each ends at 0.78, where the underside of the top
    // begins.
    b.MirrorX([&] { b.MirrorZ([&] { b.Box({0.18f, 0.39f, 0.6f}, {0.05f, 0.78f, 0.05f}); }); });
    b.Paint(0xA3262B).Box({0, kStand.y + 0.005f, 0}, {0.34f, 0.01f, 1.2f});
    b.Paint(palette::kInk).MirrorZ([&] { b.Box({0, kStand.y + 0.03f, 0.25f}, {0.1f, 0.05f, 0.03f}); });
    b.Paint(palette::kGold).BevelBox({-kStand.x / 2, kStand.y - 0.06f, 0}, {0.02f, 0.08f, 0.1f}, 0.005f);
    b.Paint(palette::kInk).Box({-kStand.x / 2 - 0.01f, kStand.y - 0.06f, 0}, {0.004f, 0.035f, 0.012f});
    return b.Build("KatanaStand");
}

// The mesh is shifted by `centre`, so that its node's origin can lie on the hinge instead of in
// the middle of the hood.
MeshPtr HoodMesh(const Vec3& centre) {
    constexpr float kBar = 0.016f;
    const Vec3 half = kHood / 2.0f;
    MeshBuilder b;
    b.Push(centre).Paint(palette::kGold);
    for (const float y : {-half.y, half.y}) {
        b.MirrorX([&] { b.Box({half.x, y, 0}, {kBar, kBar, kHood.z}); });
        b.MirrorZ([&] { b.Box({0, y, half.z}, {kHood.x, kBar, kBar}); });
    }
    b.MirrorX([&] { b.MirrorZ([&] { b.Box({half.x, 0, half.z}, {kBar, kHood.y, kBar}); }); });
    // The shader changes only after the gold bars are in, so they stay opaque and just the pane is
    // see-through.
    b.Use({.Shader = Shader::Transparent}).Paint(palette::kSky.WithAlpha(0.25f)).Box(kZero, kHood);
    return b.Build("KatanaHood");
}

MeshPtr KeyMesh() {
    MeshBuilder b;
    b.Paint(palette::kGold)
        .Torus({0, 0.008f, -0.045f}, 0.022f, 0.006f, 10, 4)
        .Box({0, 0.008f, 0.02f}, {0.009f, 0.009f, 0.09f});
    b.Row(2, {0, 0, -0.018f}, [&] { b.Box({0.012f, 0.008f, 0.058f}, {0.02f, 0.007f, 0.009f}); });
    b.Paint(palette::kVermilion).Cone({0, 0.008f, -0.065f}, {0.03f, 0.014f, -0.14f}, 0.004f, 0.014f, 6);
    return b.Build("CaseKey");
}

}  // namespace

void AddKatanaCase(SchoolDay& day) {
    Node& root = day.World.Place("KatanaCase").AddChild("DisplayCase", kZero, {0, 90, 0});
    root.Add<MeshRenderer>(StandMesh()).CullDistance = kCullDistance;
    root.Add<BoxCollider>(kStand, kUp * kStand.y / 2.0f);
    auto& display = root.Add<KatanaCaseScript>();

    // While it is shut, the hood keeps her from the sword.
    const Vec3 hood_centre{-kHood.x / 2, kHood.y / 2, 0};
    // The hinge is the lower back edge, at x 0.19. With the mesh centred 0.19 in front of it, the
    // shut hood spans -0.19 to 0.19 over the stand, and the trigger turns with it.
    display.Door = root.AddChild("Lid", {kHood.x / 2, kStand.y, 0});
    display.Door->Add<MeshRenderer>(HoodMesh(hood_centre)).CullDistance = kCullDistance;
    display.Door->Add<BoxCollider>(kHood, hood_centre).AsTrigger();
    display.CasePrompt =
        AddPrompt(root.AddChild("Lock", {-kStand.x / 2, 0, 0}), {.A = "Open", .Offset = {0, 1.25f, 0}});

    display.Key = day.World.Place("CaseKey").AddChild("Key");
    display.Key->Add<MeshRenderer>(KeyMesh()).CullDistance = kCullDistance;
    display.KeyPrompt = AddPrompt(*display.Key, {.A = "Take Key", .Offset = {0, 0.2f, 0}, .Reach = 1.8f});
}

}  // namespace zv
