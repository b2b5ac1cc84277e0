/*
 * Sets up the occult club's ritual: six robed figures kneeling in a ring around a floating violet
 * flame, with a light and a camera position of their own. AddRitual hangs everything under one
 * node at the ritual circle, so that a single switch shows or hides the whole scene. It leaves
 * that node inactive and hands it to the club manager, together with the camera position.
 */
#include "content/clubs/clubs.h"
#include "content/crime/small_things.h"
#include "content/day/school_day.h"
#include "content/props/paints.h"
#include "engine/animation/animation.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "social/clubs/club_manager_script.h"

namespace zv {
namespace {

using namespace paint;

constexpr int kRobed = 6;
constexpr float kCircleRadius = 1.55f;
constexpr float kFlameHeight = 1.55f;
/// The activity's camera, behind the members on the door's side and looking down into the circle.
constexpr Vec3 kVantageAt{0, 3.3f, -4.1f};
// Looking down 36 degrees from 3.3 up and 4.1 back, the view crosses the middle of the circle
// about 0.3 above the floor, since 4.1 x tan 36 is about 2.98.
constexpr float kVantagePitch = 36;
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
    const std::vector<Vec2> teardrop{{0, 0},         {0.08f, 0.03f}, {0.13f, 0.1f}, {0.15f, 0.2f},
                                     {0.12f, 0.32f}, {0.07f, 0.44f}, {0, 0.58f}};
    b.Glow().Paint(kViolet).Lathe({0, -0.2f, 0}, teardrop, 14);
    // The core is a copy, shrunk evenly to 0.55, so its height of 0.58 becomes about 0.32 and its
    // widest radius of 0.15 about 0.08.
    std::vector<Vec2> core = teardrop;
    for (Vec2& point : core) point *= 0.55f;
    b.Glow().Paint(0xF2E6FF).Lathe({0, -0.17f, 0.03f}, core, 10);
    return b.Build("Ritual Flame");
}

}  // namespace

void AddRitual(SchoolDay& day, ClubManagerScript& clubs) {
    Node& ritual = day.GetScene().NewNode("Ritual");
    ritual.PlaceAt(day.World.Place("RitualCircle"));
    const MeshPtr robed = RobedMesh();
    for (int n = 0; n < kRobed; ++n) {
        const float yaw = n * 360.0f / kRobed;
        // The seats are 60 degrees apart, and the extra 180 turns each one back towards the flame.
        // Seat 1, for instance, lies at 60 degrees and faces 240. The seat carries this placement,
        // which leaves the robe below it with a local transform of its own.
        Node& seat = ritual.AddChild("Seat", Euler(0, yaw, 0) * kForward * kCircleRadius, {0, yaw + 180, 0});
        WithModel(seat.AddChild(fmt::format("Robe{}", n + 1)), robed);
    }
    Node& flame = ritual.AddChild("Flame", kUp * kFlameHeight);
    WithModel(flame, FlameMesh());
    auto& glow = ritual.AddChild("Glow", kUp * (kFlameHeight + 0.4f)).Add<Light>(LightType::Point);
    glow.Tint = Color::Hex(kViolet);
    glow.Intensity = 2.2f;
    glow.Range = 6;
    clubs.ClubVantages[ClubType::Occult] = ritual.AddChild("OccultVantage", kVantageAt, {kVantagePitch, 0, 0});
    auto& chant = ritual.Add<Animation>();
    chant.Play("ritualChant");
    ritual.SetActive(false);
    clubs.Ritual = ritual;
}

}  // namespace zv
