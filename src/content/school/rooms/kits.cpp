/*
 * Chooses the function that furnishes a room and holds the building blocks that the kits share.
 * The helpers which return a `Site` hand back the frame of what they placed, so that the caller
 * can add to it. `ChangingBooth` and `ClubPlaces` derive keys and names from the room's club, so
 * they belong in rooms that have one.
 */
#include "content/school/rooms/kits.h"

#include "engine/core/grid.h"
#include "engine/render/renderer.h"

namespace zv::school {

// A new room kind needs an entry in this table, or its rooms stay empty without any error.
// `Corridor` and `Roof` have none.
void Furnish(RoomSite& room) {
    using enum RoomKind;
    // clang-format off
    constexpr std::pair<RoomKind, void (*)(RoomSite&)> kKits[] = {
        {Alcove, kits::Alcove},           {Entrance, kits::Entrance},       {Lobby, kits::Lobby},
        {Lounge, kits::Lounge},           {Terrace, kits::Terrace},         {Stairs, kits::Stairs},
        {Classroom, kits::Classroom},     {Toilets, kits::Toilets},         {Washroom, kits::Washroom},
        {Closet, kits::Closet},           {Storage, kits::Storage},         {Caretaker, kits::Caretaker},
        {Faculty, kits::Faculty},         {Counselor, kits::Counselor},     {Infirmary, kits::Infirmary},
        {Headmaster, kits::Headmaster},   {Meeting, kits::Meeting},         {Council, kits::Council},
        {Cafeteria, kits::Cafeteria},     {Library, kits::Library},         {Sewing, kits::Sewing},
        {Computers, kits::Computers},     {Biology, kits::Biology},         {Chemistry, kits::Chemistry},
        {Workshop, kits::Workshop},       {Broadcasting, kits::Broadcasting}, {Calligraphy, kits::Calligraphy},
        {Audiovisual, kits::Audiovisual}, {Language, kits::Language},       {Tea, kits::Tea},
        {Cooking, kits::Cooking},         {Drama, kits::Drama},             {Occult, kits::Occult},
        {Art, kits::Art},                 {Music, kits::Music},             {Dojo, kits::Dojo},
        {Photography, kits::Photography}, {Newspaper, kits::Newspaper},     {Science, kits::Science},
        {Gym, kits::Gym},                 {Changing, kits::Changing},       {Bath, kits::Bath},
        {Shed, kits::Shed},
    };
    // clang-format on
    for (const auto& [kind, kit] : kKits) {
        if (kind == room.Plan.Kind) kit(room);
    }
}

namespace kits {

// The frame's origin is the sitter, not the desk, and the sitter looks along +z.
Site Workplace(Site& site, const SetPiece& desk, const SetPiece& chair, At sitter, float yaw) {
    constexpr float kKneeRoom = 0.24f;
    Site place = site.Within("Workplace", sitter, yaw);
    // The desk is turned around, so its model's largest z becomes the edge nearest the sitter.
    // Adding that to the knee room keeps the edge 0.24 m away whatever the desk's depth.
    place.Put(desk, {0, kKneeRoom + desk.Model->GetBounds().Max.z}, 180);
    place.Put(chair, kZero).SetName("Chair");
    return place;
}

Site DiningTable(Site& site, At at, float yaw, int chairs, const SetPiece& chair, std::string_view seats,
                 uint32_t top) {
    constexpr float kPitch = 0.85f;
    Site group = site.Within("Dining Table", at, yaw);
    group.Put(Table(chairs * kPitch + 0.1f, 1, top), kZero);
    // Even numbers sit on one side and odd ones opposite, turned by 180 degrees. With three chairs
    // a side, seat 0 is at (-0.85, -0.8) and seat 5 at (0.85, 0.8).
    for (int n = 0; n < 2 * chairs; ++n) {
        const At seat{(RowOf(n, 2) - (chairs - 1) / 2.0f) * kPitch, n % 2 ? 0.8f : -0.8f};
        group.Put(chair, seat, n % 2 * 180);
        if (!seats.empty()) group.Mark(seats, seat, n % 2 * 180);
    }
    return group;
}

void SofaCorner(Site& site, At at, float yaw, uint32_t cloth, std::string_view seats) {
    Site corner = site.Within("Sofa Corner", at, yaw);
    corner.Put(Rug(3.2f, 3.8f, 0xE3C9A0, kClay), kZero);
    corner.Put(Table(1.2f, 0.55f, kWood, 0.4f), kZero);
    corner.Put(TeaSet(), {0.15, 0.4, 0});
    const SetPiece sofa = Sofa(2, cloth);
    for (const float side : {-1.0f, 1.0f}) {
        corner.PutSeats(seats.empty() ? "SofaSeat" : seats, sofa, {0, side * 1.35f}, side < 0 ? 0 : 180);
    }
}

void Curtains(RoomSite& room, uint32_t cloth) {
    const float width = room.Plan.Size().x;
    // Bays are about 4 m wide: a 12 m wall has three, and the first gets drapes at x -5.4 and
    // -2.6. A wall under 2 m rounds to none and the loop is skipped.
    const int bays = std::lround(width / 4);
    const SetPiece drape = Drape(cloth, 0.55f, 2.3f);
    for (int bay = 0; bay < bays; ++bay) {
        const float left = (static_cast<float>(bay) / bays - 0.5f) * width;
        for (const float x : {left + 0.6f, left + width / bays - 0.6f})
            room.Put(drape, {x, 3.2, room.Half.y - 0.08f}, 180);
    }
}

void ChangingBooth(RoomSite& room, At at, float yaw) {
    constexpr float kHalf = 0.65f, kHeight = 2.2f;
    Site booth = room.Within("Changing Booth", at, yaw);
    MeshBuilder b;
    SetPiece frame;
    // Only the back and the two sides are built and made solid. The front, towards +z, is left to
    // the curtain.
    for (const Bounds& side : {Bounds{{-kHalf, 0, -kHalf}, {kHalf, kHeight, 0.05f - kHalf}},
                               Bounds{{-kHalf, 0, 0.05f - kHalf}, {0.05f - kHalf, kHeight, kHalf}},
                               Bounds{{kHalf - 0.05f, 0, 0.05f - kHalf}, {kHalf, kHeight, kHalf}}}) {
        b.Paint(kPaleWood).Block(side.Min, side.Max);
        frame.Solids.push_back(side);
    }
    frame.Model = b.Paint(kDarkWood).Box({0, kHeight, 0}, {2 * kHalf + 0.1f, 0.12f, 2 * kHalf + 0.1f}).Build("Frame");
    booth.Put(frame, kZero);

    // Blend shape 0 gathers the cloth to one side.
    const auto cloth = std::make_shared<Mesh>(*Drape(kVermilion, 2 * kHalf - 0.1f, kHeight - 0.1f).Model);
    cloth->Name = "Curtains";
    BlendShape& open = cloth->BlendShapes.emplace_back(BlendShape{"Open"});
    // There is one offset per vertex, in the same order. The edge at x -0.6 moves by 1.2 * 0.8 =
    // 0.96 to 0.36 while the one at 0.6 stays, so the cloth narrows to a fifth.
    for (const Vertex& vertex : cloth->Vertices)
        open.Offsets.push_back(kRight * ((kHalf - 0.05f - vertex.Position.x) * 0.8f));
    // The curtain starts fully open.
    booth.Put({cloth}, {0, kHeight - 0.05f, kHalf - 0.14f}).Get<Renderer>()->SetBlendShapeWeight(0, 100);

    booth.Within("ExitSpot", {0, 1.3});
    // Child 0 is unused, so that a member's number finds its spot.
    Site waiting = booth.Within("WaitSpots");
    // The queue begins 1.2 m in front of the booth and grows by 0.7 m a member, so member 3 waits
    // at z 3.3. Spots must be added in this order, with no other child before them.
    for (int member = 0; member <= 5; ++member) waiting.Within("WaitSpot", {-0.9, 1.2f + member * 0.7f}, 180);
    // There is one entry per club, so a second booth in the same room would replace the first.
    room.World().ChangingBooths[room.Plan.Club] = booth.Root();
}

void ClubPlaces(RoomSite& room, At leader, float leader_yaw) {
    // The marks' names begin with the enumerator's name, so renaming a `ClubType` renames them
    // too.
    const std::string club = EnumName(room.Plan.Club);
    room.Mark(club + "Leader", leader, leader_yaw);
    room.Mark(club + "Ambience", kZero);
    // The viewpoint is 2.6 m up, in the corner between the left and the door wall, and looks
    // diagonally across the room.
    room.Mark(club + "Vantage", {0.6f - room.Half.x, 2.6, 0.6f - room.Half.y}).SetLocalEulerAngles({16, 52, 0});
}

}  // namespace kits
}  // namespace zv::school
