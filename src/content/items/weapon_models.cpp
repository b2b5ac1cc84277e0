/*
 * Builds the weapons' meshes out of simple solids. One function per weapon adds its parts to a
 * builder, in a shared frame with the grip at the origin and the point along +z; small helpers
 * turn flat outlines and round profiles into that frame. WeaponMesh picks the function from a
 * table by weapon id, so the table's order has to follow the ids. The saw's blade is a mesh of its
 * own, made around its own middle, so that it can turn apart from the body.
 */
#include "content/items/weapon_models.h"

#include "content/figures/memo.h"
#include "content/props/paints.h"
#include "engine/core/grid.h"
#include "engine/render/mesh_builder.h"
#include "player/weapons/weapon_ids.h"

namespace zv {
namespace {

using namespace paint;

constexpr uint32_t kEdge = 0xEEF4F8;
constexpr uint32_t kRose = 0xF06A93;

/// A flat piece, from an outline of (z, y).
void Plate(MeshBuilder& b, uint32_t color, const std::vector<Vec2>& outline, float thickness) {
    // Extrude takes the outline in x and y and gives it depth along z. The turn of -90 about y
    // brings the outline's first number onto z and the depth onto x, and half the thickness on
    // either side keeps the piece centred on x = 0.
    b.Paint(color).At(kZero, {0, -90, 0}, [&] { b.Extrude(outline, -thickness / 2, thickness / 2); });
}

/// A round piece, from a profile of (radius, z).
void Turned(MeshBuilder& b, uint32_t color, const std::vector<Vec2>& profile, int sides = 8) {
    // The lathe turns its profile about y; 90 about x lays that axis along z, so a profile's
    // second number is the distance along the weapon.
    b.Paint(color).At(kZero, {90, 0, 0}, [&] { b.Lathe(kZero, profile, sides); });
}

void Rod(MeshBuilder& b, uint32_t color, float from, float to, float radius, int sides = 8) {
    b.Paint(color).Cylinder({0, 0, from}, {0, 0, to}, radius, sides);
}

/// A ring in the plane of a blade.
void Loop(MeshBuilder& b, uint32_t color, Vec3 centre, float radius, float thickness) {
    // The turn about z lays the ring's axis along x, the direction in which a blade is thin.
    b.Paint(color).At(centre, {0, 0, 90}, [&] { b.Torus(kZero, radius, thickness, 10, 4); });
}

void Knife(MeshBuilder& b) {
    b.Paint(kDarkWood).BevelBox({0, 0, -0.002f}, {0.02f, 0.03f, 0.12f}, 0.005f);
    b.Paint(kGold).Row(3, {0, 0, 0.032f}, [&] { b.Box({0, 0, -0.035f}, {0.022f, 0.006f, 0.006f}); });
    Plate(b, kSteel, {{0.056f, 0.016f}, {0.21f, 0.016f}, {0.27f, 0.008f}, {0.19f, -0.018f}, {0.056f, -0.026f}}, 0.005f);
    // The lower points of the steel plate come again here as the upper side of the edge, so the
    // two meet without a gap. Whoever reshapes one must move the same points in the other. The
    // edge is also thinner, 0.003 against 0.005, which makes a step where it begins. Katana is
    // built the same way.
    Plate(b, kEdge, {{0.056f, -0.026f}, {0.19f, -0.018f}, {0.27f, 0.008f}, {0.2f, -0.029f}, {0.056f, -0.038f}}, 0.003f);
}

void Katana(MeshBuilder& b) {
    b.Paint(kInk).BevelBox({0, 0, -0.07f}, {0.024f, 0.034f, 0.27f}, 0.006f);
    // The wraps go from z = -0.17 in steps of 0.04 to 0.03, inside the grip's -0.205 to 0.065.
    // They are 0.026 wide on a grip of 0.024, so they stand out by 0.001 on either side.
    b.Paint(kPaper).Row(6, {0, 0, 0.04f}, [&] {
        b.At({0, 0, -0.17f}, {45, 0, 0}, [&] { b.Box(kZero, {0.026f, 0.012f, 0.012f}); });
    });
    Rod(b, kGold, 0.062f, 0.072f, 0.043f, 10);
    Rod(b, kGold, -0.215f, -0.2f, 0.019f);
    Plate(b, kSteel,
          {{0.07f, 0.016f},
           {0.35f, 0.02f},
           {0.6f, 0.036f},
           {0.8f, 0.06f},
           {0.74f, 0.034f},
           {0.58f, 0.016f},
           {0.35f, 0},
           {0.07f, -0.005f}},
          0.007f);
    Plate(b, kEdge,
          {{0.07f, -0.005f},
           {0.35f, 0},
           {0.58f, 0.016f},
           {0.74f, 0.034f},
           {0.8f, 0.06f},
           {0.76f, 0.022f},
           {0.58f, 0.002f},
           {0.35f, -0.014f},
           {0.07f, -0.018f}},
          0.004f);
}

void Syringe(MeshBuilder& b) {
    Rod(b, kChalk, -0.05f, 0.02f, 0.013f);
    Rod(b, kWater, 0.02f, 0.085f, 0.013f);
    Turned(b, kVermilion, {{0.013f, 0.085f}, {0.005f, 0.1f}, {0.004f, 0.115f}, {0, 0.115f}});
    // The needle starts at 0.11, short of the hub's end at 0.115, so that no gap shows between
    // them.
    Rod(b, kSteel, 0.11f, 0.18f, 0.002f, 4);
    b.Paint(kChalk).Box({0, 0, -0.05f}, {0.026f, 0.056f, 0.005f});
    Rod(b, kSlate, -0.09f, -0.05f, 0.005f, 5);
    Rod(b, kSlate, -0.095f, -0.09f, 0.013f);
}

void CraftKnife(MeshBuilder& b) {
    b.Paint(kGold).BevelBox({0, 0, 0.012f}, {0.016f, 0.032f, 0.15f}, 0.005f);
    b.Paint(kInk).Box({0, 0, 0.055f}, {0.021f, 0.014f, 0.026f}).Box({0, 0, -0.06f}, {0.018f, 0.034f, 0.014f});
    Plate(b, kEdge, {{0.085f, 0.01f}, {0.15f, 0.01f}, {0.175f, -0.011f}, {0.085f, -0.011f}}, 0.003f);
}

void Shears(MeshBuilder& b) {
    // Both halves come from the same numbers, mirrored in y. The differing colours keep the blades
    // apart to the eye where they meet.
    for (const float side : {-1.0f, 1.0f}) {
        Loop(b, kTeal, {0, side * 0.027f, -0.01f}, 0.022f, 0.007f);
        b.Beam({0, side * 0.02f, 0.01f}, {0, side * 0.003f, 0.065f}, {0.012f, 0.012f});
        Plate(b, side > 0 ? kSteel : kEdge,
              {{0.055f, 0}, {0.07f, side * 0.016f}, {0.17f, side * 0.012f}, {0.22f, side * 0.004f}}, 0.005f);
    }
    // The rivet reaches 0.007 to either side, past the arms' 0.006, so it shows on both faces.
    b.Paint(kGold).Cylinder({-0.007f, 0, 0.07f}, {0.007f, 0, 0.07f}, 0.006f, 6);
}

void Screwdriver(MeshBuilder& b) {
    Turned(b, kVermilion,
           {{0, -0.06f}, {0.017f, -0.052f}, {0.018f, 0.02f}, {0.011f, 0.04f}, {0.016f, 0.06f}, {0, 0.062f}}, 6);
    Rod(b, kInk, -0.03f, 0.005f, 0.019f, 6);
    Rod(b, kSteel, 0.06f, 0.19f, 0.0045f, 6);
    Plate(b, kEdge,
          {{0.18f, 0.004f}, {0.195f, 0.009f}, {0.215f, 0.005f}, {0.215f, -0.005f}, {0.195f, -0.009f}, {0.18f, -0.004f}},
          0.004f);
}

void BuzzSaw(MeshBuilder& b) {
    b.Paint(kInk).Tube(
        SmoothPath({{0, -0.07f, -0.03f}, {0, -0.03f, -0.07f}, {0, 0, -0.04f}, {0, 0, 0.05f}, {0, -0.02f, 0.11f}}, 2),
        0.016f);
    b.Paint(kGold).BevelBox({0, -0.085f, 0.06f}, {0.085f, 0.075f, 0.2f}, 0.018f);
    b.Paint(kSlate).Cylinder(kSawAxle + Vec3(0.015f, 0, 0), kSawAxle + Vec3(0.075f, 0, 0), 0.045f);
    b.Paint(kGold).Beam({0.035f, -0.08f, 0.12f}, kSawAxle + Vec3(0.035f, 0, 0), {0.04f, 0.06f});
    // The guard is a fan: the axle first, then seven points on an arc from 70 to 220 degrees. An
    // outline is in (z, y), so 90 degrees is up and 180 is back towards the grip; the front and
    // most of the underside stay open. Its radius of 0.135 clears the teeth at 0.125.
    std::vector<Vec2> guard{{kSawAxle.z, kSawAxle.y}};
    for (int angle = 70; angle <= 220; angle += 25) {
        guard.push_back(guard[0] + 0.135f * Vec2(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)));
    }
    Plate(b, kVermilion, guard, 0.03f);
}

void RitualKnife(MeshBuilder& b) {
    Turned(b, kPlum, {{0, -0.06f}, {0.012f, -0.055f}, {0.016f, 0}, {0.012f, 0.056f}});
    b.Paint(kGold).Tube(
        SmoothPath({{0, -0.052f, 0.085f}, {0, -0.03f, 0.06f}, {0, 0.03f, 0.06f}, {0, 0.052f, 0.085f}}, 2),
        {0.003f, 0.011f, 0.003f}, 5);
    Plate(b, 0x8C93B8,
          {{0.06f, 0.02f},
           {0.11f, 0.028f},
           {0.15f, 0.008f},
           {0.2f, 0.021f},
           {0.24f, 0.004f},
           {0.3f, 0.004f},
           {0.24f, -0.016f},
           {0.2f, -0.007f},
           {0.15f, -0.026f},
           {0.11f, -0.01f},
           {0.06f, -0.02f}},
          0.006f);
    b.Paint(kVermilion).Glow(0.6f).Sphere({0, 0, -0.07f}, 0.016f, 6).Sphere({0, 0, 0.062f}, 0.014f, 6);
}

void Bat(MeshBuilder& b) {
    Turned(b, kClay,
           {{0, -0.16f},
            {0.025f, -0.155f},
            {0.015f, -0.135f},
            {0.015f, 0.12f},
            {0.033f, 0.42f},
            {0.035f, 0.63f},
            {0.024f, 0.665f},
            {0, 0.67f}},
           10);
    Rod(b, kNavy, -0.13f, 0.1f, 0.0165f, 10);
    Rod(b, kChalk, 0.44f, 0.47f, 0.035f, 10);
}

void Shovel(MeshBuilder& b) {
    Rod(b, kWood, -0.26f, 0.5f, 0.016f);
    Loop(b, kVermilion, {0, 0, -0.305f}, 0.05f, 0.011f);
    Turned(b, kSlate, {{0.019f, 0.42f}, {0.021f, 0.54f}, {0, 0.66f}});
    Plate(b, kSlate, {{0.52f, 0.1f}, {0.69f, 0.1f}, {0.79f, 0}, {0.69f, -0.1f}, {0.52f, -0.1f}}, 0.012f);
    Plate(b, kEdge, {{0.66f, 0.102f}, {0.74f, 0.085f}, {0.82f, 0}, {0.74f, -0.085f}, {0.66f, -0.102f}}, 0.006f);
}

void CyborgSword(MeshBuilder& b) {
    b.Paint(kChalk).BevelBox({0, 0, -0.03f}, {0.028f, 0.036f, 0.2f}, 0.008f);
    b.Paint(kInk).Row(4, {0, 0, 0.035f}, [&] { b.Box({0, 0, -0.09f}, {0.03f, 0.038f, 0.012f}); });
    Plate(b, kSlate, {{0.06f, 0.03f}, {0.16f, 0.045f}, {0.1f, 0}, {0.16f, -0.045f}, {0.06f, -0.03f}}, 0.03f);
    // Glow stays on for what is added after it, through changes of paint too. The hilt and guard
    // therefore come first, and only the two blade plates shine.
    b.Glow();
    Plate(b, 0x5FF0D0, {{0.1f, 0.024f}, {0.74f, 0.024f}, {0.84f, -0.024f}, {0.1f, -0.024f}}, 0.006f);
    Plate(b, kChalk, {{0.1f, 0.006f}, {0.72f, 0.006f}, {0.74f, -0.006f}, {0.1f, -0.006f}}, 0.009f);
}

void Dumbbell(MeshBuilder& b) {
    Rod(b, kSteel, -0.135f, 0.135f, 0.014f);
    // One weight is modelled, from z = 0.062 to 0.128, and mirrored to the other end. That leaves
    // 0.124 of bar between them for the hand, and 0.007 of it sticking out at either end.
    b.Flat().MirrorZ([&] {
        Turned(b, kNavy,
               {{0, 0.062f}, {0.045f, 0.062f}, {0.056f, 0.072f}, {0.056f, 0.118f}, {0.045f, 0.128f}, {0, 0.128f}}, 6);
    });
}

void Axe(MeshBuilder& b) {
    b.Paint(kWood).Tube(SmoothPath({{0, -0.015f, -0.16f}, {0, 0, -0.05f}, {0, 0.005f, 0.25f}, {0, 0, 0.6f}}, 2),
                        {0.021f, 0.016f, 0.017f, 0.02f});
    Plate(b, kVermilion,
          {{0.49f, 0.045f}, {0.58f, 0.045f}, {0.58f, -0.04f}, {0.605f, -0.11f}, {0.45f, -0.11f}, {0.49f, -0.04f}},
          0.042f);
    // Starts and ends on the lower corners of the head, (0.605, -0.11) and (0.45, -0.11), so the
    // edge grows out of it.
    Plate(b, kEdge, {{0.605f, -0.11f}, {0.62f, -0.15f}, {0.53f, -0.165f}, {0.43f, -0.145f}, {0.45f, -0.11f}}, 0.016f);
}

void HeartWand(MeshBuilder& b) {
    Rod(b, kChalk, -0.12f, 0.48f, 0.013f);
    b.Paint(kGold).Sphere({0, 0, -0.13f}, 0.024f, 8).Sphere({0, 0, 0.47f}, 0.026f, 8);
    for (const float z : {0.1f, 0.2f, 0.3f, 0.4f}) Rod(b, kRose, z, z + 0.03f, 0.0145f);
    const auto heart = [&](uint32_t color, float size, float thickness) {
        // A heart of unit size with its tip at -1, towards the grip. At size 0.11 and moved by
        // 0.58 the tip lands at 0.47, in the gold ball at the end of the rod.
        std::vector<Vec2> outline{{-1, 0},    {-0.2f, 0.8f},  {0.25f, 1},      {0.65f, 0.85f}, {0.8f, 0.45f},
                                  {0.45f, 0}, {0.8f, -0.45f}, {0.65f, -0.85f}, {0.25f, -1},    {-0.2f, -0.8f}};
        for (Vec2& point : outline) point = point * size + Vec2(0.58f, 0);
        Plate(b, color, outline, thickness);
    };
    heart(kGold, 0.11f, 0.025f);
    b.Glow(0.4f);
    // Smaller than the gold heart but thicker, 0.045 against 0.025, so it stands out by 0.01 on
    // both faces and leaves the gold as a rim. Glow is set between the two, so the rim stays dull.
    heart(kRose, 0.085f, 0.045f);
}

/// By id, from 1.
constexpr void (*kModels[])(MeshBuilder&) = {Knife,       Katana,   Syringe,     CraftKnife, Shears,
                                             Screwdriver, BuzzSaw,  RitualKnife, Bat,        Shovel,
                                             CyborgSword, Dumbbell, Axe,         HeartWand};
// Stops the build when a weapon id is added at the end without a model. It compares the count
// only; two models in the wrong order would pass.
static_assert(std::size(kModels) == kHeartWandID);

}  // namespace

// The id must lie between 1 and kHeartWandID, as it indexes the table unchecked. It goes to Memo
// with the lambda because the mesh depends on it and on nothing else.
MeshPtr WeaponMesh(int weapon_id) {
    return Memo(
        [&] {
            MeshBuilder b;
            kModels[weapon_id - 1](b);
            return b.Build("Weapon");
        },
        weapon_id);
}

MeshPtr SawBladeMesh() {
    std::vector<Vec2> teeth;
    for (int n = 0; n < 32; ++n) {
        // Two points make a tooth: an inner one at 0.105, then an outer one 3 degrees on at 0.125.
        // Sixteen pairs, 22.5 degrees apart, close the circle. Each tooth thus rises steeply and
        // falls away over the other 19.5 degrees, which gives the blade a direction.
        const float angle = (RowOf(n, 2) * 22.5f + n % 2 * 3.0f) * kDegToRad;
        teeth.push_back((n % 2 ? 0.125f : 0.105f) * Vec2(std::cos(angle), std::sin(angle)));
    }
    MeshBuilder b;
    Plate(b, kEdge, teeth, 0.004f);
    // The bar lies across the disc and is thicker than it, 0.008 against 0.004, so it shows on
    // both faces and lets the turning be seen.
    b.Paint(kSlate).Box(kZero, {0.008f, 0.02f, 0.15f}).Cylinder({-0.02f, 0, 0}, {0.02f, 0, 0}, 0.02f, 6);
    return b.Build("SawBlade");
}

}  // namespace zv
