/*
 * Builds the garden west of the school: bare earth for the gardeners, beds, a railed pond, a plot
 * for graves, and the marks that the gardening scenes refer to by name. BuildGardens lays out most
 * of it directly and leaves the pond to Pond, which works from kPond. The coordinates are those of
 * the Site passed in, so the pieces must be moved together.
 */
#include "content/school/grounds/outside.h"

namespace zv::school {
namespace {

using namespace paint;
using namespace props;

constexpr Plot kPond{-89, -13.5f, -79, -3.5f};
constexpr Plot kGravePlot{-58, -14, -46, -5};

void Pond(Site& site) {
    const Vec3 middle = kPond.Middle();
    MeshBuilder b;
    // The stone slab is 10 m square and the water 9.2 m, which leaves a rim of 0.4 m. The water
    // lies 1 cm above the stone to stay visible.
    b.Paint(kStone).Block({kPond.West, -0.1f, kPond.South}, {kPond.East, 0.06f, kPond.North});
    b.Glow(0.3f).Paint(0x5DB2C4).Panel(WithY(middle, 0.07f), {9.2f, 9.2f}, kUp).Glow(0);
    for (int n = 0; n < 12; ++n) {
        // Each pad lies 1 mm higher than the one before, so pads that overlap do not flicker.
        const Vec3 pad = middle + Vec3(Scatter(n) * 7.6f - 3.8f, 0.08f + n * 0.001f, Scatter(n + 30) * 7.6f - 3.8f);
        b.Paint(kLeaf).Disc(pad, 0.3f + Scatter(n + 60) * 0.2f, kUp, 7);
        if (n % 3 == 0) b.Paint(kBlossom).Lathe(pad, {{0.04f, 0}, {0.16f, 0.14f}, {0, 0.08f}}, 5);
    }
    site.Draw(b, "Pond", 120);
    const Vec3 corners[] = {{kPond.West, 0, kPond.South},
                            {kPond.West, 0, kPond.North},
                            {kPond.East, 0, kPond.North},
                            {kPond.East, 0, kPond.South}};
    for (int side = 0; side < 4; ++side) {
        // The remainder joins the last corner back to the first, closing the ring.
        Railing(site, corners[side], corners[(side + 1) % 4], 0.8f);
        site.Put(Rock(side), Lerp(corners[side], middle, 0.25f));
    }
    site.Put(StoneLantern(), middle + Vec3(-1.5f, 0.05f, 1));
    site.PutSeats("GardenSeat", ParkBench(2), {-76.5, -8.5}, -90);
    Plant(site, CherryTree(4), {-85, 0.5});
}

}  // namespace

void BuildGardens(Site site) {
    // The gardeners wander in straight lines over this, so it stays bare.
    Pave(site, kEarth, {-73, -16, -59, 17});
    for (int n = 0; n < 4; ++n) {
        const float z = n * 7.5f - 11.5f;
        site.Put(n == 0 ? Bush(kGold) : FlowerBed(1.5f, 5, n), {-74.2, z});
        // Flower and vegetable beds alternate at x = -56.5, -52.7, -48.9 and -45.1. The scarecrow
        // at -50.8 stands midway between the second and third.
        site.Put(n % 2 ? VegetableBed(2.5f, 6) : FlowerBed(2.5f, 6, n + 1), {n * 3.8f - 56.5f, 7});
    }
    site.Put(FlowerBed(10, 1.5f, 1), {-66, -17.2});
    site.Put(Scarecrow(), {-50.8, 7}, 170);
    site.Put(Hedge(16), {-52, -16.5});
    site.Put(Shelter(4.6f, 3.4f, kLeaf), {-46, 0}, 90);
    site.PutRow(PottedPlant(), {-68.4, 16.5}, {0.6, 0}, 2);
    site.Put(Cartons(), {-62, 18}, 80);
    site.Name("RoseBush", site.Put(Bush(kVermilion, 90, 0.08f), {-77, 14}, 90));
    Pond(site);

    Pave(site, {"grass", 2, 0x94704E}, kGravePlot);
    site.PutRow(Wildflowers(1), {-56.5, -15}, {3, 0}, 4);
    site.Put(VegetableBed(11, 1), {-52, -5.6});
    site.Zone("GardenArea", kGravePlot.Between(-0.5f, 2));
    for (int n = 0; n < 3; ++n) site.Mark("Grave", {n * 3.6f - 55.6f, -9});
    site.Mark("GardeningLeader", {-66, 0});
    site.Mark("GardeningAmbience", {-66, 0});
    site.Mark("GardeningVantage", {-58, 3, -16}).SetLocalEulerAngles({14, -30, 0});
}

}  // namespace zv::school
