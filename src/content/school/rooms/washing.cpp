/*
 * Furnishes the toilets, the washroom, the changing room and the baths. The public functions take
 * a RoomSite and place things in that room's space, while the helpers before them build stalls and
 * lockers and hand back a Site or Node for the caller to furnish further or name. What the game
 * looks up by name goes through Name, Mark or Route, and single spots are stored straight in
 * World().Spots. LaySpots later collects the toilet and washroom routes, so these functions have
 * to run before it.
 */
#include "content/school/rooms/kits.h"
#include "engine/render/light.h"

namespace zv::school::kits {
namespace {

constexpr int kStalls = 5;
constexpr float kStallWidth = 1.4f;
constexpr float kStallDepth = 2.1f;
constexpr float kStallHeight = 2;

void Partition(Site& site, uint32_t paint, Vec3 from, Vec3 to) {
    MeshBuilder b;
    site.Put(Finish(b.Paint(paint).Block(from, to), "Partition").Solid(), kZero);
}

/// A cubicle whose origin is the middle of its front and whose toilet is towards +z.
Site Stall(RoomSite& room, float x, uint32_t paint) {
    // The front panels run from the sides in to the jambs and leave a gap exactly as wide as the
    // door.
    const float side = kStallWidth / 2, jamb = SizeOf(DoorKind::Stall).x / 2;
    Site stall = room.Within("Stall", {x, room.Half.y - kStallDepth});
    // A stall builds the partition on its +x side alone, so that neighbours share one. Whoever
    // places a row must close the -x side of its first stall.
    Partition(stall, paint, {side - 0.02f, 0, 0}, {side + 0.02f, kStallHeight, kStallDepth});
    Partition(stall, paint, {-side, 0, -0.02f}, {-jamb, kStallHeight, 0.02f});
    Partition(stall, paint, {jamb, 0, -0.02f}, {side, kStallHeight, 0.02f});
    MeshBuilder b;
    stall.Draw(b.Paint(kSteel).Box({0, kStallHeight, 0}, {kStallWidth, 0.06f, 0.06f}), "Head Rail", 30);
    stall.Put(Toilet(), {0, kStallDepth - 0.4f}, 180);
    return stall;
}

/// A door that merely stands open, for the stalls in which nothing ever happens.
void OpenStallDoor(Site& stall, uint32_t paint) {
    const Vec2 size = SizeOf(DoorKind::Stall);
    MeshBuilder b;
    // The leaf runs from its hinge edge at z = 0 into the stall, and from y = 0.1 up to size.y,
    // which leaves a gap above the floor.
    b.Paint(paint).Box({0, size.y / 2 + 0.05f, size.x / 2}, {0.04f, size.y - 0.1f, size.x});
    stall.Put(Finish(b, "Open Door"), {size.x / 2, 0}, 10);
}

Node& StallDoor(RoomSite& room, Site& stall) {
    return AddDoor(stall,
                   {&room.Plan, stall.Root().Position(), room.Plan.Outward, DoorKind::Stall, SizeOf(DoorKind::Stall)});
}

/// A locker whose door hangs on the child "Hinge" and swings out by a negative yaw.
Node& TallLocker(Site site, uint32_t paint) {
    MeshBuilder b;
    b.Paint(paint).Box({0, 0.95f, -0.23f}, {0.6f, 1.9f, 0.04f});
    b.MirrorX([&] { b.Box({0.285f, 0.95f, 0}, {0.03f, 1.9f, 0.46f}); });
    // The boards are 0.54 wide and so just fill the space between the sides, whose inner faces are
    // at x = -0.27 and 0.27.
    for (const float y : {0.05f, 0.6f, 1.0f, 1.4f, 1.885f}) b.Box({0, y, 0}, {0.54f, 0.03f, 0.44f});
    site.Put(Finish(b, "Body").Solid(), kZero);
    // The door is modelled from x = 0 to 0.58 instead of around its middle, so that its node's
    // origin lies on the hinge edge and a yaw swings it.
    b.Paint(paint)
        .Box({0.29f, 0.95f, 0}, {0.58f, 1.86f, 0.02f})
        .Paint(kInk)
        .Panel({0.5f, 1, 0.013f}, {0.03f, 0.16f}, kForward);
    b.Row(3, {0, -0.05f, 0}, [&] { b.Panel({0.29f, 1.72f, 0.013f}, {0.3f, 0.015f}, kForward); });
    site.Put(Finish(b, "Hinge"), {-0.29, 0.245});
    // Empty nodes on the upper faces of three boards: the one at 1.4 is 0.03 thick, so its top is
    // at 1.415.
    for (const float y : {1.415f, 1.015f, 0.615f}) site.Within("Shelf", {0, y, 0});
    return site.Root();
}

}  // namespace

void Toilets(RoomSite& room) {
    const bool is_girls = room.Plan.Outward == Side::East;
    const bool is_ground = room.Plan.Floor == 0;
    const uint32_t paint = is_girls ? kBlossom : 0x8FB8D8;
    // The row ends at the +x wall. The last stall's centre is 0.7 from it and the first is four
    // stalls before that, at Half.x - 6.3.
    const float first = room.Half.x - kStallWidth / 2 - (kStalls - 1) * kStallWidth;
    const float edge = first - kStallWidth / 2;
    SchoolSpots& spots = room.World().Spots;
    Partition(room, paint, {edge - 0.02f, 0, room.Half.y - kStallDepth}, {edge + 0.02f, kStallHeight, room.Half.y});
    for (int n = 0; n < kStalls; ++n) {
        Site stall = Stall(room, first + n * kStallWidth, paint);
        // Both ground-floor rooms get this spot in their second stall. Within does not list it as
        // a named place, so it is reached through Spots.
        if (is_ground && n == 1)
            (is_girls ? spots.FemaleVomitSpot : spots.MaleVomitSpot) = stall.Within("VomitSpot", {0, 1}).Root();
        // Working doors go to the first two stalls of the girls' ground-floor room; the others get
        // a fixed open leaf.
        if (!is_girls || !is_ground || n > 1) {
            OpenStallDoor(stall, paint);
        } else if (n == 1) {
            room.Name("VomitStallDoor", StallDoor(room, stall));
        } else {
            room.Name("EventStallDoor", StallDoor(room, stall));
            // Stall has already put the toilet in, so it is found by its node's name. Naming it
            // changes that name, and a later Find for the old one would miss it.
            room.Name("EventToilet", *stall.Root().Find("Toilet"));
            stall.Mark("EventStallStand", {0, kStallDepth - 0.9f});
            stall.Mark("EventStallSeat", {0, kStallDepth - 0.45f}, 180);
            // The ladder stands outside the stall: the partition is at x = -0.7, so -1.05 is 0.35
            // beyond it. The pour spot is 0.6 above the same point.
            stall.Put(StepLadder(), {-1.05, 1.5}, 90);
            stall.Mark("StallPourSpot", {-1.05, 0.6, 1.5}, 90);
        }
    }

    room.Name("Sink", room.Against(Left, Sink(4), 0));
    room.Against(Left, Mirror(2.9f), 0, 1.65f);
    room.Against(Door, Poster(kWashHands), -3.6f, kHung);
    room.Against(Door, Bench(2), 3.6f);
    // The flag counts as 0 or 1: on floor 1 the boys get painting 1 and the girls painting 4.
    room.Against(Door, Painting(room.Plan.Floor + is_girls * 3), 3.6f, 1.9f);
    room.Against(Left, Bin(), -2.2f);
    room.Against(Far, PottedPlant(), -5.3f);
    const float bowl = room.Half.y - kStallDepth + 1;
    // The points are in the third to fifth stalls, which never have a working door. CleaningRoutes
    // uses the floor as the index of this place, so the rooms must be furnished from the ground
    // floor up.
    room.Route(is_girls ? "GirlsToiletRoute" : "BoysToiletRoute", {{first + 2 * kStallWidth, 0, bowl, 0},
                                                                   {first + 3 * kStallWidth, 0, bowl, 0},
                                                                   {first + 4 * kStallWidth, 0, bowl, 0}});

    // The daylight is dimmed for whoever is in here, so these rooms have a lamp of their own.
    Node& lamp = room.Within("Lamp", {0, 2, 0}).Root();
    Light& light = lamp.Add<Light>(LightType::Point);
    light.Range = 20;
    // The lamp gives no light until something raises this.
    light.Intensity = 0;
    light.Tint = Color::Hex(kLamp);
    room.Name("ToiletLamp", lamp);
    if (!is_ground) return;
    (is_girls ? spots.FemaleWashSpot : spots.MaleWashSpot) =
        room.Within("WashSpot", {0.8f - room.Half.x, 0.35}, -90).Root();
    if (!is_girls) return;
    // The node is now listed under both names, but from here on is itself called "BathroomLight".
    room.Name("BathroomLight", lamp);
    room.Mark("LightSwitch", {-1.7, 1.25, -room.Half.y});
    room.Mark("ElectrocutionSpot", {-1.7, 0.5f - room.Half.y}, 180);
}

void Washroom(RoomSite& room) {
    for (const float x : {-0.7f, 0.7f}) {
        // The centres are at -0.2 and 1.2, one stall width apart, so the two stalls share a
        // partition.
        Site stall = Stall(room, x + 0.5f, kMint);
        OpenStallDoor(stall, kMint);
    }
    // Fills the corner beside the stalls and closes the first one, whose open side is at -0.2 -
    // 0.7 = -0.9. It has to move along with them.
    Partition(room, kMint, {-room.Half.x, 0, room.Half.y - kStallDepth - 0.02f}, {-0.9f, kStallHeight, room.Half.y});
    room.Name("Sink", room.Against(Left, Sink(2), -0.8f));
    room.Against(Left, Mirror(1.5f), -0.8f, 1.65f);
    room.Against(Right, Brooms(), -1);
    room.Route("WashroomRoute", {{1.2, 0, 2.8, 0}, {-1.1, 0, -0.8, -90}, {-0.2, 0, 2.8, 0}});
}

void Changing(RoomSite& room) {
    Site world = room.InWorld();
    SchoolSpots& spots = room.World().Spots;
    room.Name("CommunalLocker", TallLocker(world.Within("Locker", {50.62, 11.5}, -90), kGold));
    spots.ChangeSpot = world.Within("ChangeSpot", {49.7, 11.5}, 90).Root();
    room.Name("PlayerLocker", TallLocker(world.Within("Locker", {50.62, 4.5}, -90), kVermilion));
    const SetPiece lockers = Cabinet(0x7DB5B0, 1.2f);
    room.Against(Left, lockers, {-2.6f, -1.35f, -0.1f, 1.15f});
    room.Against(Right, Cubbies(8), -1.2f);
    room.Against(Right, Mirror(2.4f), -1.2f, 1.7f);
    room.Put(Bench(3), {-3.4, -1.2}, 90);
    room.Put(Bench(3), {3.4, -1.2}, 90);
    room.Put(Rug(2.6f, 1.4f, kSky), {0, 3});
    room.Put(Drape(kNavy, 3.3f, 0.8f), {0, 2.98, 3.85});
    room.Name("VendingMachine", room.Against(Door, VendingMachine(kChalk), 3.4f));
    room.Against(Door, PottedPlant(), -2);
    room.Reserve("WashingMachine", {-3.6, -3.5}, 0, {0.7f, 1, 0.7f});
}

void Bath(RoomSite& room) {
    constexpr float kRim = 0.5f;
    const Bounds tub{{-room.Half.x, 0, 0.9f}, {0.4f, kRim, room.Half.y}};
    MeshBuilder b;
    // Two rims are enough, along the front and the +x end, because the room's walls close the
    // other sides.
    b.Paint(kPaleWood)
        .Block(tub.Min, {tub.Max.x, kRim, tub.Min.z + 0.22f})
        .Block({tub.Max.x - 0.22f, 0, tub.Min.z + 0.22f}, tub.Max);
    b.Glow(0.3f).Paint(0x8FD8DC).Panel(WithY(tub.Center(), 0.38f), {tub.Size().x - 0.1f, tub.Size().z - 0.1f}, kUp);
    room.Draw(b, "Tub", 40);
    // The collider covers the whole tub and reaches 0.2 above the drawn rim.
    room.Solid({tub.Min, WithY(tub.Max, 0.7f)});
    room.Against(Far, SheetPicture("paintings", 6, {6.2f, 1.5f}), -2.7f, 1.3f);
    room.Mark("BathSteam", WithY(tub.Center(), kRim));
    SchoolSpots& spots = room.World().Spots;
    spots.BatheSpot = room.Within("BatheSpot", {-2.6, 0.55}).Root();

    // No part of the shower lies behind z = 0, so Against puts its origin right on the wall.
    b.Paint(kSteel).Box({0, 1.3f, 0.02f}, {0.03f, 1.5f, 0.03f}).Box({0, 2.05f, 0.14f}, {0.03f, 0.03f, 0.28f});
    b.Cone({0, 2.05f, 0.28f}, {0, 1.97f, 0.3f}, 0.02f, 0.09f, 7).Box({0, 0.6f, 0.06f}, {0.2f, 0.05f, 0.1f});
    b.Paint(kGold).Lathe({0.45f, 0, 0.3f}, {{0.12f, 0}, {0.15f, 0.14f}, {0, 0.04f}}, 7);
    const SetPiece shower = Finish(b, "Shower"), stool = Stool(kPaleWood, 0.3f);
    for (int n = 0; n < 4; ++n) {
        // Four places, 1.6 apart and centred on the wall: -2.4, -0.8, 0.8 and 2.4.
        const float z = n * 1.6f - 2.4f;
        room.Against(Right, shower, z);
        room.Against(Right, Mirror(0.5f), z + 0.45f, 1.1f);
        Node& seat = room.Put(stool, {room.Half.x - 0.8f, z}, 90);
        if (n == 0) room.Name("ShowerStool", seat);
        if (n == 2) spots.FastBatheSpot = seat.AddChild("FastBatheSpot");
    }
    room.Against(Left, PottedPlant(), -3.2f);
    room.Against(Door, Bench(3), -3.6f);
    room.Against(Far, Cubbies(6), 2.4f);
    room.Put(Rug(3.4f, 0.9f, kPaleWood, kWood), {-2.6, 0.3});
}

}  // namespace zv::school::kits
