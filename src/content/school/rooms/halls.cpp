/*
 * Furnishes the spaces that people pass through: stairs, entrance, lobby, lounge, alcoves, terrace
 * and corridors. Those in `kits` each dress one room that `Furnish` hands them, while
 * `DressCorridors` does the corridors of all three storeys in one call. `Stairs` runs once per
 * floor and builds the flights up to the next, so a staircase fits together only if the floors
 * share the same footprint. `Entrance` also fills the world's table of shoe lockers, indexed by
 * student id.
 */
#include "content/props/outdoors.h"
#include "content/school/finishes.h"
#include "content/school/rooms/kits.h"
#include "engine/render/renderer.h"

namespace zv::school {

// Draws a flight that climbs along +z from the site's origin and lays one smooth ramp over it for
// walking. The rise must come to at least one step, because the tread is divided by their number.
void AddFlight(Site site, float width, float run, float rise) {
    using namespace paint;
    constexpr float kStepHeight = 1 / 6.0f;
    // A rise of 2 m gives 12 steps, and a run of 5 m then makes each tread about 0.42 m deep.
    const int steps = std::lround(rise / kStepHeight);
    const float tread = run / steps, x = width / 2;
    MeshBuilder b;
    // The ramp that people walk on passes through the middle of each riser.
    for (int step = 0; step <= steps; ++step) {
        // Treads are shifted by half their depth, so the first and the last are cut in half at the
        // ends of the run. With 12 steps the loop makes 13 treads, the lowest level with the floor
        // and the highest level with the landing.
        const float y = step * rise / steps, from = std::max(0.0f, (step - 0.5f) * tread),
                    to = std::min(run, (step + 0.5f) * tread);
        b.Paint(0xD4A878).Panel({0, y, (from + to) / 2}, {width, to - from}, kUp);
        if (step > 0) b.Paint(0x9A6E4A).Box({0, y - 0.015f, from + 0.025f}, {width, 0.04f, 0.07f});
        // The lowest tread has no riser or nosing, as nothing is below it.
        if (step > 0) b.Paint(kPaper).Panel({0, y - rise / steps / 2, from}, {width, rise / steps});
    }
    b.Paint(kPaper).Quad({x, -kSlab, 0}, {x, rise - kSlab, run}, {-x, rise - kSlab, run}, {-x, -kSlab, 0});
    b.Paint(kDarkWood).MirrorX([&] {
        b.Beam({x, -0.1f, 0}, {x, rise - 0.1f, run}, {0.08f, 0.6f})
            .Beam({x - 0.05f, 0.9f, 0}, {x - 0.05f, rise + 0.9f, run}, {0.06f, 0.06f});
    });
    // This fills the side between the ramp's line and the handrail 0.9 m above it.
    b.Paint(0x6FAAA6).MirrorX([&] {
        b.Quad({x - 0.01f, rise, run}, {x - 0.01f, rise + 0.9f, run}, {x - 0.01f, 0.9f, 0}, {x - 0.01f, 0, 0});
    });
    site.Draw(b, "Flight", 110);
    // The ramp joins the same two ends as the drawn steps, so a change to the run or rise reaches
    // both.
    site.Ramp(kZero, {0, rise, run}, width);
}

namespace kits {
namespace {

constexpr int kLockersOnFace = 13;
constexpr int kMiddleLocker = kLockersOnFace / 2;
constexpr float kLockerWidth = 0.44f;
constexpr float kLockerRow = 0.3f;
constexpr float kLockerDepth = 0.34f;
constexpr uint32_t kLockerPaint = 0x7DB5B0;

/// The row, from 1 at the bottom, that a student's shoes are kept in.
int LockerRowOf(int id) {
    // Rows go down from 5 to 1 and start again: id 1 gets 5, id 5 gets 1 and id 6 gets 5. Id 0
    // can't use the formula, as -1 % 5 is -1 and would give row 6. Students never compete for a
    // row, since each has a whole column.
    return id == 0 || id == 7 || id == 13 ? 5 : 5 - (id - 1) % 5;
}

/// A door that reaches from its hinge along -x.
void LockerDoor(MeshBuilder& b) {
    // The origin is the hinge, so turning the finished piece swings the door. At `hinge_of` the
    // two offsets cancel and the closed door is centred in its column.
    const Vec3 middle{0.01f - kLockerWidth / 2, 0, 0};
    b.Paint(kLockerPaint).Panel(middle, {kLockerWidth - 0.03f, kLockerRow - 0.03f}, kForward);
    b.Paint(kPaper).Panel(middle + Vec3(0, 0.05f, 0.003f), {0.16f, 0.05f}, kForward);
}

/// One student's column: its own door moves, and has a hollow behind it.
ShoeLocker AddLocker(Site& face, int id, float x) {
    Site column = face.Within("Shoe Locker", {x, 0});
    // Row 0 stands for nobody: an id past the last student gets five fixed doors and no hinge.
    const int own_row = id <= SchoolWorld::kLastId ? LockerRowOf(id) : 0;
    const auto hinge_of = [](int row) {
        return Vec3(kLockerWidth / 2 - 0.01f, (row - 0.5f) * kLockerRow + 0.01f, 0.008f);
    };
    MeshBuilder b;
    for (int row = 1; row <= 5; ++row) {
        if (row != own_row) b.At(hinge_of(row), [&] { LockerDoor(b); });
    }
    if (own_row == 0) return {column.Draw(b, "Doors", 35)};

    // The dark panel is 5 mm behind the closed door and shows once it swings open.
    b.Paint(kInk).Panel({0, hinge_of(own_row).y, 0.003f}, {kLockerWidth - 0.06f, kLockerRow - 0.05f}, kForward);
    column.Draw(b, "Doors", 35);
    // The door is drawn on both sides, because its back comes into view when it opens.
    b.MirrorZ([&] { LockerDoor(b); });
    if (id == 0) b.Paint(kVermilion).Disc({-0.33f, -0.05f, 0.004f}, 0.04f, kForward, 5);
    return {column.Root(), column.Put(Finish(b, "Hinge").Within(35), hinge_of(own_row))};
}

void ShoeLockers(Site site) {
    constexpr float kBanks[] = {-3, 3, -6.4f, 6.4f};
    constexpr int kFaces = 2 * std::size(kBanks);
    const Vec3 size{2 * kLockerDepth, 5 * kLockerRow + 0.06f, kLockersOnFace * kLockerWidth + 0.08f};
    SchoolWorld& world = site.World();
    // The size must be set before the loop below, which stores just the ids that have an index.
    world.ShoeLockers.Resize(SchoolWorld::kLastId + 1);
    for (int bank = 0; bank < kFaces / 2; ++bank) {
        Site body = site.Within("Shoe Lockers", {kBanks[bank], -27});
        MeshBuilder b;
        b.Paint(kTeal)
            .Box(kUp * (size.y / 2), size)
            .Paint(kWood)
            .Box(kUp * size.y, {size.x + 0.08f, 0.05f, size.z + 0.08f});
        Covered(b, {"boards", 2, kPaleWood}, [&] {
            b.MirrorX([&] { b.Panel({0.85f, 0.006f, 0}, {0.9f, size.z}, kUp); });
        });
        body.Draw(b, "Bank", 60);
        body.Opaque(Bounds::Around(kUp * (size.y / 2), size));
        body.Put(FlowerVase(Assorted(bank * 2)), {0, size.y + 0.025f, 2.3});
        for (int side = 0; side < 2; ++side) {
            Site face = body.Within("Face", {side ? kLockerDepth : -kLockerDepth, 0}, side ? 90 : -90);
            // The product 5 * place modulo 13 takes every value from 0 to 12 once, because 5 and
            // 13 share no factor. Together with the 8 faces this gives each id from 0 to 103
            // exactly one column. Id 8, for example, is on the same face as id 0 but at place 8,
            // as 40 % 13 is 1. Changing the number of lockers to a multiple of 5 would break this.
            for (int place = 0; place < kLockersOnFace; ++place) {
                // Neighbouring ids arrive together, so they get different faces and places far apart.
                const int id = place * 5 % kLockersOnFace * kFaces + bank * 2 + side;
                const ShoeLocker locker = AddLocker(face, id, (place - kMiddleLocker) * kLockerWidth);
                // There can be more columns than students, and the extra ones are only scenery.
                if (world.ShoeLockers.HasIndex(id)) world.ShoeLockers[id] = locker;
            }
        }
    }
}

void Landing(Site& site, const Plot& plot, float y) {
    MeshBuilder b;
    Cover(b, FinishesOf(RoomKind::Stairs).Floor, plot, y);
    // The slab stops a centimetre under the floor finish, so that the two surfaces don't coincide.
    b.Paint(kPaper).Block({plot.West, y - kSlab, plot.South}, {plot.East, y - 0.01f, plot.North});
    b.Glow().Paint(kLamp).Disc(plot.Middle(y - kSlab - 0.02f), 0.35f, -kUp, 10);
    site.Draw(b, "Landing", 80);
    site.Opaque(plot.Between(y - kSlab, y));
}

}  // namespace

void Stairs(RoomSite& room) {
    // The well reaches 2.5 m to either side of the middle, so a flight runs 5 m. A width of 2.8 m
    // centred on x 1.5 fills the space from the spine at 0.1 to 2.9.
    constexpr float kWell = 2.5f, kWidth = 2.8f, kHalfway = kStorey / 2;
    const int floor = room.Plan.Floor;
    // On the roof the spine is merely a parapet.
    const Bounds spine{{-0.1f, 0, -kWell}, {0.1f, floor == kRoofFloor ? 1.1f : kStorey, kWell}};
    Landing(room, {-3, -5, 3, -kWell}, 0);
    MeshBuilder b;
    b.Paint(0xF4E6C8).Block(spine.Min, spine.Max);
    room.Opaque(spine);
    // The bottom has no flight down and the top none up: a panel closes off the place of the missing one.
    if (floor == 0 || floor == kRoofFloor) {
        // People arrive from below on the right and leave upwards on the left. The ground floor
        // therefore closes the right side, up to the ceiling, and the roof closes the left with a
        // low wall.
        const Bounds panel = floor == 0 ? Bounds{{0.1f, 0, -kWell}, {2.9f, kStorey - kSlab, 0.1f - kWell}}
                                        : Bounds{{-2.9f, 0, -kWell}, {-0.1f, 1.1f, 0.1f - kWell}};
        b.Block(panel.Min, panel.Max);
        for (const Bounds& low : {spine, panel}) {
            if (floor == kRoofFloor)
                b.Paint(kDarkWood).Box(WithY(low.Center(), low.Max.y), WithY(low.Size() + 0.08f, 0.06f));
        }
        room.Opaque(panel);
    }
    if (floor == 0) {
        Cover(b, FinishesOf(RoomKind::Stairs).Floor, {-3, -kWell, 3, 5}, -0.01f);
        room.Put(Poster(kNoRunning), {1.5, kHung, -kWell}, 180);
        // North is +z and east +x, so a staircase with both coordinates positive is called
        // `NEStairs`.
        const Vec3 middle = room.Root().Position();
        const std::string name = std::string(middle.z > 0 ? "N" : "S") + (middle.x > 0 ? "E" : "W") + "Stairs";
        // One zone covers the staircase from below the ground floor to 2 m over the roof, which is
        // why only the ground floor makes it. It leaves out the landing on the door side.
        room.Zone(name, {{-3, -0.5f, -kWell}, {3, kRoofY + 2, 5}});
    }
    room.Draw(b, "Spine", 80);
    room.Against(Left, SheetPicture("signs", floor, {0.9f, 0.9f}), -3.8f, kHung);
    if (floor == kRoofFloor) {
        // One storey above the roof floor, the same slab serves as the stairwell's own roof, with
        // an overhang of 0.4 m. No flights follow.
        Landing(room, {-3.4f, -5.4f, 3.4f, 5.4f}, kStorey);
        return;
    }
    room.Against(Right, Extinguisher(), -4.4f);
    room.Against(Right, Poster(floor * 2), -3.6f, kHung);
    room.Put(PottedPlant(), {2.5, kHalfway, 4.5});
    room.Put(Painting(floor * 2), {-0.1, 2.9, 0}, -90);
    // At 4.9 this hangs on the spine of the floor above, seen from the second flight. Below the
    // roof it is left out, since the parapet there is too low to carry it.
    if (floor + 1 < kRoofFloor) room.Put(Painting(floor * 2 + 1), {0.1, 4.9, 0}, 90);
    Landing(room, {-3, kWell, 3, 5}, kHalfway);
    // The first flight climbs to the half landing at 2 m. The second starts there, turned around,
    // and ends at 4 m over the next floor's landing.
    AddFlight(room.Within("Up", {-1.5, -kWell}), kWidth, 2 * kWell, kHalfway);
    AddFlight(room.Within("Back", {1.5, kHalfway, kWell}, 180), kWidth, 2 * kWell, kHalfway);
}

void Entrance(RoomSite& room) {
    // The lockers and the things around them use the school's coordinates, whereas `Against` below
    // works from this room's walls.
    Site hall = room.InWorld();
    ShoeLockers(hall);
    hall.Put(Rug(3, 8.6f, kVermilion, kGold), {0, -27});
    hall.Put(Bunting(17.6f), {0, 3.55, -24});
    for (const float side : {-1.0f, 1.0f}) {
        hall.Put(UmbrellaStand(), {side * 7.4f, -31.7});
        hall.Put(PottedPlant(), {side * 8.5f, -31.5});
    }
    room.Against(Left, NoticeBoard(), -2, kHung);
    room.Against(Left, Poster(kFestival), 2, kHung);
    room.Against(Right, Painting(0, 2.4f), -1, 2.1f);
    room.Against(Far, Picture("calligraphy", {3.6f, 0.9f}), {-5.2f, 5.2f}, 2.4f);
    room.Against(Right, WallClock(0.3f), 3.4f, 2.6f);
}

void Lobby(RoomSite& room) {
    room.Against(Left, TrophyCase(), {-1.1f, 1.1f});
    room.Against(Left, Picture("crest", {1, 1}), 0, 2.75f);
    room.Name("VendingMachine", room.Against(Right, VendingMachine(), 2.6f));
    room.Name("VendingMachine", room.Against(Right, VendingMachine(kTeal), 1.4f));
    room.Against(Right, Bin(), 0.4f);
    room.Against(Right, NoticeBoard(), -2.2f, kHung);
    room.PutSeats("LobbySeat", Bench(3), {5.5, -2.2}, -90);
    room.Against(Far, PottedPlant(), {-5.2f, -2.4f, 2.4f, 5.2f});
    room.Put(Rug(3, 8, kTeal, kGold), kZero);
}

void Lounge(RoomSite& room) {
    SofaCorner(room, {-3.4, 1.8}, 90, kTeal, "LoungeSeat");
    SofaCorner(room, {3.4, 1.8}, 90, kGold, "LoungeSeat");
    room.Against(Left, Bookcase(), -2.5f);
    room.Name("VendingMachine", room.Against(Right, VendingMachine(kNavy), -2.5f));
    room.Against(Left, Painting(0, 1.8f), 1.8f, 2.1f);
    room.Against(Right, Painting(5, 1.8f), 1.8f, 2.1f);
    room.Against(Far, PottedPlant(), {-2, 2});
    Curtains(room, kGold);
}

void Alcove(RoomSite& room) {
    // Floor, half of the school and side choose the painting: on floor 1, north of the middle and
    // facing east, it is 2 + 1 + 3 = 6.
    const int variant = room.Plan.Floor * 2 + (room.Plan.Ground.South > 0) + (room.Plan.Outward == Side::East) * 3;
    room.PutSeats("AlcoveSeat", Bench(3), {-1.6, 1.6}, 90);
    room.Against(Left, Painting(variant), 1.6f, 2);
    room.Name("Sink", room.Against(Right, Sink(3), -1));
    room.Against(Right, Mirror(2), -1, 1.6f);
    room.Against(Right, PottedPlant(), 3.3f);
    room.Against(Left, Bin(), -1.5f);
}

void Terrace(RoomSite& room) {
    // Multiplying by the side mirrors the pieces, and the benches' yaw of -90 times the side turns
    // both towards the middle.
    for (const float side : {-1.0f, 1.0f}) {
        room.Put(FlowerBed(0.9f, 3, side > 0), {side * 5.4f, -2.4});
        room.PutSeats("TerraceSeat", ParkBench(3), {side * 5.4f, 1.2}, side * -90);
    }
    room.Put(Bunting(11.6f), {0, 3.55, 3});
    room.Against(Left, Painting(2, 2), 1.2f, 2.2f);
    room.Against(Right, Painting(4, 2), 1.2f, 2.2f);
    room.Against(Far, PottedPlant(), {-2, 2});
    room.InWorld().Mark("LowPourSpot", {5, -31.5}, 180);
}

}  // namespace kits

void DressCorridors(Site site) {
    using namespace kits;
    // Pieces are made once here and put many times below.
    const SetPiece board = NoticeBoard(), clock = WallClock(), plant = PottedPlant(), extinguisher = Extinguisher(),
                   bin = Bin();
    const SetPiece lockers = Cabinet(kLockerPaint), bench = Bench(2), cubbies = Cubbies(5), bunting = Bunting(3.8f);
    MeshBuilder b;
    // The beam hangs from the underside of the slab at 3.6 m and reaches 3.8 m from the outer wall
    // across the corridor.
    b.Paint(kWood).Block({-0.11f, kStorey - kSlab - 0.2f, 0}, {0.11f, kStorey - kSlab, 3.8f});
    const SetPiece beam = Finish(b, "Ceiling Beam").Within(45);
    for (int floor = 0; floor < kRoofFloor; ++floor) {
        for (const Side side : {Side::North, Side::East, Side::South, Side::West}) {
            // From the middle of this side's outer wall, looking at the courtyard.
            const float yaw = YawOf(Opposite(side));
            // In this frame x runs along the wall, z points to the courtyard and y starts at the
            // storey's floor, so one set of offsets serves all four sides.
            Site wall =
                site.Within("Corridor Wall", DirectionOf(side) * (22 - kHalfWall) + kUp * (floor * kStorey), yaw);
            const int variant = floor * 4 + static_cast<int>(side);
            const bool is_long = side == Side::East || side == Side::West;
            // The local x axis runs north on the east side but south on the west side. The
            // opposite signs cancel that, so both doors are at the same z, -3, and the board keeps
            // clear of them at z 1.8.
            const float classroom_door = side == Side::East ? -3 : 3;
            wall.Put(board, {is_long ? -0.6f * classroom_door : -14.8f, kHung, 0});
            wall.Put(clock, {is_long ? 0 : -14.8f, 3, 0});
            wall.Put(Poster(variant % 7), {is_long ? 7 : 12.4f, kHung, 0});
            wall.Put(Poster((variant + 3) % 7), {is_long ? 8 : 13.3f, kHung, 0});
            wall.Put(Painting(variant), {is_long ? -12.5f : 10.4f, 2, 0});
            wall.Put(extinguisher, {-17.4, 0.12});
            site.Name("Bin", wall.Put(bin, {17.3, 0.25}));
            wall.PutRow(plant, {-10, 3.5}, {20, 0}, 2);
            if (is_long) {
                wall.Put(lockers, {10.6, 0.23});
                wall.Put(lockers, {11.82, 0.23});
                wall.Put(bench, {-12.5, 0.25});
                wall.Put(Poster((variant + 5) % 7), {-5.9, kHung, 0});
                // On the way to the stairs.
                for (const float x : {-29.5f, 29.5f}) wall.Put(Painting(variant + (x > 0) * 3), {x, 2, 0});
            } else if (floor > 0) {
                // Beneath the notice board the short sides get a bench on floor 1 and cubbies on
                // floor 2. The ground floor stays free.
                wall.Put(floor == 1 ? bench : cubbies, {-14.8, 0.25});
            }
            wall.PutRow(beam, {-16, 0}, {8, 0}, 5);
            // Turned by 90 degrees and centred at 1.9, the 3.8 m bunting spans the corridor.
            wall.Put(bunting, {is_long ? 6.0f : -6.0f, 3.58, 1.9}, 90);
        }
    }
}

}  // namespace zv::school
