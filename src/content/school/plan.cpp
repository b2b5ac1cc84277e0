/*
 * Holds the floor plan as constant tables and turns them into the lists of rooms and doorways that
 * other code asks for. Rooms() flattens the tables on its first call; Doorways() then works out a
 * position for each door from that list and keeps pointers into it, so the list must stay
 * unchanged once built. Plots are written west, south, east, north, with x running east and z
 * north. Moving a wall means checking the neighbouring plots and the passages, whose positions are
 * written out separately.
 */
#include "content/school/plan.h"

#include <array>

namespace zv::school {
namespace {

using enum RoomKind;
using enum Side;

/// A place in the main building that has a room on each of the three floors.
struct Slot {
    Plot Ground;
    // The side that the room looks out on. Its own door goes into the opposite wall.
    Side Outward;
};

// What one place is used for on one floor. An empty name means that there is no room.
struct Use {
    std::string_view Name;
    RoomKind Kind;
    // Stays 0 where none is given, as for the Terrace. Rooms repeated on several floors share one:
    // the boys' toilets are 36 on all three.
    int Plate = 0;
    ClubType Club = ClubType::None;
    // The year times ten plus the class, so 32 for Classroom 3-2, and 0 for other rooms.
    int Class = 0;
};

struct Stack {
    Slot Place;
    // Indexed by floor, from the ground up. ListRooms reads kRoofFloor entries, so the two numbers
    // must agree.
    std::array<Use, 3> Floors;
};

constexpr Use kGirls{"Girls' Toilets", Toilets, 35};
constexpr Use kBoys{"Boys' Toilets", Toilets, 36};
constexpr Use kCloset{"Closet", Closet, 37};
constexpr Use kArchive{"Archive", Storage, 38};
constexpr Use kCorridor{"Corridor", Corridor};
constexpr Use kAlcove{"Corridor", Alcove};
// Marks a floor where the place is divided differently. ListRooms skips it, and kSingleRooms fills
// the ground instead: the three south rooms there cover the same stretch from x -18 to 18.
constexpr Use kElsewhere{};

constexpr Use Class(std::string_view name, int plate, int code) {
    return {name, Classroom, plate, ClubType::None, code};
}

// clang-format off
constexpr Stack kStacks[] = {
    // The south wing. Its ground floor is divided differently.
    {{{-18, -32, -6, -22}, South}, {kElsewhere, {"Biology Lab", Biology, 16}, {"Chemistry Lab", Chemistry, 17}}},
    {{{-6, -32, 6, -22}, South},   {kElsewhere, {"Terrace", Terrace}, {"Headmaster's Office", Headmaster, 11}}},
    {{{6, -32, 18, -22}, South},   {kElsewhere, {"Sewing Room", Sewing, 14}, {"Calligraphy Room", Calligraphy, 20}}},
    // The north wing.
    {{{-18, 22, -6, 32}, North},   {{{"Faculty Room", Faculty, 1}, {"Martial Arts Club", Dojo, 31, ClubType::MartialArts},
                                     {"Language Lab", Language, 24}}}},
    {{{-6, 22, 6, 32}, North},     {{{"North Lobby", Lobby}, {"Student Council", Council, 13}, {"Lounge", Lounge}}}},
    {{{6, 22, 18, 32}, North},     {{{"Occult Club", Occult, 28, ClubType::Occult},
                                     {"Light Music Club", Music, 30, ClubType::LightMusic}, {"Tea Room", Tea, 25}}}},
    // The west wing, from south to north.
    {{{-30, -38, -22, -26}, West}, {kBoys, kBoys, kBoys}},
    {{{-30, -26, -22, -22}, West}, {kCloset, kCloset, kCloset}},
    {{{-30, -22, -22, -18}, West}, {kCorridor, kAlcove, kAlcove}},
    {{{-30, -18, -22, -5}, West},  {{{"Infirmary", Infirmary, 4}, {"Computer Lab", Computers, 15, ClubType::Gaming},
                                     {"Audiovisual Room", Audiovisual, 22}}}},
    {{{-36, -5, -22, 5}, West},    {Class("Classroom 1-1", 5, 11), Class("Classroom 2-1", 7, 21), Class("Classroom 3-1", 9, 31)}},
    {{{-30, 5, -22, 18}, West},    {{{"Counselor's Office", Counselor, 2}, {"Library", Library, 3},
                                     {"Broadcasting Room", Broadcasting, 19}}}},
    {{{-30, 18, -22, 22}, West},   {kAlcove, kAlcove, kAlcove}},
    {{{-30, 22, -22, 32}, West},   {{{"Caretaker's Room", Caretaker, 39}, kArchive, kArchive}}},
    // The east wing.
    {{{22, -38, 30, -26}, East},   {kGirls, kGirls, kGirls}},
    {{{22, -26, 30, -22}, East},   {{{"Washroom", Washroom, 40}, kCloset, kCloset}}},
    {{{22, -22, 30, -18}, East},   {kCorridor, kAlcove, kAlcove}},
    {{{22, -18, 30, -5}, East},    {{{"Cafeteria", Cafeteria, 12}, {"Drama Club", Drama, 27, ClubType::Drama},
                                     {"Photography Club", Photography, 32, ClubType::Photography}}}},
    {{{22, -5, 36, 5}, East},      {Class("Classroom 1-2", 6, 12), Class("Classroom 2-2", 8, 22), Class("Classroom 3-2", 10, 32)}},
    {{{22, 5, 30, 18}, East},      {{{"Cooking Club", Cooking, 26, ClubType::Cooking}, {"Art Club", Art, 29, ClubType::Art},
                                     {"Science Club", Science, 34, ClubType::Science}}}},
    {{{22, 18, 30, 22}, East},     {kCorridor, kAlcove, kAlcove}},
    {{{22, 22, 30, 32}, East},     {{{"Storage Room", Storage, 23}, kArchive, {"Newspaper Club", Newspaper, 33}}}},
    // The ring round the courtyard; its long sides run on to the stairs.
    {{{-18, -22, 18, -18}, South}, {kCorridor, kCorridor, kCorridor}},
    {{{-18, 18, 18, 22}, North},   {kCorridor, kCorridor, kCorridor}},
    {{{-22, -38, -18, 38}, West},  {kCorridor, kCorridor, kCorridor}},
    {{{18, -38, 22, 38}, East},    {kCorridor, kCorridor, kCorridor}},
};

// Rooms that exist on one floor only. The last two name their fields because they set a height of
// their own and leave the side at its default.
constexpr RoomPlan kSingleRooms[] = {
    {"Meeting Room", Meeting, 0, {-18, -32, -9, -22}, South, 21},
    {"Entrance Hall", Entrance, 0, {-9, -32, 9, -22}, South},
    {"Workshop", Workshop, 0, {9, -32, 18, -22}, South, 18},
    {"Changing Room", Changing, 0, {43, 2, 51, 14}, East, 41},
    {"Bath", Bath, 0, {51, 2, 59, 14}, East},
    {.Name = "Gymnasium", .Kind = Gym, .Floor = 0, .Ground = {-72, 38, -42, 58}, .Plate = 42, .Height = 8},
    {.Name = "Garden Shed", .Kind = Shed, .Floor = 0, .Ground = {-69, 17, -63, 22}, .Plate = 43, .Height = 3},
};

// Each is 6 wide and centred on the end of a corridor 4 wide, so it overhangs by 1 on both sides.
constexpr Slot kStairTowers[] = {
    {{17, 38, 23, 48}, North}, {{-23, 38, -17, 48}, North}, {{17, -48, 23, -38}, South}, {{-23, -48, -17, -38}, South},
};

/// The east half of the roof; the west half mirrors it.
constexpr Plot kRoofHalf[] = {
    {0, 18, 18, 32}, {0, -32, 18, -18}, {18, -38, 30, -5}, {18, -5, 36, 5}, {18, 5, 30, 32}, {18, 32, 22, 38},
};

/// The ways into the halls from outside, and the ways between two rooms.
struct Passage {
    // A point on the wall line itself, at ground level.
    Vec3 Position;
    // The direction of someone walking through into the room that the doorway will belong to.
    Side Facing;
    DoorKind Kind;
};

// Each must face a room on the ground floor: ListDoorways looks half a unit ahead, and finds the
// Entrance Hall from the first of these at z -31.5.
const Passage kPassages[] = {
    {{0, 0, -32}, North, DoorKind::Archway},         {{0, 0, 32}, South, DoorKind::Archway},
    {{0, 0, -18}, South, DoorKind::Archway},         {{0, 0, 18}, North, DoorKind::Archway},
    {{-18, 0, 0}, West, DoorKind::Archway},          {{18, 0, 0}, East, DoorKind::Archway},
    {{-30, 0, -20}, East, DoorKind::DoubleSwinging}, {{30, 0, -20}, West, DoorKind::DoubleSwinging},
    {{30, 0, 20}, West, DoorKind::DoubleSwinging},   {{51, 0, 8}, East, DoorKind::Archway},
    {{-42, 0, 48}, West, DoorKind::DoubleSwinging},
};
// clang-format on

std::vector<RoomPlan> ListRooms() {
    std::vector<RoomPlan> rooms(std::begin(kSingleRooms), std::end(kSingleRooms));
    for (const Stack& stack : kStacks) {
        for (int floor = 0; floor < kRoofFloor; ++floor) {
            const Use& use = stack.Floors[floor];
            if (use.Name.empty()) continue;
            rooms.push_back(
                {use.Name, use.Kind, floor, stack.Place.Ground, stack.Place.Outward, use.Plate, use.Club, use.Class});
        }
    }
    for (const Slot& tower : kStairTowers) {
        // One floor more than the stacks have, since the stairs come out on the roof.
        for (int floor = 0; floor <= kRoofFloor; ++floor)
            rooms.push_back({"Stairs", Stairs, floor, tower.Ground, tower.Outward});
    }
    for (const Plot& plot : kRoofHalf) {
        rooms.push_back({"Rooftop", Roof, kRoofFloor, plot});
        // West and east change places as well as sign, so that west stays the smaller: {18, -38,
        // 30, -5} becomes {-30, -38, -18, -5}.
        rooms.push_back({"Rooftop", Roof, kRoofFloor, {-plot.East, plot.South, -plot.West, plot.North}});
    }
    return rooms;
}

/// A room's own door, and how far to the right of the wall's middle it is for someone going in.
std::optional<std::pair<DoorKind, float>> DoorOf(const RoomPlan& room) {
    // Halls have no door of their own; they are entered through kPassages or through their
    // neighbours' doors.
    if (room.IsHall()) return {};
    switch (room.Kind) {
        case Roof:
        case Bath:
            return {};
        case Stairs:
            // Open archways on the floors below, but a real door at the top, where the stairs meet
            // the open air.
            return {{room.Floor == kRoofFloor ? DoorKind::DoubleSwinging : DoorKind::Archway, 0}};
        case Classroom:
            // Right is north for someone entering a west room and south for an east one, so the
            // opposite signs put both doors at z -3, facing each other across the courtyard.
            return {{DoorKind::DoubleSliding, room.Outward == West ? -3 : 3}};
        case Toilets:
        case Changing:
        case Gym:
        case Headmaster:
            return {{DoorKind::DoubleSwinging, 0}};
        case Closet:
        case Washroom:
        case Shed:
            return {{DoorKind::Swinging, 0}};
        case Storage:
        case Caretaker:
        case Newspaper:
            return {{DoorKind::Sliding, 0}};
        case Meeting:
        case Workshop:
            return {{DoorKind::DoubleSliding, -2}};
        default:
            return {{DoorKind::DoubleSliding, -3}};
    }
}

std::vector<Doorway> ListDoorways() {
    std::vector<Doorway> doorways;
    for (const RoomPlan& room : Rooms()) {
        const auto door = DoorOf(room);
        if (!door) continue;
        const Vec3 ahead = DirectionOf(room.Outward);
        const Vec3 right{ahead.z, 0, -ahead.x};
        // From the middle, back by half the depth to the inner wall, then sideways. Classroom 1-1
        // has its middle at x -29 and a depth of 14, which puts its door at x -22, z -3.
        const Vec3 position = room.Ground.Middle(room.Y()) - ahead * (room.Size().y / 2) + right * door->second;
        doorways.push_back({&room, position, room.Outward, door->first, SizeOf(door->first)});
    }
    for (const Passage& passage : kPassages) {
        // The position lies on the border of two plots, so the half step settles which room is
        // meant. If it landed in no room, the pointer would be null.
        const RoomPlan* room = RoomAt(0, passage.Position + DirectionOf(passage.Facing) * 0.5f);
        doorways.push_back({room, passage.Position, passage.Facing, passage.Kind, SizeOf(passage.Kind)});
    }
    return doorways;
}

}  // namespace

Vec3 DirectionOf(Side side) {
    // The side's value is the index, so this order must match the enum's, as must the one in
    // NameOf.
    const std::array directions{kForward, kRight, -kForward, -kRight};
    return directions[static_cast<int>(side)];
}

std::string_view NameOf(Side side) {
    constexpr std::array kNames{"North", "East", "South", "West"};
    return kNames[static_cast<int>(side)];
}

// The size as seen from the door: x is the width along the outer wall and y the depth away from
// it. East and west rooms therefore swap the two: Classroom 1-1 is 14 by 10 on the plan and gives
// {10, 14}.
Vec2 RoomPlan::Size() const {
    const Vec2 size{Ground.East - Ground.West, Ground.North - Ground.South};
    return Outward == North || Outward == South ? size : Vec2(size.y, size.x);
}

const std::vector<RoomPlan>& Rooms() {
    // Built once, on first use, and const afterwards, so pointers to its rooms stay valid for the
    // rest of the program.
    static const std::vector<RoomPlan> rooms = ListRooms();
    return rooms;
}

const std::vector<Doorway>& Doorways() {
    static const std::vector<Doorway> doorways = ListDoorways();
    return doorways;
}

// Searches in list order and returns the first room that holds the point, or null where there is
// none on that floor, as in the courtyard.
const RoomPlan* RoomAt(int floor, Vec3 point) {
    for (const RoomPlan& room : Rooms()) {
        if (room.Floor == floor && room.Ground.Holds(point)) return &room;
    }
    return nullptr;
}

// Tells whether a wall belongs between a room and what lies next to it. Null stands for no room
// there, which always needs one. Two halls run into each other, as do two pieces of roof, so the
// halves that meet at x 0 have no wall between them.
bool IsDivided(const RoomPlan& room, const RoomPlan* other) {
    if (!other) return true;
    return other != &room && !(room.IsHall() && other->IsHall()) && !(room.IsRoof() && other->IsRoof());
}

// Width, then height. The default takes in the single doors, such as Swinging and Sliding.
Vec2 SizeOf(DoorKind kind) {
    switch (kind) {
        case DoorKind::Archway:
            return {3.4f, 3};
        case DoorKind::DoubleSliding:
        case DoorKind::DoubleSwinging:
            return {2, 2.2f};
        case DoorKind::Stall:
            return {0.9f, 1.9f};
        default:
            return {1.2f, 2.2f};
    }
}

}  // namespace zv::school
