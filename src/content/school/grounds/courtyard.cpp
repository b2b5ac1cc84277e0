/*
 * Lays out the courtyard: grass, crossing paths, a brick plaza with a solid fountain, benches, and
 * four planted corners with bunting overhead. BuildCourtyard works in courtyard coordinates
 * centred on zero and hands SteppingStones a Site turned by a quarter circle per corner, so one
 * set of positions serves four corners. Along the way it names nodes, places marks and stores
 * FountainSpot in the world's shared Spots.
 */
#include "content/school/grounds/outside.h"
#include "engine/physics/collider.h"

namespace zv::school {

using namespace paint;
using namespace props;

namespace {

/// A curve of flat stones across a quarter of the lawn, round a drift of flowers. None of it is in anyone's way.
void SteppingStones(Site& quarter) {
    constexpr int kStones = 15;
    constexpr float kRadius = 12;
    MeshBuilder b;
    for (int n = 0; n < kStones; ++n) {
        // Dividing by kStones - 1 puts the first stone at 17 degrees and the last at exactly 73,
        // with 4 degrees between neighbours.
        b.At({}, {0, 17 + n * 56.0f / (kStones - 1), 0}, [&] {
            b.Paint(n % 2 ? kStone : 0xD9D0BF)
                .Disc({0, kPathY, kRadius + n % 2 * 0.25f}, 0.32f + Scatter(n) * 0.07f, kUp, 6 + n % 2);
        });
    }
    quarter.Draw(b, "Stepping Stones", 60);
    Covered(b, {"grass", 2, 0x78B060}, [&] { b.Disc({6.3f, -0.016f, 6.3f}, 2, kUp, 11); });
    for (int n = 0; n < 50; ++n) {
        // Turning by the golden angle and growing the radius with the square root of n spreads the
        // blooms evenly. The last, n = 49, lies 0.26 * sqrt(49.5) = 1.83 m out, still within the 2
        // m disc beneath.
        const Vec3 bloom = Vec3(6.3f, 0.1f, 6.3f) + Euler(0, n * 137.5f, 0) * kForward * (0.26f * std::sqrt(n + 0.5f));
        b.Paint(std::array{kGold, kChalk, kBlossom, kVermilion}[n % 4]).Cone(bloom, bloom + kUp * 0.09f, 0.11f, 0, 4);
    }
    quarter.Draw(b, "Flower Drift", 60);
}

}  // namespace

/// Frightened students hide anywhere within 17 m of the middle, so all that is large keeps to the rim.
void BuildCourtyard(Site site) {
    constexpr float kFountainRadius = 2.2f, kBenchZ = 2.2965f;
    Pave(site, kGrass, {-18, -18, 18, 18}, kGrassY);
    Path(site, kPaving, {-18, -2.8f, 18, 2.8f});
    // This path is cut in two at the crossing, since paving laid twice at one height would
    // flicker.
    Path(site, kPaving, {-2.8f, -18, 2.8f, -2.8f});
    Path(site, kPaving, {-2.8f, 2.8f, 2.8f, 18});
    MeshBuilder b;
    Covered(b, kBrickPaving, [&] { b.Disc({0, -0.002f, 0}, 5.6f, kUp, 28); });
    site.Draw(b, "Plaza");

    Node& fountain = site.Name("CourtyardFountain", site.Put(Fountain(kFountainRadius), kZero));
    fountain.Add<CylinderCollider>(kFountainRadius, 0.7f, kUp * 0.35f);
    site.Mark("FountainSpray", {0, 2.45, 0});
    site.World().Spots.FountainSpot = site.Within("FountainSpot", {0, 2.55}, 180).Root();
    site.Mark("DrownSplashes", {0, 0.4, 1.7});

    site.Name("LunchBoxBench", site.Put(ParkBench(2, 0.5f), {8, -kBenchZ}));
    site.Mark("BenchCorner", {19, -3}, 90);
    site.PutSeats("ReadingSeat", ParkBench(2), {-8, kBenchZ}, 180);
    site.PutSeats("CourtyardSeat", ParkBench(2), {8, kBenchZ}, 180);
    site.PutSeats("CourtyardSeat", ParkBench(2), {-8, -kBenchZ});
    for (int corner = 0; corner < 4; ++corner) {
        Site quarter = site.Within("Quarter", kZero, corner * 90.0f);
        Plant(quarter, CherryTree(corner), {14.2, 14.2});
        quarter.Put(FlowerBed(7, 0.6f, corner), {8, 17.5});
        quarter.Put(FlowerBed(7, 0.6f, corner + 2), {-8, 17.5});
        for (const At& at : {At(5, 14.5), At(14.6, 7), At(10.5, 4.6), At(5, 7.5)})
            quarter.Put(Wildflowers(corner), at, at.x * 40);
        SteppingStones(quarter);
        quarter.Put(FallenPetals(), {9.5, 11}, 70);
        quarter.PutRow(LampPost(), {-3.1, 17.4}, {6.2, 0}, 2);
    }
    for (const float z : {-9.0f, 9.0f}) site.Put(Bunting(35.6f), {0, 7.7, z});
    site.Mark("PlazaBlossoms", {0, 6, 0});
}

}  // namespace zv::school
