/*
 * Furnishes the club rooms, one function per room kind, which `Furnish` picks by `RoomPlan::Kind`.
 * Positions are in the room's own frame: the origin is the middle of the floor, +z runs to the far
 * wall and +x to the right one. `Against` takes its offsets along the wall, which is z for Left
 * and Right and x for Door and Far. Marks on furniture repeat its numbers by hand, so moving a
 * counter or table means moving its mark and whatever lies on top as well. What goes through
 * `InWorld` uses the school's coordinates and doesn't follow the room.
 */
#include "content/props/outdoors.h"
#include "content/school/rooms/kits.h"
#include "engine/core/grid.h"

namespace zv::school::kits {

void Cooking(RoomSite& room) {
    // The kitchen block is laid out in the school's coordinates, so its offsets and yaws ignore
    // the way this room faces. The fittings put through `room` further down do turn with it.
    Site kitchen = room.InWorld().Within("Kitchen", {28, 12.5});
    room.Name("Kitchen", kitchen.Root());
    kitchen.Put(Counter(2.4f, 0.8f, kClay, kChalk, 0.94f), {0.35, 0.1}, 90);
    MeshBuilder b;
    // The board's underside is at 0.94, the height given to the counter above, so the two numbers
    // change together.
    kitchen.Draw(b.Paint(kPaleWood).Block({0.08f, 0.94f, -0.45f}, {0.5f, 1, 0.32f}), "Chopping Board", 30);
    // The cook stands 0.7 m west of the counter and looks east at it. The serving spot below looks
    // the other way, west to the serving table.
    kitchen.Mark("CookSpot", {-0.35, 0}, 90);
    kitchen.Put(Table(1.6f, 0.9f, kChalk, 0.9f), {-3.66666, -2.379}, 90);
    kitchen.Mark("ServingSpot", {-2.9, -2.379}, -90);
    // At the cook's back, so that she turns and reaches in without leaving the counter.
    room.Name("ClubRefrigerator", kitchen.Put(Refrigerator(), {-1.45, 0.1}, 90));
    room.Against(Left, Counter(1.6f, 0.62f, kClay), 1.9f);
    room.Against(Left, Stove(), {0.7f, -0.12f});
    room.Name("Sink", room.Against(Left, Sink(2), -1.35f));
    room.Against(Left, Cabinet(kPaper, 3.6f, 0.7f), 0.4f, 1.9f);
    room.Put(Dishes(), {-6.1, kCounterHeight, 2.2});
    room.Mark("KitchenCounter", {-6.05, kCounterHeight, 1.5}, 90);
    // An empty seat name leaves the six chairs as mere furniture, without marks. The returned site
    // has the table's frame, so the dishes below shift along its length even though it is turned
    // by 90 degrees.
    Site table = DiningTable(room, {4.4, 1.4}, 90, 3, Chair(kVermilion), {}, 0xF7D9C4);
    table.Put(Dishes(1), {0.6, kTableHeight, 0});
    table.Put(TeaSet(), {-0.5, kTableHeight, 0});
    room.Against(Door, Shelves(25, kWood), {3.6f, 5.3f});
    room.Against(Door, Picture("menu", {1.8f, 1.2f}, kWood), 0.4f, 2);
    room.Against(Right, Painting(3), 1.4f, 2);
    room.Against(Right, Bunting(7.4f), 0, 3.3f);
    Curtains(room, 0xF0A58A);
    ClubPlaces(room, {-4.6, -1.4}, 120);
}

void Drama(RoomSite& room) {
    // The stage is flush with the floor, like every other walkable surface.
    room.Put(Rug(3.4f, 7.4f, 0x8A5A3C, kGold), {4.6, 0});
    room.Against(Right, SheetPicture("paintings", 1, {5.4f, 3.1f}), 0, 1.75f);
    // One drape piece serves both edges of the stage. The short, wide one below hangs at x 2.85,
    // slightly nearer the audience than these at x 3, and covers their tops.
    const SetPiece tab = Drape(0xB5302F, 1.3f, 3.5f);
    for (const float z : {-3.2f, 3.2f}) room.Put(tab, {3, 3.55, z}, -90);
    room.Put(Drape(0xB5302F, 7.6f, 0.6f), {2.85, 3.58, 0}, -90);
    room.Put(Bush(kBlossom), {5.6, 2.2}, -90);
    room.Put(StoneLantern(), {5.6, -2.2});
    room.Put(StudioLamp(), {2, 3.1}, 125);
    const SetPiece chair = Chair(0xB5302F);
    // Two rows of four chairs look at the stage, at z -1.2, -0.3, 0.6 and 1.5.
    for (const float x : {-1.2f, 0.2f}) room.PutRow(chair, {x, -1.2}, {0, 0.9}, 4, 90);
    room.Against(Left, CostumeRack(), {0.4f, 2.4f});
    room.Against(Left, Counter(1.8f, 0.55f, kWood, kPaleWood, kTableHeight), -2.2f);
    room.Against(Left, Mirror(1.6f), -2.2f, 1.5f);
    room.Mark("MaskTable", {-6.1, kTableHeight, -2.2}, 90);
    // Before the costume rack, where she tries on somebody else.
    room.Mark("CostumeRack", {-4.6, 1.4}, 90);
    room.Against(Door, Poster(kPlay), {-0.6f, 0.6f}, kHung);
    room.Put(Cartons(), {-3.6, 3.3});
    ClubPlaces(room, {4.4, -0.8}, -90);
}

void Occult(RoomSite& room) {
    MeshBuilder b;
    // The decal lies 4 mm above the floor, because two surfaces at the same height would flicker.
    b.Use(Material::Textured("school/ritual_circle", Shader::Decal))
        .Glow(0.8f)
        .Panel({0, 0.004f, 0}, {4.4f, 4.4f}, kUp);
    room.Name("RitualCircle", room.Draw(b, "Circle", 40));
    const SetPiece candles = Candles();
    // Six candles stand 60 degrees apart, starting at 30, on a radius of 2.3 m. That is just
    // beyond the 2.2 m from the middle of the panel to its edge.
    for (int n = 0; n < 6; ++n) room.Put(candles, Euler(0, n * 60.0f + 30, 0) * kForward * 2.3f);
    room.Against(Far, Counter(2, 0.8f, 0x3E3352, 0x8C2F39), 0);
    room.Mark("SkullAltar", {0, kCounterHeight, 4.4}, 180);
    room.PutRow(candles, {-0.75, kCounterHeight, 4.5}, {1.5, 0}, 2);
    // The world keeps this spot directly, in addition to its name in the room.
    room.World().Spots.SacrificeSpot = room.Within("SacrificeSpot").Root();

    const SetPiece bookcase = Bookcase(1.8f, 0x3E3352), chair = Chair(kPlum);
    room.Against(Left, bookcase, {-1, 0.9f, 2.8f});
    room.Against(Door, bookcase, {0.6f, 2.5f});
    room.Against(Door, Shelves(30, 0x3E3352), 4.6f);
    room.Against(Right, SheetPicture("charts", 6, {1.8f, 1.8f}, kInk), 0.6f, 2.2f);
    // The first four seats line the right side at z -1.5, -0.1, 1.3 and 2.7. The last two are on
    // the left at z 0.4 and 2, since 4 * 1.6 - 6 = 0.4. Both groups look into the room.
    for (int n = 0; n < 6; ++n)
        room.PutSeats("OccultSeat", chair, {n < 4 ? 5.1 : -4.4, n < 4 ? n * 1.4f - 1.5f : n * 1.6f - 6},
                      n < 4 ? -90 : 90);
    room.Put(RoundTable(0.5f, kPlum), {3.6, 3.7});
    room.Put(ModelSkeleton(), {-3.4, 4.3}, 160);
    room.Against(Right, Drape(0x8C2F39, 1.2f, 3.2f), {-1.4f, 2.6f}, 3.4f);
    // Each pile takes its variation from its own x. Adding 9 keeps the number positive: the
    // leftmost, at -4.9, gives 4.1.
    for (const At& at : {At(-1.7, 4.3), At(1.6, 4.4), At(5.3, -2.8), At(-4.9, 1.2)}) room.Put(BookPile(at.x + 9), at);
    // The ball shares the x and z of the round table above. Its centre is 0.15 over the top and
    // its radius 0.16, so it sinks in by a centimetre instead of hovering.
    room.Draw(b.Glow().Paint(0xC7A6F2).Sphere({3.6f, kTableHeight + 0.15f, 3.7f}, 0.16f), "Crystal Ball", 30);
    Curtains(room, 0x2E2540);
    ClubPlaces(room, {-1.8, 3.2}, 160);
}

void Art(RoomSite& room) {
    // The pedestal, the bust and the easels all derive from this point, so the whole drawing
    // circle moves with it.
    const Vec3 model{2.2f, 0, 0.4f};
    room.Put(Counter(0.6f, 0.6f, kChalk, kChalk, 1.1f), model);
    room.Put(Bust(), model + kUp * 1.1f, -90).SetLocalScale(1.3f);
    // Every easel gets a frame at the model that differs only in yaw: -26, 32, 90, 148 and 206
    // degrees. The same local offsets then put each easel 1.9 m out with its stool behind it, and
    // the remaining 128 degrees towards the left of the room stay open.
    for (int n = 0; n < 5; ++n) {
        Site place = room.Within("Easel", model, n * 58.0f - 26);
        place.Put(Easel(n), {0, 1.9});
        place.Put(Stool(), {0, 2.75});
    }
    for (int n = 0; n < 3; ++n) room.Against(Door, Painting(n + 5), n * 1.9f + 0.4f, 2.1f);
    room.Against(Right, Painting(5, 3), 0.4f, 2.25f);
    room.Against(Right, Counter(3, 0.5f, kGold, kPaleWood), 0.4f);
    room.PutRow(FlowerVase(kVermilion), {6.15, kCounterHeight, -0.6}, {0, 1}, 3);
    room.Against(Left, Shelves(33, kWood), 2.6f);
    room.Name("Sink", room.Against(Left, Sink(2), 0.7f));
    room.Against(Left, Painting(0), 0.7f, 2.1f);
    room.Put(Table(2, 0.9f, kPaper), {-3.4, 3.2});
    room.Put(Dishes(), {-3.9, kTableHeight, 3.2});
    room.Put(Flasks(1), {-3, kTableHeight, 3.2});
    ChangingBooth(room, {-5.7, -2.4}, 90);
    ClubPlaces(room, {-1.4, 2.2}, 150);
}

void Music(RoomSite& room) {
    room.Put(Rug(4.6f, 5.6f, 0xA8453A, kGold), {3.3, 1});
    // The band is arranged about z 1, the middle of the rug: the guitars are 2.2 m to either side
    // of the drums and the microphones 1 m.
    room.Put(DrumKit(), {4.4, 1}, -90);
    room.Put(Stool(kInk), {5.1, 1});
    room.Against(Right, Loudspeaker(), {-1.4f, 3.4f});
    room.Put(Guitar(kGold), {4.4, -1.2}, -70);
    room.Put(Guitar(kTeal), {4.4, 3.2}, -110);
    room.PutRow(Microphone(), {2, 0}, {0, 2}, 2, -90);
    room.Against(Right, Poster(kConcert), {0.4f, 1.6f}, 2.2f);
    room.Against(Right, Bunting(9), 0, 3.4f);
    // The listeners' chairs alternate between x -1.9 and -1.6, so that the row looks casually
    // placed, and face the band.
    for (int n = 0; n < 4; ++n) room.Put(Chair(kGold), {n % 2 * 0.3f - 1.9f, n * 0.9f - 0.9f}, 90);
    room.Name("Piano", room.Against(Left, Piano(), 2.4f));
    room.Put(Bench(1), {-4.8, 2.4}, -90);
    room.Against(Left, Blackboard("chalk_music", 3), -0.8f, 1.8f);
    room.Against(Door, Sofa(3, kGold), 0.4f);
    room.Against(Door, Shelves(36, kWood), 4.6f);
    // No piece is put here, just a named place with a yaw and a size.
    room.Reserve("InstrumentCase", {-1.6, 4.3}, 180, {0.7f, 1.4f, 0.5f});
    Curtains(room, kClay);
    ClubPlaces(room, {0.6, 3}, 200);
}

void Dojo(RoomSite& room) {
    // The mat, its markings and the members' spots are all offsets from this point.
    const Vec3 ring{1, 0, 0.6f};
    room.Put(Rug(6.4f, 6.4f, 0x7FA7C4, kVermilion), ring);
    room.Against(Right, Picture("calligraphy", {4, 1}, kDarkWood), 0.6f, 2.4f);
    for (int n = 0; n < 2; ++n) room.Against(Left, Banner(n ? kNavy : kVermilion), n * 2.6f - 1.1f, 3.3f);
    MeshBuilder b;
    // Each panel is half a line, from the middle to the edge, and the half turn of `Radial`
    // supplies the other half. The panel at x -1.5 covers z 0 to 3 and its copy continues from 0
    // to -3 on the opposite side.
    b.Paint(0x668FB0).Radial(2, [&] { b.Row(3, {1.5f, 0, 0}, [&] { b.Panel({-1.5f, 0, 1.5f}, {0.03f, 3}, kUp); }); });
    b.Row(3, {0, 0, 1.5f}, [&] { b.Panel({0, 0, -1.5f}, {6, 0.03f}, kUp); });
    // The circle is 3 mm above the lines it crosses, so that they don't flicker through it.
    b.Paint(kChalk).Lathe(kUp * 0.003f, {{2.1f, 0}, {2, 0}}, 28);
    room.Put(Finish(b, "Mat Markings"), ring + kUp * 0.014f);
    room.Against(Right, StaffRack(), {-0.6f, 1.8f});
    room.Put(PunchingBag(), {5.2, 4.2});
    room.Put(PunchingBag(), {5.2, -3.6});
    room.Against(Door, TrophyCase(), 1);
    room.Against(Door, Bench(2), 3.2f);
    ChangingBooth(room, {-4.9, 4.2}, 180);
    room.Against(Left, Poster(kSportsDay), -2.6f, kHung);
    room.Reserve("KatanaCase", {-5.2, 0.2}, 90, {1.3f, 1.1f, 0.45f});
    // This is the same x and z as the case, at a height within its 1.1 m.
    room.Mark("KatanaRest", {-5.2, 0.97, 0.2});
    // The leader watches; two members spar and two sit at the edge.
    const Vec4 members[] = {
        {2.9f, 0, 0, -90}, {0, 0, -0.8f, 0}, {-2.7f, 0, -0.7f, 90}, {0, 0, 0.8f, 180}, {-2.7f, 0, 0.7f, 90}};
    // The first three numbers are an offset from the ring's middle and the fourth is the yaw. The
    // sparring pair, at z -0.8 and 0.8, face each other with yaws 0 and 180.
    for (const Vec4& member : members) room.Mark("MartialArtsSpot", ring + Vec3(member), member.w);
    // Three pairs practise at x -1.9, 0 and 1.9. Within a pair the even number stands at z -0.9
    // and the odd one at 0.9, turned to face it.
    for (int n = 0; n < 6; ++n)
        room.Mark("MartialArtsActivitySpot", ring + Vec3(RowOf(n, 2) * 1.9f - 1.9f, 0, n % 2 ? 0.9f : -0.9f),
                  n % 2 * 180);
    ClubPlaces(room, {4.6, -2}, -70);
}

void Photography(RoomSite& room) {
    room.Against(Right, SheetPicture("paintings", 0, {4, 2.9f}), 0.6f, 1.55f);
    room.Put(Rug(2.4f, 4, kPaper, kPaper), {5.2, 0.6});
    room.Put(Stool(kChalk, 0.6f), {5.2, 0.6});
    room.Put(TripodCamera(), {1.6, 0.6}, 90);
    // Both lamps aim at the stool: from (3, -1.6) to (5.2, 0.6) is 2.2 m along either axis, hence
    // 45 degrees, and the second lamp mirrors it at 135.
    room.Put(StudioLamp(), {3, -1.6}, 45);
    room.Put(StudioLamp(), {3, 2.8}, 135);
    room.Against(Left, Counter(3, 0.7f, kSlate), 1.6f);
    room.Put(Flasks(5), {-6, kCounterHeight, 2.4}, 90);
    room.Put(Computer(0), {-6, kCounterHeight, 0.9}, 90);
    // Eight prints fill four columns of two on the door wall: number 5 hangs in the third column,
    // at x 1.9, in the upper row. The first five turns also hang a small print over the left
    // counter, counting the sheet down from 7.
    for (int n = 0; n < 8; ++n) {
        room.Against(Door, SheetPicture("paintings", n, {0.6f, 0.45f}, kChalk), RowOf(n, 2) * 0.95f,
                     1.55f + n % 2 * 0.7f);
        if (n < 5)
            room.Against(Left, SheetPicture("paintings", 7 - n, {0.36f, 0.27f}, kChalk), n * 0.6f + 0.4f,
                         2 - n % 2 * 0.08f);
    }
    room.Against(Far, Sofa(3, kGold), -2.4f);
    room.Put(Rug(3.4f, 2.8f, 0xE3C9A0, kClay), {-2.4, 2.4});
    room.Put(Table(1.4f, 0.6f, kWood, 0.4f), {-2.4, 2});
    room.Put(BookPile(1), {-2.8, 0.4, 2});
    room.Put(Papers(4), {-2.1, 0.4, 2});
    room.Against(Far, PottedPlant(), -4.4f);
    room.Against(Far, CostumeRack(), 1);
    room.Against(Door, Shelves(40, kSlate), 5.2f);
    ClubPlaces(room, {0.6, 1.8}, 200);
}

void Newspaper(RoomSite& room) {
    Site desk = Workplace(room, Table(2.6f, 0.8f, kInk), OfficeChair(kInk), {0, 2.6}, 0);
    // The middle screen differs from the outer two, which stand 0.1 m closer and turn by 25
    // degrees towards the sitter.
    for (int n = -1; n <= 1; ++n)
        desk.Put(Computer(3 - n * n * 3), {n * 0.7f, kTableHeight, 0.65f - n * n * 0.1f}, 180 + n * 25);
    // The origin of the desk's frame is where the sitter is, so this mark is on the chair.
    desk.Mark("Broker", kZero);
    room.Against(Right, NoticeBoard(), {-1.3f, 1.4f}, 2.2f);
    room.Against(Door, Shelves(42, kInk), {2.2f, 3.9f});
    room.Against(Left, Cartons(), {-2.6f, 2.4f});
    room.Put(Rug(4, 3, 0x8C2F39, kInk), {0, 2});
    room.Put(Telescope(), {3, 3}, 10);
    room.Put(TripodCamera(), {-2.6, 3.2});
    room.Against(Right, FilingCabinet(), {-1, -0.45f, 0.1f, 0.65f});
    room.Against(Right, Cartons(), 2.4f);
    room.Put(Table(1.8f, 0.9f, kDarkWood), {-3, 0});
    for (int n = 0; n < 4; ++n) room.Put(Papers(n), {n * 0.4f - 3.6f, kTableHeight, n % 2 * 0.3f - 0.15f});
    room.Mark("PeekHole", {-1.3, 1.2, -4.15});
    room.Mark("PeekCamera", {-1.3, 1.4, -3.7}, 10);
    // The drop is given in the school's coordinates and doesn't move with the room.
    room.InWorld().Mark("BrokerDrop", {30.6, 1.5, 27}, 90);
}

void Science(RoomSite& room) {
    room.Put(ModelRocket(), {5.2, 2.7}, -130);
    room.Put(Telescope(), {2.6, 2.9}, 10);
    room.Put(Counter(3, 1, kChalk, kSlate), {2.6, -0.6});
    room.Put(Flasks(3), {1.7, kCounterHeight, -0.6});
    room.Put(Microscope(), {2.6, kCounterHeight, -0.6});
    room.Put(Computer(3), {3.5, kCounterHeight, -0.6});
    room.PutRow(Stool(kSteel, 0.55f), {1.8, -1.5}, {1.6, 0}, 2);
    room.Against(Right, Blackboard("chalk_science", 3.4f), -0.8f, 1.8f);
    room.Against(Door, Shelves(44), {3.6f, 5.3f});
    room.Against(Door, SheetPicture("charts", 7, {1.8f, 1.4f}, kInk), 0.6f, 2);
    room.Against(Left, Cabinet(kSteel), 2.8f);
    room.Against(Left, Aquarium(), 1);
    room.Mark("BloodCleanerDock", {-3.4, 3.2}, 180);
    ChangingBooth(room, {-5.7, -2.4}, 90);
    ClubPlaces(room, {0, 2.2}, 170);
}

void Tea(RoomSite& room) {
    const SetPiece cushion = Cushion(kVermilion);
    for (const At& at : {At(-2.6, 2), At(2.2, 2.4), At(1.4, -1.6)}) {
        Site group = room.Within("Tea Table", at);
        group.Put(Rug(3.2f, 3.2f, 0xE9C6B4, 0x9A6E4A), kZero);
        group.Put(RoundTable(0.65f, kDarkWood, 0.32f), kZero);
        // Turning each set by its table's x makes the three look different: -52, 44 and 28
        // degrees.
        group.Put(TeaSet(), {0, 0.32, 0}, at.x * 20);
        for (int n = 0; n < 4; ++n) group.Put(cushion, Euler(0, n * 90.0f, 0) * kForward * 1.15f);
    }
    room.Against(Right, Counter(3, 0.8f, kDarkWood, kWood, 0.35f), 1.2f);
    room.Put(FlowerVase(kBlossom), {5.5, 0.35, 2.2}).SetLocalScale(2.5f);
    room.Against(Right, Painting(6, 1.8f), 1, 1.9f);
    room.Against(Left, FoldingScreen(kGold), {0.6f, 2.6f});
    room.Against(Door, FoldingScreen(kPaper), 3.4f);
    room.Against(Door, Cubbies(4), 0);
    room.Put(StoneLantern(), {5.2, 4.2});
    // At 0.12 of its size the garden tree becomes a potted one, standing on the counter that is
    // 0.35 high.
    room.Put(CherryTree(), {5.5, 0.35, 0.4}).SetLocalScale(0.12f);
    Curtains(room, 0xB9C79A);
    room.Against(Far, PottedPlant(), -2);
}

}  // namespace zv::school::kits
