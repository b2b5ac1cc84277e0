/*
 * Fits out the cafeteria, the stores, the caretaker's room, the shed and the gym from set pieces,
 * placed against walls or at coordinates of the room. Closet and Storage read room.Plan, so one
 * function gives rooms that differ by floor or side. Alongside the furniture the kits leave names
 * and marks, and the gym's floor markings and beams are drawn as one mesh.
 */
#include "content/school/rooms/kits.h"
#include "engine/core/grid.h"

namespace zv::school::kits {

void Cafeteria(RoomSite& room) {
    for (int n = 0; n < 4; ++n) {
        // Each table has three chairs on both long sides, so 24 places share the name
        // CafeteriaSeat. The chair colours repeat after three: the fourth table has those of the
        // first.
        Site table = DiningTable(room, {n * 2.9f - 4.35f, 1.7}, 90, 3, Chair(Assorted(n % 3)), "CafeteriaSeat", kChalk);
        table.Put(n % 2 ? FlowerVase(kGold) : Dishes(n / 2), {0, kTableHeight, 0});
    }
    room.Put(Counter(5, 0.7f, kClay), {3, -2.2});
    for (int n = 0; n < 4; ++n) room.Put(n == 2 ? TeaSet() : Dishes(n), {n * 1.1f + 1.3f, kCounterHeight, -2.2});
    room.Against(Door, Stove(), {2, 2.82f});
    room.Against(Door, Refrigerator(), 5.9f);
    room.Against(Door, Counter(2, 0.6f, kSteel), 4.3f);
    room.Against(Door, Picture("menu", {2.1f, 1.4f}, kWood), 3.2f, 2.3f);
    room.Name("VendingMachine", room.Against(Left, VendingMachine(), -2.8f));
    room.Name("Bin", room.Against(Left, Bin(), -1.7f));
    room.Against(Left, Poster(kWashHands), 1.4f, kHung);
    room.Against(Right, Painting(3, 1.6f), 1.6f, 2);
    room.Put(Bunting(12.6f), {0, 3.55, -0.6});
    Curtains(room, kGold);
}

void Closet(RoomSite& room) {
    // Each floor takes two numbers, one for each side: floor 1 gives 3 with East outward and 2
    // otherwise, so its shelves are number 53 or 52.
    const int variant = room.Plan.Floor * 2 + (room.Plan.Outward == Side::East);
    room.Against(Left, Shelves(50 + variant), {0.6f, 2.3f});
    room.Against(Right, Brooms(), -1);
    room.Against(Right, Cabinet(), 0.6f);
    room.Against(Far, Cartons(), 1);
    room.Mark("ClosetFloor", {-1.3, -1.6}, 90);
}

void Storage(RoomSite& room) {
    const bool is_archive = room.Plan.Floor > 0;
    room.Against(Door, is_archive ? Bookcase() : Shelves(60), {-3.6f, 3.6f});
    room.Against(Right, Shelves(61 + room.Plan.Floor), {-1, 0.7f, 2.4f});
    Node& cartons = room.Against(Left, Cartons(), -1.8f);
    if (!is_archive) room.Name("StorageCartons", cartons);
    // Above floor 0 the room is an archive and ends at this return. What follows, such as the
    // reserved TranqCase with its fixed world position, is therefore not set up again on other
    // floors.
    if (is_archive) {
        room.Against(Left, FilingCabinet(), {0.4f, 0.95f, 1.5f, 2.05f, 2.6f});
        room.PutRow(Bookcase(), {-1.4, 1.6}, {2.8, 0}, 2, 90);
        room.Against(Far, Cartons(), 0);
        room.Put(StepLadder(), {3, -1.6}, 30);
        return;
    }
    room.Against(Left, VaultingBox(), 0.4f);
    room.Against(Left, GymMats(), 2.5f);
    room.Against(Far, Shelves(64), {-2.2f, -0.5f, 1.2f});
    room.Against(Far, BallCart(), 2.9f);
    room.Against(Door, Brooms(), -1.9f);
    // Two stacks of two desks: n = 3 is at x -2.2, raised by 0.77 and turned by 21 degrees.
    for (int n = 0; n < 4; ++n) room.Put(SchoolDesk(), {n % 2 * 0.8f - 3, RowOf(n, 2) * 0.77f, -1.2}, n * 7);
    room.Put(Cartons(), {-2.4, 0.9}, 70);
    // The case is loaded from its +x side, which is away from the door.
    room.InWorld().Reserve("TranqCase", {26.5, 25}, 90, {1.6f, 0.6f, 0.7f});
    room.Mark("StorageMeeting", {-0.8, 0}, 180);
}

void Caretaker(RoomSite& room) {
    room.Name("Sink", room.Against(Left, Sink(2), -1.4f));
    room.Against(Left, Brooms(), {0.4f, 1.4f});
    room.Against(Right, Shelves(70), -1.6f);
    room.Name("CaretakerShelves", room.Against(Right, Shelves(70), 0.1f));
    room.Against(Right, Cabinet(kLeaf), 2);
    Workplace(room, OfficeDesk(kWood), Chair(), {1, 2.8}, 0).Put(TeaSet(), {0.3, kTableHeight, 0.6});
    room.Against(Door, SheetPicture("charts", 3, {2, 1.1f}, kWood), 2.8f, 1.8f);
    room.Against(Door, Cartons(), -3);
    room.Put(StepLadder(), {-1.6, 3.2}, 160);
    room.Put(Rug(3.6f, 2.6f, kLeaf, kWood), {1.8, 2.3});
    room.Against(Far, Sofa(2, kClay), 3.2f);
    room.Put(Counter(2.2f, 0.9f, kWood, kPaleWood), {-1.6, 0.4});
    room.Put(Flasks(6), {-2.1, kCounterHeight, 0.4});
    room.Put(Papers(3), {-1, kCounterHeight, 0.4});
    MeshBuilder b;
    // The pairs are radius and height: a drum of 0.6 up to 1.9, a cone, and a pipe of 0.12 up to
    // 3.6.
    b.Paint(kClay).Lathe({}, {{0.6f, 0}, {0.6f, 1.9f}, {0.12f, 2.25f}, {0.12f, 3.6f}}, 10);
    b.Paint(kInk)
        .Box({0, 0.5f, 0.56f}, {0.45f, 0.35f, 0.1f})
        .Paint(kChalk)
        .Cylinder({0, 1.4f, 0.5f}, {0, 1.4f, 0.64f}, 0.11f, 8);
    // The details on the drum are on its +z side, so the yaw of 135 turns them out of the corner
    // towards the room.
    room.Put(Finish(b, "Boiler").Solid(), {-4.1, 3.1}, 135);
    room.Mark("CleaningSupplies", {-3.6, -2.8}, 90);
}

void Shed(RoomSite& room) {
    room.Against(Left, Shelves(80, kWood), 0.6f);
    room.Against(Far, Counter(2.2f, 0.6f, kWood, kPaleWood), 0.4f);
    room.Mark("ShedBench", {0.4, kCounterHeight, 2.05}, 180);
    room.Against(Right, Brooms(), 0);
    room.Against(Right, PottedPlant(), 1.8f);
    room.Against(Door, Cartons(), -2);
}

void Gym(RoomSite& room) {
    MeshBuilder b;
    // Three heights keep the layers of the floor from flickering where they overlap: areas at
    // 0.003, lines at 0.006 and circles at 0.008.
    const auto line = [&](Vec3 centre, Vec2 size) { b.Panel(centre + kUp * 0.006f, size, kUp); };
    const auto circle = [&](float x) { b.Lathe({x, 0.008f, 0}, {{1.85f, 0}, {1.75f, 0}}, 24); };
    b.Paint(kClay).MirrorX([&] { b.Panel({10.2f, 0.003f, 0}, {4.6f, 3.6f}, kUp); });
    // Draws a court of 25 by 13, with cross lines at x -12.5, 0 and 12.5. The side lines are 0.1
    // longer than 25, half a line's width at each end, which fills the corners.
    b.Paint(kChalk)
        .MirrorZ([&] {
            line({0, 0, 6.5f}, {25.1f, 0.1f});
        })
        .Row(3, {12.5f, 0, 0}, [&] {
            line({-12.5f, 0, 0}, {0.1f, 13});
        });
    for (const float x : {-7.9f, 0.0f, 7.9f}) circle(x);
    b.Paint(kTeal).Row(5, {5, 0, 0}, [&] { b.Box({-10, 7.3f, 0}, {0.25f, 0.5f, 19.8f}); });
    room.Draw(b, "Court", 60);
    room.Against(Left, BasketballHoop(), 0, 3.05f);
    room.Against(Right, BasketballHoop(), 0, 3.05f);
    room.Against(Far, Drape(0x8C2F39, 9, 3.8f), 0, 4);
    room.Put(Picture("crest", {2, 2}), {0, 2.5, 9.7}, 180);
    room.Put(Lectern(), {0, 8.2});
    room.Against(Far, Bench(5), {-9, 9});
    room.Against(Left, GymMats(), 7.6f);
    room.Against(Left, VaultingBox(), -6);
    room.Against(Left, BallCart(), -8);
    room.Against(Door, Bench(5), {-6, 6});
    room.Against(Door, WallClock(0.5f), 0, 3.3f);
    room.Against(Door, Poster(kSportsDay), {-2.6f, 2.6f}, kHung);
    for (const Wall end : {Left, Right}) room.Against(end, WallBars(), {3.2f, 4.4f, -3.2f, -4.4f});
    // The second pair starts from another offset, so the banners hang at -12.5, -7.5, 7.5 and 12.5
    // and leave the middle to the drape, which reaches 4.5 either way.
    for (int n = 0; n < 4; ++n) room.Against(Far, Banner(Assorted(n)), (n < 2 ? -12.5f : -2.5f) + n * 5, 3.7f);
    for (const float x : {-10.0f, 10.0f}) room.Against(Door, Banner(x < 0 ? kTeal : kVermilion), x, 3.7f);
    room.PutRow(Bunting(29), {0, 6.4, -4}, {0, 8}, 2);
    room.Mark("SportsRack", {-14.2, -4}, 90);
    room.Mark("SportsLeader", {-9, -7.6}, 40);
    room.Mark("SportsAmbience", kZero);
    // The angles are set afterwards because the yaw that Mark takes cannot hold the tilt of 14.
    room.Mark("SportsVantage", {-12, 3, -8}).SetLocalEulerAngles({14, 50, 0});
}

}  // namespace zv::school::kits
