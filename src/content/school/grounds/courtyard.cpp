#include "content/school/grounds/outside.h"
#include "engine/physics/collider.h"

namespace zv::school {

using namespace paint;
using namespace props;

/// Frightened students hide anywhere within 17 m of the middle, so all that is large keeps to the rim.
void BuildCourtyard(Site site) {
    constexpr float kFountainRadius = 2.2f, kBenchZ = 2.2965f;
    Pave(site, kGrass, {-18, -18, 18, 18}, kGrassY);
    Pave(site, kPaving, {-18, -2.8f, 18, 2.8f});
    Pave(site, kPaving, {-2.8f, -18, 2.8f, -2.8f});
    Pave(site, kPaving, {-2.8f, 2.8f, 2.8f, 18});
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
        quarter.PutRow(LampPost(), {-3.1, 17.4}, {6.2, 0}, 2);
    }
    site.Mark("PlazaBlossoms", {0, 6, 0});
}

}  // namespace zv::school
