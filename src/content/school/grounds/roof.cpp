/*
 * Fits out the school's roof: barriers along its open edges, zones beside them, then seats,
 * planting and machinery. The edges are read from the room plan, whereas the furniture's
 * coordinates are written out here, so a change to the roof's plots moves the railing but leaves
 * the furniture where it was. Much of the furniture is placed twice by a loop over a side of -1
 * and 1, which mirrors it in x.
 */
#include "content/school/grounds/outside.h"
#include "content/school/walls.h"
#include "engine/physics/collider.h"

namespace zv::school {
namespace {

using namespace paint;
using namespace props;

constexpr float kFenceHeight = 2.9f;
/// Higher than other seats: the lunch boxes are put down at this height.
constexpr float kLunchBenchHeight = 0.5f;
// Both the table and the spot on it use this, so the ring stays 0.01 above the top if the height
// changes.
constexpr float kRingTableHeight = 0.46f;

void Edges(Site& site) {
    Site kerbs = site.Within("Kerbs"), railing = site.Within("Railing"), fence = site.Within("Fence");
    for (const RoomPlan& room : Rooms()) {
        if (!room.IsRoof()) continue;
        for (WallRun run : WallRunsOf(room)) {
            // Something lies on the far side of this run, so it is an inner seam and gets no
            // barrier.
            if (run.Beyond) continue;
            run.Start.y = 0;
            MeshBuilder b;
            b.Paint(0xE9D6B4).Block({-0.2f, -0.04f, -0.08f}, {run.Length + 0.2f, 0.16f, 0.28f});
            run.SiteIn(kerbs).Draw(b, "Kerb");
            Railing(run.SiteIn(railing), run.Length);
            Railing(run.SiteIn(fence), run.Length, kFenceHeight);
        }
    }
    site.Name("RoofRailing", railing.Root());
    // Railing and fence stand on the same lines, each under one parent, so that either can be
    // switched as a whole. The railing starts on and the fence off.
    site.Name("RoofFence", fence.Root()).SetActive(false);
}

void DropAreas(Site& site) {
    constexpr Vec2 kStretches[] = {{-30, -8}, {8, 30}};
    for (const float side : {-1.0f, 1.0f}) {
        for (const Vec2& z : kStretches) {
            // The box is long in its own x, and the quarter turn lays that along z. For side 1 and
            // {8, 30} it is 22 long, centred on z 19, and reaches from x 28.4 to 30.
            Node& area = site.Mark("RoofDropArea", {side * 29.2f, (z.x + z.y) / 2}, side * 90);
            area.Add<BoxCollider>(Vec3(z.y - z.x, 2.4f, 1.6f), kUp).AsZone();
            area.AddChild("DropSpot");
        }
    }
}

}  // namespace

void BuildRoof(Site site) {
    Edges(site);
    DropAreas(site);
    site.Mark("RooftopSpot", {-29.2, 26.5}, -90);

    site.Put(Bench(2, kLunchBenchHeight), {-1.05, -29.4});
    site.Mark("RavozaLunchSeat", {-0.58, -29.4});
    site.Mark("RinakaLunchSeat", {-1.3, -29.4});
    site.Put(Table(0.6f, 0.55f, kWood, kRingTableHeight), {-2.712, -31.136});
    // Where the girl at the bench lays her ring while she eats.
    site.Mark("RingTableSpot", {-2.9, kRingTableHeight + 0.01f, -31.1}).SetLocalEulerAngles({-20, 180, 0});
    site.PutSeats("RingBenchSeat", ParkBench(2), {-3.9, -31.1});

    const SetPiece bench = ParkBench(3);
    for (const float x : {-2.0f, 2.0f}) site.PutSeats("NorthRoofSeat", bench, {x, 30.8}, 180);
    for (const float side : {-1.0f, 1.0f}) {
        const float inward = side * -90;
        site.PutSeats("RoofSeat", bench, {side * 9, 30.8}, 180);
        site.PutSeats("RoofSeat", bench, {side * 13, 30.8}, 180);
        site.PutSeats("RoofSeat", bench, {side * 9, 24.4});
        for (const float z : {-1.5f, 1.5f}) site.PutSeats("RoofSeat", bench, {side * 34.8f, z}, inward);
        site.Put(Shelter(7, 3.4f, side < 0 ? kVermilion : kTeal), {side * 34, 0}, 90);
        site.Put(FlowerBed(2.6f, 0.9f, side > 0), {side * 5.5f, 31});
        site.Put(FlowerBed(2.6f, 0.9f, 2), {side * 8, -31});
        site.Put(FlowerBed(0.9f, 4, 3), {side * 24, -12});
        site.Put(FlowerBed(0.9f, 4, 1), {side * 24, 12});
        site.Put(Parasol(kVermilion), {side * 6, 24.6});
        site.Put(WaterTank(), {side * 26, -35});
        site.PutRow(AirConditioner(), {side * 12, -30.8}, {side * 2, 0}, 3);
        site.Name("Bin", site.Put(Bin(), {side * 16, 31}));
    }
    site.Put(Shelter(9, 3.4f, kGold), {0, 30.1});
    // Decks of boards, not lawns, on a roof.
    const Surface deck{"boards", 3, 0xD4A878};
    // The height is given because Pave's default is slightly below 0.
    Pave(site, deck, {-15, 23, 15, 31.8f}, 0.004f);
    Pave(site, deck, {-10, -31.8f, 10, -26.5f}, 0.004f);
    site.Put(Bunting(8.4f), {0, 2.5, 28.6});
    // Two spots one unit apart, at x 19.5 and 20.5, turned towards each other.
    for (const float x : {-0.5f, 0.5f}) site.Mark("LunchTalkSpot", {20 + x, 30}, x < 0 ? 90 : -90);
    site.Name("VendingMachine", site.Put(VendingMachine(), {-23.4, 31.3}, 180));
    site.Reserve("RoofFan", {25.5, -27}, -90, {2.2f, 2.2f, 1});
    site.Mark("FanMeeting", {24.2, -27}, 90);
}

}  // namespace zv::school
