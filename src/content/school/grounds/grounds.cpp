/*
 * Shapes the open land round the school: lawns, paths, the hill with its great tree, two groves,
 * the incinerator yard, beds, woods and meadows. BuildGrounds calls one function per area, giving
 * the hill and the groves Sites of their own, so positions inside those are relative, while the
 * other functions use the coordinates of the grounds. Besides drawing, the code fills the world's
 * shared Spots and Reserved lists and leaves named nodes and marks for events to use.
 */
#include "content/school/grounds/outside.h"
#include "engine/physics/collider.h"

namespace zv::school {
namespace {

using namespace paint;
using namespace props;

const Vec3 kHilltop{0, 6, 100};

void Lawns(Site& site) {
    // The solid slab is 1 m thick with its top at 0 and stops at kGrounds, whereas the grass drawn
    // below runs on to 320 m.
    site.Solid(Plot{kGrounds.West, kBrowZ, kGrounds.East, kGrounds.North}.Between(-1, 0));
    // Four pieces round the main building, reaching to the horizon.
    for (const Plot& lawn :
         {Plot{-320, kBrowZ, 320, -32}, Plot{-320, 32, 320, 360}, Plot{-320, -32, -30, 32}, Plot{30, -32, 320, 32}}) {
        // The four pieces meet edge to edge at one height and leave a hole of 60 by 64 m for the
        // building. Pieces that overlapped would flicker.
        Pave(site, kGrass, lawn, kGrassY);
    }
    const Vec3 corners[] = {{kGrounds.West, 0, kGrounds.South},
                            {kGrounds.West, 0, kGrounds.North},
                            {kGrounds.East, 0, kGrounds.North},
                            {kGrounds.East, 0, kGrounds.South}};
    // Three walls from four corners: west, north and east. The south side is built by Gateway,
    // which has to leave openings in it.
    for (int side = 0; side < 3; ++side) GardenWall(site, corners[side], corners[side + 1], 2.2f);
}

// The plots share edges but do not overlap, since they lie at one height: the path from the
// forecourt ends at z = -51, just where the one along the wing begins. Path lays its edging lower
// than its paving, so the edging disappears under the neighbour at such a joint. A new path should
// keep to this.
void Paths(Site& site) {
    // clang-format off
    constexpr Plot kPaths[] = {
        {-41, -54, -17, -51}, {17, -54, 41, -51},   // from the forecourt
        {-41, -51, -38, 12},  {38, -51, 41, 52},    // along the wings
        {-38, -22, -30, -18}, {30, -22, 38, -18}, {30, 18, 38, 22},
        {41, 6, 43, 10},                            // to the bath house
        {-59, -2, -41, 2},                          // to the gardens
        {-41, 30, -38, 52},   {-58, 34, -41, 38},   // to the gymnasium
        {-38, 49, 38, 52},    {-3, 32, 3, 49},      // behind the school
    };
    // clang-format on
    for (const Plot& path : kPaths) Path(site, kPaving, path);
    const SetPiece lamp = LampPost();
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {-40.0f, -12.0f, 40.0f}) site.Put(lamp, {side * 37.5f, z});
        site.Put(lamp, {side * 3.6f, 47});
        site.Put(FlowerBed(9, 0.9f, side > 0), {side * 10, 33});
        site.PutSeats("BackLawnSeat", ParkBench(3), {side * 9, 48.2});
        Plant(site, LeafyTree(side + 1), {side * 11, 41});
        for (const float z : {-14.0f, -9.0f, -29.0f, -34.0f})
            site.Put(Bush(z < -20 ? kChalk : kBlossom), {side * 32.2f, z}, 90);
    }
}

void Hill(Site site) {
    constexpr int kSides = 24;
    // Pairs of radius and height, from the foot inwards to the centre. The foot dips 5 cm below
    // ground to hide the seam, and the order matters because the path and the shrubs below are
    // placed between neighbouring points.
    const std::vector<Vec2> profile{{21, -0.05f},  {18.5f, 0.8f},      {15, 3},
                                    {11.5f, 5.3f}, {9.5f, kHilltop.y}, {0, kHilltop.y}};
    MeshBuilder b;
    Covered(b, kGrass, [&] { b.Lathe({}, profile, kSides); });
    std::vector<Vec3> corners;
    // The positions are copied from the builder before it is built into a mesh, then paired with
    // that mesh's indices, so that the collider matches the drawn slope. Just the last submesh is
    // read, so the mound has to stay in a single covering.
    for (const Vertex& vertex : b.Vertices()) corners.push_back(vertex.Position);
    const MeshPtr mound = b.Build("Hill");
    const std::vector<uint32_t>& indices = mound->Submeshes.back().Indices;
    site.Put(SetPiece{mound}.Within(500), kZero)
        .Add<MeshCollider>(corners, std::vector<int>(indices.begin(), indices.end()));

    Covered(b, kEarth, [&] {
        // The bound leaves out the last pair of points, the flat top. Six points thus give four
        // strips up the south side, 3 cm above the turf.
        for (size_t i = 0; i + 2 < profile.size(); ++i) {
            const Vec2 low = profile[i], high = profile[i + 1];
            b.Quad({-1.2f, low.y + 0.03f, -low.x}, {-1.2f, high.y + 0.03f, -high.x}, {1.2f, high.y + 0.03f, -high.x},
                   {1.2f, low.y + 0.03f, -low.x});
        }
        // This stretch covers z = -9.5 to -3.5, starting just where the uppermost strip ends.
        b.Panel({0, kHilltop.y + 0.004f, -6.5f}, {2.4f, 6}, kUp);
    });
    // The clearing reaches south to z = -4.1 and so overlaps the path's end. It lies 3 mm higher
    // to cover it, and the fallen petals lie 5 mm above that.
    Covered(b, kEarth, [&] { b.Disc({0, kHilltop.y + 0.007f, 0.5f}, 4.6f, kUp, 18); });
    site.Draw(b, "Hill Path");
    // Shrubs in flower on the flanks, well clear of the path.
    const SetPiece shrubs[] = {Bush(kBlossom), Bush(kChalk)};
    for (int n = 0; n < 14; ++n) {
        // Even shrubs take a place between the second and third points of the profile, odd ones
        // between the third and fourth, so both rows follow the slope.
        const Vec2 flank = Lerp(profile[1 + n % 2], profile[2 + n % 2], Scatter(n));
        // The angles run from 198 degrees to 523, which is 163 after a full turn. That leaves 35
        // degrees free around 180, where the path climbs. The foot is sunk 0.2 m so that the slope
        // does not bare its underside.
        const Vec3 foot = Euler(0, 198 + n * 25.0f, 0) * kForward * flank.x + kUp * (flank.y - 0.2f);
        site.Put(shrubs[n % 3 == 0], foot, n * 70).SetLocalScale(1.5f);
    }
    site.Name("MythTree", site.Put(CherryTree(), {0, kHilltop.y, 1})).SetLocalScale({2.1f, 1.4f, 2.1f});
    for (int n = 0; n < 4; ++n)
        site.Put(FallenPetals(), Euler(0, n * 90.0f, 0) * Vec3(1.5f, kHilltop.y + 0.012f, 1.5f), n * 50);
    site.Mark("MythHill", {0, kHilltop.y, 0});
    site.Mark("MythBlossoms", {0, kHilltop.y + 5, 0});
    site.PutRow(StoneLantern(), {-2.2, kHilltop.y, -8.4}, {4.4, 0}, 2);
    site.PutRow(StoneLantern(), {-2.2, -21.6}, {4.4, 0}, 2);

    SchoolSpots& spots = site.World().Spots;
    spots.ConfessionWaypoint = site.Within("ConfessionWaypoint", {0, -22}).Root();
    spots.ConfessionSpot = site.Within("ConfessionSpot", {0, kHilltop.y, -1}).Root();
    // The rival and the suitor stand 1 m apart, at x = -0.5 and 0.5, turned to face each other.
    spots.RivalConfessionSpot = site.Within("RivalConfessionSpot", {-0.5, kHilltop.y, -1}, 90).Root();
    spots.SuitorConfessionSpot = site.Within("SuitorConfessionSpot", {0.5, kHilltop.y, -1}, -90).Root();
}

/// A ring of blossom round a paved spot, on either side of the forecourt.
void Grove(Site grove, float side) {
    MeshBuilder b;
    Covered(b, kBrickPaving, [&] { b.Disc({0, kPathY, 0}, 4.2f, kUp, 20); });
    grove.Draw(b, "Paving");
    grove.Mark("GroveBlossoms", {0, 5, 0});
    Plant(grove, CherryTree(1), {side * 1, 6.5});
    Plant(grove, CherryTree(2), {side * 2, -6.5});
    // This tree is placed with Put instead of Plant, which keeps it from being turned and
    // rescaled, so its petals have to be laid by hand at the same point.
    grove.Put(FallenPetals(), {side * 11.5f, 2.4});
    grove.Name("GroveTree", grove.Put(CherryTree(3), {side * 11.5f, 2.4}));
    grove.PutSeats("GroveSeat", ParkBench(2), {0, 3.6}, 180);
    for (const float z : {-4.9f, 4.9f}) grove.Put(FlowerBed(3, 0.9f, 2), {side * 4.4f, z});
    grove.Put(Bush(kBlossom), {side * 13.6f, 0.6});
}

/// Walled on three sides; whoever hangs about in its mouth has the incinerator behind them, towards +x.
void IncineratorYard(Site& site) {
    Pave(site, kAsphalt, {-50, 12, -30, 30});
    // The walls close the south, east and north sides, leaving the mouth to the west at x = -48.
    GardenWall(site, {-48, 0, 15}, {-38, 0, 15}, 2.2f);
    GardenWall(site, {-38, 0, 15}, {-38, 0, 25}, 2.2f);
    GardenWall(site, {-48, 0, 25}, {-38, 0, 25}, 2.2f);
    site.Reserve("Incinerator", {-39.8, 20}, -90, {2.4f, 2.6f, 2});
    site.Mark("Delinquents", {-47, 20}, -90);
    site.Put(Cartons(), {-39.4, 24}, 20);
    site.PutRow(Bin(kSlate), {-42, 15.6}, {0.6, 0}, 3);
    site.Reserve("WoodChipper", {-52, 27}, 180, {1.4f, 2, 2.6f});
    site.Mark("Dumpster", {-31.3, 22}, -90);
    // The dumpster is just a mark here, so the space around it is entered in the Reserved list by
    // hand and must be moved along with it.
    site.World().Reserved.push_back({{-32.3f, 0, 19}, {-30, 2, 28}});
}

/// The beds under the infirmary's outer wall, where the cabinet's keeper works.
void WestBeds(Site& site) {
    constexpr float kBorder = 0.6f;
    const Plot& beds = kNearGardenBeds;
    Pave(site, kEarth, {beds.West - kBorder, beds.South - kBorder, beds.East + kBorder, beds.North + kBorder});
    site.Mark("NearGarden", beds.Middle());
}

/// Flowers and shrubs, strewn over lawns that nothing else uses.
void Meadows(Site& site) {
    constexpr Plot kMeadows[] = {{-80, -70, -11, -57}, {11, -68, 70, -57}, {-80, -38, -44, -20}, {46, -34, 70, -2},
                                 {-36, 34, -25, 47},   {25, 34, 36, 47},   {-80, 62, -30, 114},  {30, 54, 70, 104},
                                 {5, 35, 15, 46},      {-15, 39, -5, 46}};
    constexpr float kAreaEach = 45;
    const SetPiece flowers[] = {Wildflowers(0), Wildflowers(1)};
    const SetPiece shrubs[] = {Bush(kBlossom), Rock(1), Bush(kChalk), Bush()};
    int n = 0;
    for (const Plot& meadow : kMeadows) {
        const Bounds box = meadow.Between(0, 0);
        // One plant for each full 45 square metres: the meadow of 10 by 11 m gets 110 / 45, cut
        // down to 2. The counter n runs on from meadow to meadow, so no pair of Scatter arguments
        // is used twice.
        for (int left = box.Size().x * box.Size().z / kAreaEach; left > 0; --left, ++n) {
            const Vec3 at = box.Min + box.Size() * Vec3(Scatter(2 * n), 0, Scatter(2 * n + 1));
            // One plant in six may be a shrub, and only further than 34 m from the middle line.
            // Dividing n by 6 steps through all four shrubs; n itself, being a multiple of 6 here,
            // would reach just the first and third.
            const bool is_shrub = n % 6 == 0 && std::abs(at.x) > 34;
            site.Put(is_shrub ? shrubs[n / 6 % std::size(shrubs)] : flowers[n % 2], at, n * 50);
        }
    }
}

void Woods(Site& site) {
    const SetPiece trees[] = {LeafyTree(0), PineTree(), LeafyTree(1), CherryTree(2), PineTree()};
    // Shared by the lines below, so the mix of trees carries on from one to the next. They plant
    // 60 trees in all, hence the offset of 200 keeps the two nudges on different Scatter
    // arguments.
    int n = 0;
    const auto line = [&](Vec3 from, Vec3 to, int count) {
        for (int i = 0; i < count; ++i, ++n) {
            const Vec3 nudge{Scatter(n) * 4 - 2, 0, Scatter(n + 200) * 4 - 2};
            // The added half puts each tree in the middle of its share of the line. Five trees
            // from z = -76 to -20 have 11.2 m each, so the first stands at -70.4 before its nudge.
            Plant(site, trees[n % std::size(trees)], Lerp(from, to, (i + 0.5f) / count) + nudge, 1.35f);
        }
    };
    line({-86, 0, -76}, {-86, 0, -20}, 5);
    line({-86, 0, 12}, {-86, 0, 122}, 9);
    line({75, 0, -76}, {75, 0, 122}, 15);
    line({-80, 0, 120}, {-24, 0, 120}, 5);
    line({24, 0, 120}, {70, 0, 120}, 4);
    line({-80, 0, -74}, {-34, 0, -74}, 4);
    line({20, 0, -74}, {70, 0, -74}, 4);
    line({-70, 0, 76}, {-40, 0, 104}, 4);
    line({66, 0, 66}, {38, 0, 104}, 4);
    line({-74, 0, -56}, {-60, 0, -26}, 3);
    line({48, 0, -22}, {68, 0, -10}, 3);
}

}  // namespace

void BuildGrounds(Site site) {
    Lawns(site);
    Paths(site);
    // Hill adds kHilltop.y itself, so its Site must start at ground level or the height would
    // count twice.
    Hill(site.Within("Hill", Flat(kHilltop)));
    IncineratorYard(site);
    WestBeds(site);
    Woods(site);
    Meadows(site);
    for (const float side : {-1.0f, 1.0f}) Grove(site.Within("Grove", {side * 45.5f, -44}), side);
    SchoolSpots& spots = site.World().Spots;
    // The two stand 0.5 m either side of the eastern grove's centre at x = 45.5.
    spots.SuitorSpot = site.Within("SuitorSpot", {45, -44}, 90).Root();
    // She waits with her back to him, and turns round when the date begins.
    spots.RomanceSpot = site.Within("RomanceSpot", {46, -44}, 90).Root();
    site.Mark("PeekSpot", {57.6, -42.1}, -100);

    site.Reserve("Shrine", {66, 112}, -135, {2.4f, 2.6f, 2});
    site.PutRow(StoneLantern(), {62.4, 111.6}, {3.2, -3.2}, 2);
    site.Mark("Kitten", {42.2, -28}, -90);
    site.Put(Cartons(), {42.6, -26.8}, 70);

    // Only the floor: whoever brings her here furnishes the place.
    Site realm = site.Within("Demon Realm", {0, 2000, 0});
    realm.Name("DemonRealm", realm.Root());
    realm.Solid({{-30, -1, -30}, {30, 0, 30}});
}

}  // namespace zv::school
