/*
 * Lays out the shopping street between the gate and the brow of the hill, then the road that drops
 * from there to the town. Shop models a single building about its own origin; Parade places three
 * of them with their street furniture on one side, and BuildStreet calls it for both. Positions
 * along the street are mostly counted from the brow, which is also where the road's slope begins,
 * so the two stay joined if it moves.
 */
#include "content/school/grounds/outside.h"
#include "engine/core/grid.h"

namespace zv::school {
namespace {

using namespace paint;
using namespace props;

constexpr Plot kStreet{-14, kBrowZ, 14, kGateZ};
constexpr float kRoadEndZ = -126;
/// The crowd comes up the middle, so whatever is solid stands at least this far out.
constexpr float kKerbX = 7;
constexpr float kShopWidth = 5;
constexpr float kShopFrontX = 9.5f;

/// Two storeys behind a striped awning. The origin is at the foot of its front.
SetPiece Shop(int variant) {
    constexpr std::array kWalls{kPaper, 0xF0D5CCu, 0xD3E4DAu, 0xF3DDA9u};
    constexpr std::array kRoofs{kClay, kSlate, kTeal};
    constexpr float kHalf = kShopWidth / 2, kDepth = 4;
    constexpr int kStripes = 8;
    // The variant must not be negative, as it also indexes the tables above. Variant 4 takes the
    // first wall colour and the second roof, and stands 5.85 high.
    const float height = 5.4f + variant % 3 * 0.45f;
    const uint32_t trade = Assorted(variant);
    MeshBuilder b;
    const auto front = [&](uint32_t paint, Vec3 centre, Vec2 size) { b.Paint(paint).Panel(centre, size, kForward); };
    b.Paint(kWalls[variant % kWalls.size()]).Block({-kHalf, 0, -kDepth}, {kHalf, height, 0});
    b.Paint(kWood).Block({-kHalf - 0.02f, 0, -kDepth}, {kHalf + 0.02f, 0.7f, 0.02f});
    b.Paint(kRoofs[variant % kRoofs.size()])
        .Extrude({{-kHalf - 0.2f, height}, {0, height + 1.5f}, {kHalf + 0.2f, height}}, -kDepth - 0.3f, 0.4f);
    // The panels on the front are stacked outwards, from 0.03 to 0.08, so that no overlapping pair
    // shares a plane.
    front(kDarkWood, {0, 1.5f, 0.03f}, {4.5f, 1.7f});
    front(trade, {1.6f, 1.1f, 0.05f}, {1, 2.2f});
    b.Glow(0.6f);
    front(kLamp, {-0.65f, 1.5f, 0.05f}, {2.9f, 1.45f});
    front(kLamp, {1.6f, 1.55f, 0.07f}, {0.6f, 0.8f});
    b.Glow(0);
    for (int n = 0; n < 10; ++n) {
        const Vec3 shelf{RowOf(n, 2) * 0.55f - 1.75f, 0.98f + n % 2 * 0.6f, 0.07f};
        b.Paint(Assorted(variant + n * 2)).Disc(shelf, 0.19f, kForward, 4 + variant % 3);
    }
    front(kDarkWood, {-0.65f, 1.36f, 0.08f}, {2.9f, 0.06f});
    for (int n = 0; n < kStripes; ++n) {
        // Eight stripes of 0.625 fill the width of 5; n = 0 covers -2.5 to -1.875. The profile is
        // drawn sideways, and the turn of -90 points its x out over the street.
        const float left = n * kShopWidth / kStripes - kHalf, right = left + kShopWidth / kStripes;
        b.Paint(n % 2 ? kChalk : trade).At({}, {0, -90, 0}, [&] {
            b.Extrude({{0, 3.1f}, {1.2f, 2.6f}, {1.2f, 2.35f}}, left, right);
        });
    }
    const auto window = [&] {
        front(kDarkWood, {0, 4.25f, 0.03f}, {1.4f, 1.3f});
        b.MirrorX([&] { front(0x8FB8CE, {0.32f, 4.25f, 0.05f}, {0.56f, 1.12f}); });
    };
    b.MirrorX([&] { b.At({1.15f, 0, 0}, window); });
    b.At({kHalf, 0, -kDepth / 2}, {0, 90, 0}, window).At({-kHalf, 0, -kDepth / 2}, {0, -90, 0}, window);
    // The solid is only the box of the walls, set back by half the depth because the origin is at
    // the front. Roof and awning have none.
    return Finish(b, "Shop").Solid({kShopWidth, height, kDepth}, {0, 0, -kDepth / 2}).Within(150);
}

void Parade(Site& site, float side) {
    const float inward = side * -90;
    for (int n = 0; n < 3; ++n)
        site.Put(Shop(n + (side > 0) * 3), {side * kShopFrontX, kBrowZ + (n + 0.5f) * kShopWidth}, inward);
    // Hangs 0.02 off the end wall of the last shop, halfway along its depth.
    site.Put(SheetPicture("posters", side > 0 ? 0 : 5, {1.3f, 1.8f}, kDarkWood),
             {side * 11.5f, 1.9, kBrowZ + 3 * kShopWidth + 0.02f});
    for (const float from_brow : {14.5f, 7.5f, 0.5f}) site.Put(LampPost(), {side * kKerbX, kBrowZ + from_brow});
    // Each bed is midway between two lamp posts: 11 lies between 14.5 and 7.5.
    for (const float from_brow : {11.0f, 4.0f})
        site.Put(FlowerBed(0.8f, 2.6f, side > 0), {side * (kKerbX + 0.2f), kBrowZ + from_brow});
    site.Put(Bicycle(Assorted(side > 0)), {side * 10.6f, kBrowZ + 15.6f}, 90);
    site.Put(Hedge(kGateZ - kBrowZ, 1.6f), {side * kStreet.East, (kGateZ + kBrowZ) / 2}, 90);
    for (const float from_brow : {17.0f, 10.0f, 3.0f}) {
        const float z = kBrowZ + from_brow;
        Plant(site, CherryTree(z), {side * 16.8f, z});
    }
}

/// Down the hill to the town, between trees and houses.
void Road(Site& site) {
    const Vec3 brow{0, 0, kBrowZ}, foot{0, kTownY, kRoadEndZ};
    // The ramp is as wide as the street, 28, though the paving drawn on it is only 14. The grass
    // beyond the ramp's edges is just drawn.
    site.Ramp(brow, foot, kStreet.East - kStreet.West);
    MeshBuilder b;
    const auto slope = [&](float west, float east, float lift) {
        b.Quad({west, kTownY + lift, kRoadEndZ}, {west, lift, kBrowZ}, {east, lift, kBrowZ},
               {east, kTownY + lift, kRoadEndZ});
    };
    Covered(b, kPaving, [&] { slope(-kKerbX, kKerbX, kPathY); });
    Covered(b, kGrass, [&] { b.MirrorX([&] { slope(kKerbX, 320, kGrassY); }); });
    Cover(b, kAsphalt, {-kKerbX, -320, kKerbX, kRoadEndZ}, kTownY + 0.05f);
    site.Draw(b, "Road");
    for (const float side : {-1.0f, 1.0f}) {
        for (const float along : {0.25f, 0.7f})
            site.Put(LeafyTree(side > 0), Lerp(brow, foot, along) + kRight * (side * 9.5f), along * 300);
        for (int n = 0; n < 4; ++n)
            site.Put(TownHouse(n * 2 + (side > 0) * 3), {side * 13, kTownY, kRoadEndZ - 8 - n * 15}, side * -90);
    }
    // At the same share of the way down as the second pair of trees, 3.5 below the street.
    site.World().Spots.Exit = site.Within("Exit", Lerp(brow, foot, 0.7f), 180).Root();
}

}  // namespace

void BuildStreet(Site& site) {
    Pave(site, kPaving, kStreet);
    // Raised from the default of -0.008 so that the bricks lie over the paving.
    Path(site, kBrickPaving, {-2, kBrowZ, 2, kGateZ}, -0.002f);
    for (const float side : {-1.0f, 1.0f}) Parade(site, side);
    // Strings from shop front to shop front, at 12.5, 7.5 and 2.5 from the brow, level with the
    // middle of each shop.
    site.PutRow(Bunting(2 * kShopFrontX), {0, 5.2, kBrowZ + 2.5f * kShopWidth}, {0, -kShopWidth}, 3);
    Road(site);
}

}  // namespace zv::school
