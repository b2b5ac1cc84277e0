#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "state/enums.h"

/// The school's buildings as data: walls, floors, doors and furniture all derive from it.
namespace zv::school {

inline constexpr float kStorey = 4;
inline constexpr int kRoofFloor = 3;
inline constexpr float kRoofY = kRoofFloor * kStorey;
/// Walls stand on whole metres and reach this far to either side.
inline constexpr float kHalfWall = 0.1f;
inline constexpr float kSlab = 0.4f;
/// The staircases begin this far north and south of the middle.
inline constexpr float kStairsZ = 38;
/// The south wing is the Practice Building.
inline constexpr float kPracticeBuildingZ = -22;
inline constexpr float kGateZ = -80;
/// Rooms with a higher number have a plate but no `RoomID`.
inline constexpr int kLastRoomId = 34;

/// North is +z and east +x.
enum class Side { North, East, South, West };

inline float YawOf(Side side) {
    return 90.0f * static_cast<int>(side);
}
inline Side Opposite(Side side) {
    return static_cast<Side>((static_cast<int>(side) + 2) % 4);
}
Vec3 DirectionOf(Side side);
std::string_view NameOf(Side side);

enum class RoomKind {
    // These run into each other with no wall between.
    Corridor,
    Alcove,
    Entrance,
    Lobby,
    Lounge,
    Terrace,
    Roof,
    Stairs,
    Classroom,
    Toilets,
    Washroom,
    Closet,
    Storage,
    Caretaker,
    Faculty,
    Counselor,
    Infirmary,
    Headmaster,
    Meeting,
    Council,
    Cafeteria,
    Library,
    Sewing,
    Computers,
    Biology,
    Chemistry,
    Workshop,
    Broadcasting,
    Calligraphy,
    Audiovisual,
    Language,
    Tea,
    Cooking,
    Drama,
    Occult,
    Art,
    Music,
    Dojo,
    Photography,
    Newspaper,
    Science,
    Gym,
    Changing,
    Bath,
    Shed,
};

/// A rectangle of ground, between the centre lines of its walls.
struct Plot {
    float West, South, East, North;

    Vec3 Middle(float y = 0) const { return {(West + East) / 2, y, (South + North) / 2}; }
    bool Holds(Vec3 point) const { return point.x > West && point.x < East && point.z > South && point.z < North; }
    Bounds Between(float bottom, float top) const { return {{West, bottom, South}, {East, top, North}}; }
};

/// Where the gardening club roams: the far garden's bare earth, and the beds under the infirmary's outer wall.
inline constexpr Plot kFarGardenBeds{-71, -14, -61, 14}, kNearGardenBeds{-36.5f, -16, -33.5f, -6};

struct RoomPlan {
    std::string_view Name;
    RoomKind Kind;
    int Floor;
    Plot Ground;
    /// Away from the corridor: the door is in the opposite wall.
    Side Outward = Side::North;
    /// The place of its name on the plate sheets, from 1; 0 for none.
    int Plate = 0;
    ClubType Club = ClubType::None;
    /// 11 to 32 for a classroom.
    int Class = 0;
    /// From its floor to the next.
    float Height = kStorey;

    float Y() const { return Floor * kStorey; }
    int RoomId() const { return Plate <= kLastRoomId ? Plate : 0; }
    bool IsHall() const { return Kind < RoomKind::Roof; }
    bool IsRoof() const { return Kind == RoomKind::Roof; }
    bool IsOutbuilding() const { return Kind >= RoomKind::Gym; }
    /// Its width and depth for someone who looks outward.
    Vec2 Size() const;
};

enum class DoorKind { Archway, Sliding, DoubleSliding, Swinging, DoubleSwinging, Stall };

/// A gap in a wall, with or without a door in it.
struct Doorway {
    const RoomPlan* Room;
    /// On the floor, in the middle of the gap.
    Vec3 Position;
    /// The way into the room.
    Side Facing;
    DoorKind Kind;
    Vec2 Size;
};

const std::vector<RoomPlan>& Rooms();
const std::vector<Doorway>& Doorways();
/// Null outdoors.
const RoomPlan* RoomAt(int floor, Vec3 point);
/// Whether a wall or railing stands where a room meets `other`, which is null for the open air.
bool IsDivided(const RoomPlan& room, const RoomPlan* other);
/// The width and height of the gap that such a door fills.
Vec2 SizeOf(DoorKind kind);

}  // namespace zv::school
