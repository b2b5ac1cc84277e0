#include "content/clubs/clubs.h"
#include "content/crime/small_things.h"
#include "content/day/school_day.h"
#include "content/props/paints.h"
#include "engine/animation/animation.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"

namespace zv {
namespace {

using namespace paint;

constexpr int kRobed = 6;
constexpr float kCircleRadius = 1.55f;
constexpr float kFlameHeight = 1.25f;
constexpr uint32_t kRobe = 0x3A2D52, kHoodShade = 0x17141F, kTrim = 0x8C2F39, kViolet = 0xB58CFF;

/// A member kneeling in a hooded robe that reaches the floor, her hands in her sleeves about a candle.
MeshPtr RobedMesh() {
    MeshBuilder b;
    b.Paint(kRobe).Lathe(kZero, {{0.34f, 0}, {0.33f, 0.12f}, {0.27f, 0.45f}, {0.2f, 0.78f}, {0.12f, 0.86f}, {0, 0.9f}},
                         14);
    b.Paint(kTrim).Torus({0, 0.03f, 0}, 0.335f, 0.022f, 16);
    b.Paint(kRobe).Ellipsoid({0, 1, -0.01f}, {0.17f, 0.2f, 0.18f}, 12);
    b.Paint(kHoodShade).Ellipsoid({0, 0.98f, 0.1f}, {0.11f, 0.13f, 0.08f}, 10);
    b.Paint(kRobe).MirrorX([&] { b.Capsule({0.2f, 0.74f, 0}, {0.07f, 0.56f, 0.27f}, 0.075f); });
    b.Paint(kTrim).MirrorX([&] { b.Torus({0.06f, 0.55f, 0.29f}, 0.07f, 0.015f, 10); });
    b.Paint(kChalk).Cylinder({0, 0.56f, 0.32f}, {0, 0.68f, 0.32f}, 0.022f, 8);
    b.Glow().Paint(0xFFD27A).Sphere({0, 0.71f, 0.32f}, 0.022f, 6);
    return b.FloorShadow(kZero, {0.8f, 0.8f}).Build("Robed Member");
}

MeshPtr FlameMesh() {
    MeshBuilder b;
    b.Glow().Paint(kViolet).Ellipsoid(kZero, {0.16f, 0.3f, 0.16f}, 12);
    b.Glow().Paint(0xF2E6FF).Ellipsoid({0, -0.04f, 0}, {0.07f, 0.15f, 0.07f}, 8);
    return b.Build("Ritual Flame");
}

}  // namespace

Node& AddRitual(SchoolDay& day) {
    Node& ritual = day.GetScene().NewNode("Ritual");
    ritual.PlaceAt(day.World.Place("RitualCircle"));
    const MeshPtr robed = RobedMesh();
    for (int n = 0; n < kRobed; ++n) {
        const float yaw = n * 360.0f / kRobed;
        Node& seat = ritual.AddChild("Seat", Euler(0, yaw, 0) * kForward * kCircleRadius, {0, yaw + 180, 0});
        WithModel(seat.AddChild(fmt::format("Robe{}", n + 1)), robed);
    }
    Node& flame = ritual.AddChild("Flame", kUp * kFlameHeight);
    WithModel(flame, FlameMesh());
    auto& glow = ritual.AddChild("Glow", kUp * (kFlameHeight + 0.4f)).Add<Light>(LightType::Point);
    glow.Tint = Color::Hex(kViolet);
    glow.Intensity = 2.2f;
    glow.Range = 6;
    auto& chant = ritual.Add<Animation>();
    chant.Play("ritualChant");
    ritual.SetActive(false);
    return ritual;
}

}  // namespace zv
