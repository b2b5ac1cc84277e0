/*
 * Builds the school's south side: the sliding gate, the walls beside it, the emergency exit, and
 * the forecourt with its avenue, trees, fountains and bicycle shelter. Gateway works in a Site at
 * kGateZ, so its z values are offsets from the wall line, while BuildGate goes on in the
 * coordinates of the whole grounds. The moving parts are named nodes, each set up in its starting
 * position.
 */
#include "content/school/grounds/outside.h"
#include "engine/navigation/obstacles.h"
#include "engine/physics/collider.h"

namespace zv::school {
namespace {

using namespace paint;
using namespace props;

constexpr float kLeafWidth = 4.65f;
constexpr float kOpenLeafX = 7;
constexpr float kExitX = 12;
constexpr float kExitWidth = 1.6f;
constexpr float kWallHeight = 2.2f;

/// Bars from x 0 to `width`.
SetPiece Bars(float width, float middle) {
    constexpr float kHeight = 1.9f;
    // The spacing is fitted to the width so that the outer bars end up at the edges. A width of
    // 1.6 gives 5 gaps and thus 6 bars, 0.31 m apart.
    const int bars = std::lround(width / 0.3f);
    MeshBuilder b;
    // `middle` shifts the bars relative to their node: 0 centres them on it, and half the width
    // puts the node on their edge, like a hinge.
    b.Paint(kSlate).Push({middle, 0, 0}).Row(2, {0, 1.45f, 0}, [&] { b.Box({0, 0.2f, 0}, {width, 0.08f, 0.07f}); });
    b.Row(bars + 1, {(width - 0.05f) / bars, 0, 0}, [&] {
        b.Box({0.025f - width / 2, kHeight / 2, 0}, {0.045f, kHeight, 0.045f});
    });
    b.Paint(kGold).Cylinder({0, 1, -0.04f}, {0, 1, 0.04f}, 0.22f, 5);
    return Finish(b.Pop(), "Bars").Within(120);
}

// The box stands on the node's floor, 2 m high, just above the 1.9 m bars.
Collider& Block(Node& node, float width, float middle = 0) {
    return node.Add<BoxCollider>(Vec3(width, 2, 0.15f), Vec3(middle, 1, 0)).AsPassable();
}

void Gateway(Site gate) {
    gate.Name("SchoolGate", gate.Root());
    // The leaves run on a rail just inside the wall.
    Site rail = gate.Within("Rail", {0, 0.55});
    const SetPiece leaf = Bars(kLeafWidth, 0);
    // The leaves start open. At x = 7 a leaf covers 4.675 to 9.325, clear of the opening that ends
    // at 4.65; to meet in the middle the two would stand at -2.325 and 2.325.
    Block(gate.Name("LeftGate", rail.Put(leaf, {-kOpenLeafX, 0})), kLeafWidth);
    Block(gate.Name("RightGate", rail.Put(leaf, {kOpenLeafX, 0})), kLeafWidth);
    // The barrier spans the whole opening and starts disabled, in step with the open leaves.
    gate.Name("GateBarrier", gate.Within("Barrier").Root())
        .Add<NavBarrier>(Vec3(2 * kLeafWidth + 0.4f, 2, 1.6f), Vec3(0, 0.9f, 0.3f))
        .SetEnabled(false);

    MeshBuilder b;
    b.Paint(0xCE8F6E).Box({0, 1.4f, 0}, {0.9f, 2.8f, 0.8f}).Paint(kPaper).Box({0, 2.87f, 0}, {1.1f, 0.16f, 1});
    b.Glow().Paint(kLamp).Sphere({0, 3.2f, 0}, 0.27f, 8);
    // The posts stand at -5.1 and 5.1, so their inner faces lie at 4.65, the edge of the opening.
    // The walls below start at 5.15, inside the posts, which hides their ends.
    gate.PutRow(Finish(b, "Gatepost").Solid({0.9f, 2.8f, 0.8f}).Within(200), {-kLeafWidth - 0.45f, 0},
                {2 * kLeafWidth + 0.9f, 0}, 2);
    gate.Put(Picture("school_name", {3.2f, 0.8f}, kDarkWood).Within(80), {-7.8, 1.45, -0.2}, 180);

    // The wall to the east is built in two pieces to leave the exit's gap, from 11.2 to 12.8.
    const float left = kExitX - kExitWidth / 2, right = kExitX + kExitWidth / 2;
    GardenWall(gate, {kGrounds.West, 0, 0}, {-kLeafWidth - 0.5f, 0, 0}, kWallHeight);
    GardenWall(gate, {kLeafWidth + 0.5f, 0, 0}, {left, 0, 0}, kWallHeight);
    GardenWall(gate, {right, 0, 0}, {kGrounds.East, 0, 0}, kWallHeight);

    Site exit = gate.Within("Emergency Exit", {kExitX, 0});
    gate.Name("EmergencyExit", exit.Root()).Add<BoxCollider>(Vec3(kExitWidth, 2, 3), kUp).AsZone();
    // This node sits on the door's left edge, so turning it swings the bars. The collider belongs
    // to a separate node in the middle of the gap and does not turn with them.
    gate.Name("EmergencyPivot", exit.Put(Bars(kExitWidth, kExitWidth / 2), {-kExitWidth / 2, 0}));
    Block(gate.Name("EmergencyDoor", exit.Within("Door").Root()), kExitWidth);
    exit.Put(SheetPicture("signs", 4, {0.7f, 0.7f}), {1.5, 1.6, 0.2});
}

}  // namespace

void BuildGate(Site site) {
    Gateway(site.Within("Gate", {0, kGateZ}));
    BuildStreet(site);
    site.Mark("ProtagonistStart", {0, -74});
    site.Mark("MissionExit", {0, 1, -78}, 180);
    for (const float x : {-1.2f, 1.2f}) site.Mark("MetalDetector", {x * 0.7f, -32});

    // The avenue from the gate to the porch.
    Path(site, kPaving, {-6, kGateZ, 6, -54});
    Pave(site, kPaving, {6, kGateZ, 14, -77});
    Path(site, kPaving, {-17, -54, 17, -32});
    // The brick strip crosses both pavings laid before it, so it is given its own height to avoid
    // flicker.
    Path(site, kBrickPaving, {-2, kGateZ, 2, -32}, -0.002f);
    site.Mark("AvenueBlossoms", {0, 6, -64});
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {-73.0f, -65.0f, -57.0f}) {
            Plant(site, CherryTree(z + side), {side * 8.5f, z}, 1.1f);
            site.Put(z == -65 ? LampPost() : Bush(kBlossom), {side * 6.8f, z + 3.5f}, 90);
        }
        site.Put(FlowerBed(7, 1, side > 0), {side * 13, -32.9});
        site.Put(Hedge(9), {side * 12.5f, -54.5});
        site.PutSeats("ForecourtSeat", ParkBench(3), {side * 16.2f, -43}, side * -90);
        Node& fountain = site.Put(Fountain(1.6f), {side * 11, -48});
        // The collider's radius repeats the fountain's, so the two values must change together.
        fountain.Add<CylinderCollider>(1.6f, 0.7f, kUp * 0.35f);
        site.Mark("FountainSpray", {side * 11, 2.45, -48});
    }
    site.Mark("PhoneCallSpot", {5, -33.1}, 200);

    Pave(site, kAsphalt, {-30, -76, -16, -70});
    site.Put(Shelter(12, 3.4f), {-23, -73});
    for (int n = 0; n < 7; ++n) site.Put(Bicycle(Assorted(n)), {n * 1.4f - 27.4f + Scatter(n) * 0.5f, -73}, 180);
}

}  // namespace zv::school
