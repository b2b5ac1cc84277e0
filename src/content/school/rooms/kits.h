#pragma once

#include "content/props/equipment.h"
#include "content/props/fittings.h"
#include "content/props/furniture.h"
#include "content/school/builders.h"

/// The furniture of each kind of room.
namespace zv::school::kits {

using namespace paint;
using namespace props;
using enum Wall;

/// The height of the middle of what hangs on a wall.
inline constexpr float kHung = 1.85f;
/// From a sitter's origin to the middle of a table 0.72 deep.
inline constexpr float kTableReach = 0.6f;

/// The cells of the sheet "school/posters".
enum PosterName { kFestival, kSportsDay, kNoRunning, kWashHands, kRead, kConcert, kPlay, kEyeChart };

// halls.cpp
void Stairs(RoomSite& room);
void Entrance(RoomSite& room);
void Lobby(RoomSite& room);
void Lounge(RoomSite& room);
void Alcove(RoomSite& room);
void Terrace(RoomSite& room);
// lessons.cpp
void Classroom(RoomSite& room);
void Biology(RoomSite& room);
void Chemistry(RoomSite& room);
void Sewing(RoomSite& room);
void Computers(RoomSite& room);
void Workshop(RoomSite& room);
void Calligraphy(RoomSite& room);
void Audiovisual(RoomSite& room);
void Language(RoomSite& room);
// offices.cpp
void Faculty(RoomSite& room);
void Counselor(RoomSite& room);
void Infirmary(RoomSite& room);
void Headmaster(RoomSite& room);
void Meeting(RoomSite& room);
void Council(RoomSite& room);
void Library(RoomSite& room);
void Broadcasting(RoomSite& room);
// clubs.cpp
void Cooking(RoomSite& room);
void Drama(RoomSite& room);
void Occult(RoomSite& room);
void Art(RoomSite& room);
void Music(RoomSite& room);
void Dojo(RoomSite& room);
void Photography(RoomSite& room);
void Newspaper(RoomSite& room);
void Science(RoomSite& room);
void Tea(RoomSite& room);
// services.cpp
void Cafeteria(RoomSite& room);
void Closet(RoomSite& room);
void Storage(RoomSite& room);
void Caretaker(RoomSite& room);
void Shed(RoomSite& room);
void Gym(RoomSite& room);
// washing.cpp
void Toilets(RoomSite& room);
void Washroom(RoomSite& room);
void Changing(RoomSite& room);
void Bath(RoomSite& room);

// Groups that several rooms have.

/// A desk with its chair. The site that it returns is the sitter's, who faces its +z.
Site Workplace(Site& site, const SetPiece& desk, const SetPiece& chair, At sitter, float yaw);
/// A table along x, with `chairs` on each long side. Their seats are places called `seats`, unless that is empty.
Site DiningTable(Site& site, At at, float yaw, int chairs, const SetPiece& chair, std::string_view seats = {},
                 uint32_t top = kPaleWood);
/// Two sofas that face each other along z over a low table, on a rug.
void SofaCorner(Site& site, At at, float yaw, uint32_t cloth, std::string_view seats = {});
/// Curtains beside the windows of the far wall.
void Curtains(RoomSite& room, uint32_t cloth);
/// A curtained booth for changing into the club's attire, open towards +z.
void ChangingBooth(RoomSite& room, At at, float yaw);
/// The places that every club room has: its leader's, its ambient sound's and its activity camera's.
void ClubPlaces(RoomSite& room, At leader, float leader_yaw);

}  // namespace zv::school::kits
