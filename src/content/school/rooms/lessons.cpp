/*
 * Fits out the teaching rooms: each kit gets a RoomSite and places pieces with Against, which
 * takes a wall and an offset along it, or at coordinates of the room. The Door wall lies towards
 * -z, Far towards +z, Left towards -x and Right towards +x; a yaw of 0 faces +z and 90 faces +x.
 * Besides furniture the kits leave names, marks and routes, and Classroom fills the world's Seats
 * and Podiums under the class code. Biology and Chemistry share Laboratory.
 */
#include "content/school/rooms/kits.h"
#include "engine/core/grid.h"
#include "engine/physics/collider.h"

namespace zv::school::kits {
namespace {

constexpr int kSeatsInClass = 15;
constexpr int kSeatsInRow = 3;
constexpr float kBoardHeight = 1.7f;

// The vase and the graffiti are named and then switched off, so they start hidden and wait to be
// turned on. Coordinates count from the sitter's origin, which puts the middle of the desk at z
// 0.48.
void RivalsDesk(Site desk) {
    constexpr float kTop = 0.772f, kMiddle = 0.48f;
    desk.Mark("RivalDesk", {0, kTop, kMiddle}).Add<BoxCollider>(Vec3(0.72f, 0.3f, 0.48f)).AsZone();
    desk.Name("RivalVase", desk.Put(FlowerVase(), {0.2, kTop, 0.56})).SetActive(false);
    MeshBuilder b;
    b.Use(Material::Textured("school/graffiti", Shader::Decal)).Panel({0, kTop, kMiddle}, {0.68f, 0.44f}, kUp);
    desk.Name("RivalGraffiti", desk.Draw(b, "Graffiti")).SetActive(false);
    desk.Mark("BesideRivalDesk", {0.75, kMiddle}, -90);
}

/// Two rows of benches with stools, facing a blackboard on the right-hand wall.
void Laboratory(RoomSite& room, uint32_t cupboards, std::string_view chalk, SetPiece (*apparatus)(int)) {
    const SetPiece bench = Counter(2.6f, 0.9f, cupboards, kSlate), stool = Stool(kWood, 0.55f);
    for (int n = 0; n < 6; ++n) {
        // Odd numbers go to z 2.3 and even ones to -1.5, while x grows by 2.5 for each pair: -2.9,
        // -0.4 and 2.1. The turn of 90 leaves the stools, at local -z, on the side away from the
        // blackboard.
        Site place = room.Within("Bench", {RowOf(n, 2) * 2.5f - 2.9f, n % 2 ? 2.3 : -1.5}, 90);
        place.Put(bench, kZero);
        place.PutRow(stool, {-0.7, -0.85}, {1.4, 0}, 2);
        place.Put(apparatus(n), {-0.7, kCounterHeight, 0});
        // An apparatus function must accept 0 to 7: it gets n for the first place of each bench
        // and n + 3, which is 3, 5 or 7, for the second place of the even ones.
        place.Put(n % 2 ? Papers(n) : apparatus(n + 3), {0.7, kCounterHeight, -0.1});
    }
    room.Against(Right, Blackboard(chalk), 0.4f, kBoardHeight);
    room.Against(Right, WallClock(), 0.4f, 2.9f);
    room.Put(Lectern(), {4.6, 0.4}, 90);
    room.Name("Sink", room.Against(Door, Sink(4), 3.6f));
    room.Against(Door, Poster(kWashHands), 3.6f, 2);
}

}  // namespace

void Classroom(RoomSite& room) {
    SchoolWorld& world = room.World();
    const int code = room.Plan.Class;
    const SetPiece desk = SchoolDesk(), chair = Chair();
    SpotList& seats = world.Seats[code];
    // Must come before the loop, which writes into the list by index. There is one slot more than
    // there are seats because seats count from 1; the loop leaves slot 0 alone.
    seats = {room.Root(), Array<Ref<Node>>(kSeatsInClass + 1)};
    for (int number = 1; number <= kSeatsInClass; ++number) {
        // Seat 5, for example, has index 4, so column 1 and row 1: x 0 and z 1.3. Low numbers sit
        // nearest the blackboard, at z 3, and the last row is at -3.8.
        const At at{((number - 1) % kSeatsInRow - 1) * 2.3f, 3 - RowOf(number - 1, kSeatsInRow) * 1.7f};
        const Site seat = Workplace(room, desk, chair, at, 0);
        seats.List[number] = seat.Within("Seat").Root();
        if (code == SchoolWorld::kRivalClass && number == SchoolWorld::kRivalSeat) RivalsDesk(seat);
    }

    world.Podiums.List[code] = room.Within("Podium", {0, 5.95}, 180).Root();
    room.Put(Lectern(), {0, 5.3});
    room.Against(Far, Blackboard(code % 2 ? "chalk_lesson" : "chalk_science", 5.2f), 0, kBoardHeight);
    room.Against(Far, WallClock(), 0, 2.95f);
    room.Against(Far, Picture("timetable", {1.1f, 1.1f}, kWood), -3.7f, kHung);
    room.Against(Far, Picture("map", {1.5f, 0.9f}, kWood), 3.75f, 2);
    Workplace(room, OfficeDesk(), OfficeChair(), {3.7, 6.2}, 180).Put(Globe(), {0.45, kTableHeight, 0.6});
    room.Against(Far, PottedPlant(), -4.3f);

    // Mirrors the furniture along the door wall: with West outward the cubbies are at 1.4,
    // otherwise at -1.4. The vase and the books use the same sign and so move with them.
    const float away = room.Plan.Outward == Side::West ? 1 : -1;
    room.Against(Door, Cubbies(10), away * 1.4f);
    room.Against(Door, NoticeBoard(), away * 0.4f, 2);
    room.Against(Door, Cabinet(kSteel, 0.8f), away * 4.35f);
    room.Put(FlowerVase(Assorted(code)), {away * 3, 1.04, -6.65});
    room.Put(BookPile(code), {away * 2.2f, 1.04, -6.65});
    room.Against(Left, Picture("calligraphy", {3.6f, 0.9f}), -2.4f, 2);
    // The remainder runs from 0 to 6, so kEyeChart, which is 7, does not turn up in a classroom.
    // Class 11 gets 4, which is kRead.
    room.Against(Right, Poster(code % 7), -1, kHung);
    room.Against(Right, Painting(code), -3.2f, 2);
    room.Against(Right, Bookcase(), -5.4f);
    room.Name("Bin", room.Against(Left, Bin(), 0));
    const SetPiece drape = Drape(0xF5DFA0, 0.5f, 2.3f);
    for (const float side : {-1.0f, 1.0f}) room.PutRow(drape, {side * 4.82f, 3.2, 1.5}, {0, 2.5}, 3, side * -90);

    room.Mark("BoardSpot", {-1.6, 6.35});
    // Each stop stands 0.7 beside a column of desks and looks at it, 0.5 in front of a sitter: x
    // -1.6 is -2.3 + 0.7, and z -3.3 is -3.8 + 0.5. These numbers are written out, so they have to
    // change together with the grid of seats.
    room.Route("DeskRoute", {{-1.6, 0, -3.3, -90}, {0.7, 0, -1.6, -90}, {1.6, 0, 1.8, 90}, {-0.7, 0, 3.5, 90}});
    if (code != SchoolWorld::kProtagonistClass) return;
    room.Mark("ClassPortal", {-3.4, 1, -4.6});
    room.Mark("Homeroom", {-3.4, -4.6});
    room.Mark("ScoldingTeacher", {-3.6, -3}, 180);
}

void Biology(RoomSite& room) {
    // The lambda captures nothing, so it converts to the plain function pointer that Laboratory
    // takes. It ignores the number it is given.
    Laboratory(room, kLeaf, "chalk_science", [](int) { return Microscope(); });
    room.Against(Left, Aquarium(), 2.6f);
    room.Against(Left, Shelves(4, kWood), {-1.4f, 0.3f});
    room.Against(Left, Painting(3), 2.6f, 2.3f);
    room.Put(ModelSkeleton(), {5.2, 3.9}, -130);
    room.Against(Far, PottedPlant(), {-2, 2});
    room.Against(Door, SheetPicture("charts", 0, {1.3f, 1.3f}, kWood), 0.3f, 2);
}

void Chemistry(RoomSite& room) {
    Laboratory(room, 0x86B4CC, "chalk_science", Flasks);
    room.Against(Left, Shelves(9), {-1.6f, 0.1f});
    room.Against(Left, Cabinet(kGold), 1.8f);
    room.Against(Left, Counter(1.6f, 0.6f, 0x86B4CC), 3.6f);
    room.Against(Left, Extinguisher(), -3);
    room.Against(Door, SheetPicture("charts", 1, {1.8f, 1.3f}, kWood), 0.2f, 2);
    // Lies at the height of the counter put against the left wall at 3.6; the two have to move
    // together.
    room.Mark("PoisonShelf", {-5.55, kCounterHeight, 3.6}, 90);
}

void Sewing(RoomSite& room) {
    // Everyone faces the world's +x, and so gets up towards -x.
    const SetPiece table = Table(1.3f, 0.72f), chair = Chair(kBlossom), machine = SewingMachine();
    for (int n = 0; n < 6; ++n) {
        Site place = Workplace(room, table, chair, {RowOf(n, 2) * 2.6f - 1.4f, n % 2 ? 3 : 0.2}, -90);
        // The machine goes below the table's node, not the place's. Find looks the pieces up by
        // name and its result is used at once, so the table and the chair must keep the names
        // "Table" and "Chair".
        Node& placed =
            place.On(*place.Root().Find("Table")).Within("Machine Base", {0, kTableHeight, 0.05}).Put(machine, kZero);
        if (n != 0) continue;
        room.Name("SewingMachine", placed);
        room.Name("SewingChair", *place.Root().Find("Chair"));
    }
    room.Against(Left, Blackboard(), 1.4f, kBoardHeight);
    room.Put(Table(2.8f, 1.3f, kChalk), {2.2, -2.8});
    for (int n = 0; n < 4; ++n) room.Put(BookPile(n + 2), {1.3f + n * 0.6f, kTableHeight, -2.8});
    room.Against(Right, Shelves(2, kWood), {-3.6f, -1.9f});
    room.Against(Right, Mirror(1.2f), 3.4f, 1.5f);
    for (int n = 0; n < 3; ++n) room.Put(DressForm(Assorted(n)), {5.3, n * 1.2f}, -90);
    room.Against(Door, CostumeRack(), 0);
    Curtains(room, kBlossom);
}

void Computers(RoomSite& room) {
    const SetPiece desk = Table(1.15f, 0.72f, kPaper), chair = OfficeChair(kVermilion);
    // Returns the place so that the caller can add to it, as the second loop does with GamerSeat.
    // Several nodes share a name: eight are called GamingComputer and two MemberComputer.
    const auto station = [&](std::string_view name, At sitter, int screen) {
        Site place = Workplace(room, desk, chair, sitter, 0);
        room.Name(std::string(name) + "Computer", place.Put(Computer(screen), {0, kTableHeight, 0.55}, 180));
        room.Name(std::string(name) + "Chair", *place.Root().Find("Chair"));
        return place;
    };
    for (int n = 0; n < 8; ++n) station("Gaming", {n * 1.2f - 4.2f, -0.845}, n);
    for (int n = 0; n < 2; ++n) station("Member", {n * 1.2f + 1.6f, 2.7}, n + 1).Mark("GamerSeat", kZero);
    room.Against(Left, Shelves(6, kSlate), 1.4f);
    room.Against(Left, Cabinet(kSlate, 0.9f), 3);
    room.Against(Right, Sofa(3, kNavy), 1.4f);
    room.Against(Right, SheetPicture("charts", 2, {2, 1.4f}, kInk), 1.4f, 2.1f);
    room.Against(Door, Bookcase(), 4.6f);
    room.Against(Door, NoticeBoard(), 1.4f, kHung);
    ClubPlaces(room, {5, -2}, -90);
}

void Workshop(RoomSite& room) {
    const SetPiece bench = Counter(2.2f, 1, kWood, kPaleWood), stool = Stool();
    for (int n = 0; n < 4; ++n) {
        Site place = room.Within("Workbench", {RowOf(n, 2) * 3.8f - 1.7f, n % 2 ? 2.6 : -0.6});
        place.Put(bench, kZero);
        place.PutRow(stool, {-0.6, -0.9}, {1.2, 0}, 2);
        place.Mark("Workbench", {0.4, kCounterHeight, 0});
        MeshBuilder b;
        b.Paint(kNavy)
            .Box({-0.9f, 0.98f, -0.38f}, {0.16f, 0.16f, 0.26f})
            .Paint(kSteel)
            .Box({-0.9f, 0.97f, -0.55f}, {0.26f, 0.02f, 0.02f});
        // The plank's turn depends on n, -25, -5, 15 and 35 degrees, which is why the mesh is
        // built anew for each bench.
        b.Paint(kWood).At({-0.3f, 0.92f, 0.2f}, {0, n * 20.0f - 25, 0}, [&] { b.Box({}, {0.9f, 0.04f, 0.16f}); });
        place.Draw(b, "Vice", 20);
    }
    room.Against(Right, SheetPicture("charts", 3, {2.6f, 1.4f}, kWood), 1, 1.8f);
    room.Against(Left, Shelves(11), {1, 2.7f});
    room.Against(Door, Shelves(12), 1.2f);
    room.Against(Door, Cartons(), 3.2f);
    room.Against(Right, Brooms(), -2.6f);
    room.Against(Left, Cabinet(kVermilion), -1.6f);
}

void Calligraphy(RoomSite& room) {
    // The last argument of Table is its height, and the ink is put at the same 0.34, so change
    // both together.
    const SetPiece table = Table(1.2f, 0.6f, kDarkWood, 0.34f), cushion = Cushion(kPlum), ink = InkAndPaper();
    for (int n = 0; n < 9; ++n) {
        Site place = room.Within("Low Desk", {RowOf(n, 3) * 2.2f - 2, n % 3 * 2.2f - 1.4f}, 90);
        place.Put(table, kZero);
        place.Put(cushion, {0, -0.65});
        place.Put(ink, {-0.1, 0.34, 0});
    }
    room.Put(table, {4.5, 0.8}, -90);
    room.Put(Cushion(kVermilion), {5.2, 0.8});
    room.Against(Right, Picture("calligraphy", {5.6f, 1.4f}, kDarkWood), 0.8f, 2);
    room.Against(Door, Picture("calligraphy", {3.6f, 0.9f}), 2, 2);
    room.Against(Door, Cubbies(8), 2);
    room.Against(Left, FoldingScreen(kGold), 2);
    room.Against(Left, Painting(6, 1.5f), -1.2f, 2);
    room.Against(Far, PottedPlant(), {-5.3f, 5.3f});
}

void Audiovisual(RoomSite& room) {
    MeshBuilder b;
    b.Append(*Painting(1, 3.4f).Model);
    // Makes the picture shine like a lit screen. The vertices changed are those in the builder, so
    // other paintings keep their look.
    for (Vertex& vertex : b.Vertices()) vertex.Glow = 0.9f;
    room.Against(Right, Finish(b, "Screen"), 0, 2.1f);
    room.Against(Right, Loudspeaker(), {-2.6f, 2.6f});
    room.Against(Right, Drape(0x8C2F39, 1.2f, 3.3f), {-2.5f, 2.5f}, 3.5f);
    const SetPiece seats = Sofa(3, 0xA8453A);
    for (const float z : {-1.5f, 2.0f}) room.PutRow(seats, {-1.2, z}, {1.7, 0}, 3, 90);
    room.Put(Table(0.7f, 0.7f, kSlate, 1), {-3, 0.3});
    room.Put(Projector(), {-3, 1, 0.3}, 90);
    room.Against(Left, Shelves(15, kSlate), {0.4f, 2.1f});
    // Takes kRead, kConcert and kPlay, so it depends on their order in PosterName.
    for (int n = 0; n < 3; ++n) room.Against(Door, Poster(kRead + n), n * 1.6f, kHung);
}

void Language(RoomSite& room) {
    const SetPiece desk = Table(1.3f, 0.72f, kPaper), chair = Chair(kSky);
    MeshBuilder b;
    b.Paint(kTeal).MirrorX([&] { b.Box({0.63f, 0.25f, 0}, {0.03f, 0.5f, 0.7f}); });
    b.Paint(kInk).At({0.42f, 0.03f, -0.1f}, [&] {
        b.Torus({}, 0.09f, 0.014f, 8, 3).MirrorX([&] { b.Sphere({0.09f, 0, 0}, 0.04f, 5); });
    });
    const SetPiece booth = Finish(b, "Booth");
    for (int n = 0; n < 12; ++n) {
        // The term with RowOf(n % 4, 2) opens an aisle after the second desk of each four: z is
        // -2, -0.7, 1.8 and 3.1, so the middle step is 2.5 instead of 1.3.
        Site place =
            Workplace(room, desk, chair, {RowOf(n, 4) * 2.3f - 3, n % 4 * 1.3f + RowOf(n % 4, 2) * 1.2f - 2}, 90);
        place.Put(booth, {0, kTableHeight, kTableReach});
        place.Put(n % 2 ? BookPile(n) : Papers(n), {-0.1, kTableHeight, 0.5});
    }
    room.Against(Right, Blackboard(), 0.5f, kBoardHeight);
    Workplace(room, OfficeDesk(), OfficeChair(), {5.1, -3}, -90).Put(Globe(), {0.4, kTableHeight, 0.6});
    room.Against(Left, Picture("map", {3.4f, 2}, kWood), 1.4f, 2.1f);
    room.Against(Door, Bookcase(), {0, 1.9f});
    Curtains(room, kSky);
}

}  // namespace zv::school::kits
