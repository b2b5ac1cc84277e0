/*
 * Fits out the offices, the library and the broadcasting room. Furniture is mainly placed in the
 * room's own coordinates, but Headmaster, Council, Library and Broadcasting also take
 * room.InWorld() for places given in the world's, and those do not follow a change to the room's
 * layout. BusyDesk builds on Workplace, so what is put on its site counts from the sitter, who
 * faces +z. Besides names and marks, Faculty and Infirmary leave desks and seats in the world's
 * FacultyDesks and Seats.
 */
#include "content/school/rooms/kits.h"
#include "engine/core/grid.h"
#include "engine/physics/collider.h"

namespace zv::school::kits {
namespace {

/// A desk whose user has a lamp and some work to hand, and the middle of the top free.
Site BusyDesk(Site& site, At sitter, float yaw, int variant, const SetPiece& desk = OfficeDesk()) {
    // The two remainders vary the pieces independently: variant 1 gives a lamp and books, 3 a lamp
    // and papers, 4 a vase and books, and 6 a vase and papers.
    Site place = Workplace(site, desk, OfficeChair(), sitter, yaw);
    place.Put(variant % 2 ? DeskLamp() : FlowerVase(Assorted(variant)), {-0.58, kTableHeight, 0.78});
    place.Put(variant % 3 ? BookPile(variant) : Papers(variant), {0.55, kTableHeight, 0.7});
    return place;
}

/// The medicine cabinet, whose left door slides along its local x.
void MedicineCabinet(Site site) {
    // One builder serves the cabinet's body and then both doors, so each Finish has to leave it
    // empty for the next piece.
    MeshBuilder b;
    b.Append(*Counter(0.95f, 0.42f, kChalk).Model).Paint(kChalk).Box({0, 1.35f, -0.19f}, {0.95f, 0.9f, 0.04f});
    b.Row(2, {0, 0.45f, 0}, [&] { b.Box({0, 1.35f, -0.02f}, {0.95f, 0.03f, 0.38f}); });
    b.MirrorX([&] { b.Box({0.46f, 1.35f, 0}, {0.03f, 0.9f, 0.4f}); });
    b.At({-0.2f, 1.365f, 0}, [&] { b.Append(*Flasks(2).Model); });
    site.Put(Finish(b, "Medicine Cabinet").Solid({0.95f, kCounterHeight, 0.42f}), kZero);
    // The offsets are part of the mesh and both doors are put at zero, so a door's node starts at
    // local x 0 and slides from there. The cross sits 0.009 in front of the pane's middle, just
    // clear of the pane's face at 0.006.
    const auto door = [&](float x, float z) {
        b.Paint(0xD5EBF0).Box({x, 1.35f, z}, {0.45f, 0.87f, 0.012f});
        b.Paint(kLeaf)
            .Panel({x, 1.45f, z + 0.009f}, {0.2f, 0.06f}, kForward)
            .Panel({x, 1.45f, z + 0.009f}, {0.06f, 0.2f}, kForward);
        return Finish(b, "Door");
    };
    // The right door lies in the plane 0.175 and the left one in 0.2. The left pane's back, at
    // 0.194, clears the right door's cross at 0.184, so a shift of 0.44 along x brings it in front
    // of the right door.
    site.Put(door(0.22f, 0.175f), kZero);
    site.Name("CabinetDoor", site.Put(door(-0.22f, 0.2f), kZero));
    // At the x of the left door and behind it, so the spot is uncovered once that door has slid
    // aside.
    site.Mark("CabinetShelf", {-0.22, kCounterHeight, 0});
}

}  // namespace

void Faculty(RoomSite& room) {
    // These are the keys of FacultyDesks. The 0 at the end is the head's desk, which stands apart
    // from the six others and is turned by -90.
    constexpr int kClasses[] = {11, 12, 21, 22, 31, 32, 0};
    MeshBuilder b;
    const SetPiece paper = Finish(b.Paint(kChalk).Box({}, {0.21f, 0.002f, 0.29f}), "Paper");
    for (int n = 0; n < std::ssize(kClasses); ++n) {
        const bool is_head = kClasses[n] == 0;
        // Even and odd desks face each other in pairs: n = 2 sits at x 0, z 0.03 and looks towards
        // +z, and n = 3 sits at x 0, z 1.97 and looks back.
        const At sitter = is_head ? At(4.2, 1) : At(RowOf(n, 2) * 1.7f - 1.7f, n % 2 ? 1.97 : 0.03);
        Site desk = BusyDesk(room, sitter, is_head ? -90 : n % 2 * 180, n);
        // The sheet is 0.002 thick and centred 0.002 above the table height, so its underside
        // stays 0.001 clear and does not flicker against the desk.
        desk.Put(paper, {0, kTableHeight + 0.002f, 0.45});
        room.World().FacultyDesks[kClasses[n]] = desk.Root();
    }
    room.Against(Right, Blackboard("chalk_lesson", 3.4f), 1.4f, 1.8f);
    room.Against(Right, WallClock(), 1.4f, 2.95f);
    room.Against(Door, FilingCabinet(), {0, 0.55f, 1.1f});
    room.Name("FacultyCabinet", room.Against(Door, FilingCabinet(), 1.65f));
    room.Against(Door, Bookcase(), 3.2f);
    room.Against(Door, Cabinet(), 5);
    room.Against(Door, Picture("timetable", {1, 1}, kWood), 0.8f, 2.2f);
    room.Against(Left, Counter(2.2f, 0.6f, kMint), -1.2f);
    room.Put(TeaSet(), {-5.6, kCounterHeight, -0.8}, 90);
    room.Against(Left, NoticeBoard(), -1.2f, 1.9f);
    room.Against(Left, Sofa(3, kLeaf), 2.4f);
    room.Against(Far, Counter(2.4f, 0.5f, kSteel), 0);
    room.Put(Rug(2.4f, 3.4f, 0xE3C9A0, kClay), {-4.6, 2.4});
    room.Put(Table(1.3f, 0.55f, kWood, 0.4f), {-4.2, 2.4}, 90);
    room.Put(Dishes(1), {-4.2, 0.4, 2.4});
    room.Against(Right, Cartons(), -3.7f);
    room.Mark("CaseKey", {-5.5, kCounterHeight, -1.8}, 40);
    room.Mark("AnswerSheetShelf", {0, kCounterHeight, 4.6});
    room.Against(Far, PottedPlant(), {-2, 5.3f});
    room.Reserve("Safe", {5.5, -2.6}, -90, {0.8f, 1, 0.7f});
    Curtains(room, kMint);
}

void Counselor(RoomSite& room) {
    Site desk = BusyDesk(room, {1.6, 1.9}, 180, 1, OfficeDesk(kWood, kDarkWood, 1.9f));
    desk.Put(Computer(0), {0.4, kTableHeight, 0.55}, 205);
    desk.Mark("Counselor", kZero);
    room.PutSeats("CounselorVisitor", OfficeChair(0xC9788A), {0.3, -0.3}, 25);
    room.Put(Rug(4.4f, 4.4f, 0xE9C6B4, 0xB9796B), {1.6, 0.8});
    SofaCorner(room, {-4.2, 1.3}, 0, 0xC9788A);
    room.Against(Right, Bookcase(), {-0.2f, 1.7f});
    room.Against(Right, FilingCabinet(), {-2.6f, -2.05f});
    room.Against(Left, Painting(2, 1.6f), 1.3f, 2);
    room.Against(Door, Poster(kRead), 0.4f, kHung);
    room.Against(Door, Painting(7), 2.6f, 2);
    room.Against(Door, WallClock(), 4.6f, 2.6f);
    room.Against(Far, PottedPlant(), {-2.1f, 5.8f});
    Curtains(room, 0xE9A9B4);
}

void Infirmary(RoomSite& room) {
    // The middle stays empty: whoever carries the cabinet key wanders there.
    const SetPiece bed = Bed();
    for (const float z : {-1.4f, 0.7f, 2.8f}) {
        room.Name("InfirmaryBed", room.Against(Left, bed, z));
        // A curtain follows each bed but the last, near the middle of the gap: the first hangs at
        // -0.4, between the beds at -1.4 and 0.7.
        if (z < 2) room.Put(Drape(0xF3D3D8, 2, 3.2f), {-5.35, 3.6, z + 1});
    }
    BusyDesk(room, {5.3, 2.2}, 90, 1, OfficeDesk(kChalk));
    // Has the same shape as the lists that Classroom fills: seats count from 1, so slot 0 is null.
    room.World().Seats[1] = {room.Root(), {nullptr, room.Within("Seat", {4.2, 2.2}, -120).Root()}};
    MedicineCabinet(room.Within("Cabinet", {6.18, -0.4}, -90));
    room.Name("Sink", room.Against(Right, Sink(1), -2.2f));
    room.Against(Right, Mirror(0.8f), -2.2f, 1.6f);
    room.Against(Right, Poster(kEyeChart), 2.2f, kHung);
    room.Against(Door, Poster(kWashHands), 0, kHung);
    room.Against(Door, SheetPicture("charts", 4, {1.3f, 1.3f}, kChalk), 2, 2);
    room.Against(Door, Cabinet(kChalk), 4.4f);
    room.Against(Far, Counter(2.6f, 0.55f, kBlossom), 0);
    room.Put(Flasks(4), {0.6, kCounterHeight, 3.6});
    room.Put(FlowerVase(kGold), {-0.7, kCounterHeight, 3.6});
    room.Against(Far, Stool(kChalk), 2.6f);
    room.Against(Far, FoldingScreen(kMint), -3);
    room.Against(Door, Bench(3), 1);
    room.Put(Rug(5, 3.2f, 0xF3D3D8, kChalk), {0.6, -0.3});
    // The stops belong to the furniture: the far counter, the middle bed at z 0.7, the medicine
    // cabinet at z -0.4 and the chart on the door wall at x 2. Each yaw faces its piece, so a stop
    // has to move along with it.
    room.Route("NurseRoute", {{0, 0, 2.7, 0}, {-3.7, 0, 0.7, -90}, {5.1, 0, -0.4, 90}, {2, 0, -2.6, 180}});
    Curtains(room, kChalk);
}

void Headmaster(RoomSite& room) {
    constexpr float kChairZ = -4.66666f;
    // The desk and what belongs to it hang on this node, which is placed in world coordinates; the
    // rest of the furniture uses the room's own.
    Site office = room.InWorld().Within("Office", {0, -26.2});
    room.Name("HeadmasterOffice", office.Root());
    room.Name("HeadmasterChair", office.Put(OfficeChair(0x6B2F2F), {0, kChairZ}));
    office.Mark("Headmaster", {0, kChairZ});
    office.Put(OfficeDesk(kDarkWood, 0x5A3B2C, 2.6f), {0, kChairZ + kTableReach}, 180);
    office.Put(Computer(0), {0, kTableHeight, kChairZ + 0.55f}, 180).SetLocalScale({0.9f, 0.7f, 1});
    // The depths of the lamp and the papers are written out, unlike those of the desk and the
    // computer, so a change to kChairZ must be carried over to them by hand.
    office.Put(DeskLamp(), {-1, kTableHeight, -3.95});
    office.Put(Papers(), {0.9, kTableHeight, -4});
    room.Put(Rug(2.6f, 7, kNavy, kGold), {0, -1.2});
    SofaCorner(room, {-4, -1.6}, 0, 0x7A4A35);
    room.Against(Left, Bookcase(1.8f, kDarkWood), {1.7f, 3.6f});
    room.Against(Right, TrophyCase(), 2.8f);
    room.Against(Right, Picture("crest", {1.5f, 1.5f}), -0.2f, 2.2f);
    room.Against(Right, Counter(2, 0.5f, kDarkWood, kWood), -0.2f);
    room.Put(Globe(), {5.6, kCounterHeight, 0.3});
    room.Put(Bust(), {5.6, kCounterHeight, -0.7}, -90);
    room.Against(Left, Painting(6, 1.8f), -1.6f, 2.2f);
    room.Against(Door, Painting(4), {-3.4f, 3.4f}, 2.2f);
    room.Against(Far, PottedPlant(), {-2, 2});
    Curtains(room, 0x8C2F39);
}

void Meeting(RoomSite& room) {
    Site table = DiningTable(room, {0.6, 0.4}, 90, 6, OfficeChair(kTeal), {}, kWood);
    // Spreads four things along the table, at x -2, -0.7, 0.6 and 1.9, in turn on either side of
    // its middle line. The tea comes second.
    for (int n = 0; n < 4; ++n)
        table.Put(n == 1 ? TeaSet() : Papers(n), {n * 1.3f - 2, kTableHeight, n % 2 * 0.4f - 0.2f});
    room.Against(Right, Blackboard("chalk_lesson", 3.4f), 0.4f, 1.8f);
    room.Against(Left, Painting(1, 2), 1, 2);
    room.Against(Left, Counter(2.4f, 0.5f, kWood), 1);
    room.Put(FlowerVase(kVermilion), {-4.1, kCounterHeight, 1});
    room.Against(Door, FilingCabinet(), {2.8f, 3.35f});
    room.Against(Door, WallClock(), 1, 2.6f);
    room.Against(Far, PottedPlant(), {-3.8f, 3.8f});
    Curtains(room, kMint);
}

void Council(RoomSite& room) {
    room.Put(Rug(5.4f, 6.6f, kNavy, kGold), {0.8, 0.7});
    Site table = DiningTable(room, {0.8, 0}, 90, 3, Chair(), {}, kWood);
    table.Put(Papers(1), {0.7, kTableHeight, 0.1});
    table.Put(TeaSet(), {-0.5, kTableHeight, 0});
    BusyDesk(room, {0.8, 3.6}, 180, 3, OfficeDesk(kWood, kDarkWood, 2));
    room.Against(Right, Picture("crest", {1.6f, 1.6f}), 0.6f, 2.3f);
    room.Against(Right, Drape(kVermilion, 0.7f, 2.2f), {-0.9f, 2.1f}, 3.3f);
    room.Against(Right, FilingCabinet(), {-3.4f, -2.85f});
    room.Against(Door, Bookcase(), {0.6f, 2.5f});
    room.Against(Left, Blackboard("chalk_lesson", 3), 1.6f, 1.8f);
    Site world = room.InWorld();
    // The table and the mark "Laptop" repeat the same world position and must be changed together.
    world.Put(Table(1.4f, 0.7f, kWood), {-5.5, 25.5}, 90);
    world.Mark("Laptop", {-5.5, kTableHeight, 25.5}, 90);
    room.Against(Far, PottedPlant(), {-5.3f, 5.3f});
    Curtains(room, kNavy);
}

void Library(RoomSite& room) {
    const SetPiece bookcase = Bookcase(), chair = Chair(kWood);
    room.Against(Left, bookcase, {-0.9f, 0.95f, 2.8f});
    room.Against(Door, bookcase, {1.6f, 3.45f, 5.3f});
    for (const float x : {-4.2f, -2.0f}) {
        // Bookcases stand back to back, 0.2 either side of x, and face away from each other: -90
        // looks to -x and 90 to +x. With two in each row that makes eight.
        for (const float side : {-1.0f, 1.0f}) room.PutRow(bookcase, {x + side * 0.2f, 0.1}, {0, 1.85}, 2, side * 90);
    }
    room.Against(Door, Counter(1.8f, 0.7f, kWood, kPaleWood), -0.6f);
    room.Put(BookPile(1), {-0.9, kCounterHeight, -3.5});
    room.Put(Globe(), {0, kCounterHeight, -3.5});
    room.Against(Door, Poster(kRead), -0.6f, 2);
    Site table = DiningTable(room, {0.8, 1.6}, 90, 2, chair, "LibrarySeat", kWood);
    table.Put(DeskLamp(), {0, kTableHeight, 0});
    table.Put(BookPile(3), {0.6, kTableHeight, 0.1});

    // The study table: its two chairs are its children, tucked in.
    Site study = room.InWorld().Within("Study Table", {-26, 15.9});
    study.Put(Table(1.9f, 0.72f, kWood), kZero);
    study.Put(BookPile(5), {0, kTableHeight, 0.1});
    // Three distances from the table's middle: the chair tucked in at a third, the seat at 0.6,
    // the same as kTableReach, and the standing place at 1.3. A sitter is thus about 0.27 further
    // out than the tucked chair.
    for (const float x : {-0.45f, 0.45f}) {
        room.Name("StudyChair", study.Put(chair, {x, -1 / 3.0f}));
        study.Mark("StudySeat", {x, -0.6});
        study.Mark("StudyStand", {x, -1.3});
    }
    room.Against(Right, Painting(4, 1.6f), 0, 2.1f);
    room.Against(Right, Sofa(2, kLeaf), 2.6f);
    room.Against(Right, PottedPlant(), -2.4f);
    Curtains(room, 0x5E8F6A);
}

void Broadcasting(RoomSite& room) {
    room.Against(Left, Table(2.4f, 0.7f, kSlate), 0.2f);
    Site world = room.InWorld();
    // Given in the world's coordinates, so it stays behind if the table against the left wall is
    // moved.
    world.Mark("TapeDeck", {-26.2, kTableHeight, 5.4});
    room.Against(Left, Shelves(20, kSlate), 2.6f);
    room.Against(Left, SheetPicture("charts", 5, {1.3f, 0.9f}, kInk), 0.2f, 2.3f);
    Site console = Workplace(room, Table(2.6f, 0.8f, kSlate), OfficeChair(kVermilion), {-0.4, 0.8}, 90);
    console.Put(MixingDesk(), {0, kTableHeight, 0.55}, 180);
    room.Name("AudioComputer", console.Put(Computer(3), {-0.95, kTableHeight, 0.6}, 160));
    room.Name("AudioChair", *console.Root().Find("Chair"));
    console.PutRow(Loudspeaker(), {-1.8, 0.7}, {3.6, 0}, 2, 180);
    room.Put(Rug(3.4f, 4.4f, 0xA8453A, kInk), {4.3, 0.8});
    room.Put(RoundTable(0.6f), {4.3, 0.8});
    room.Put(Papers(2), {4.3, kTableHeight, 0.8});
    // Mirrors the two places about the table's middle at z 0.8: the chairs at -0.3 and 1.9 face
    // each other, with the microphones between them at 0.1 and 1.5.
    for (const float side : {-1.0f, 1.0f}) {
        room.Put(Chair(kSlate), {4.3, 0.8f + side * 1.1f}, side < 0 ? 0 : 180);
        room.Put(Microphone(), {3.7, 0.8f + side * 0.7f}, side < 0 ? -30 : 210);
    }
    room.Against(Right, Drape(kSlate, 6, 2.6f), 0.4f, 3.2f);
    room.Against(Door, Shelves(21, kSlate), {1, 2.7f});
    room.Against(Door, WallClock(), -0.8f, 2.6f);
}

}  // namespace zv::school::kits
