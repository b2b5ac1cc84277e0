#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/school/plan.h"
#include "engine/core/array.h"
#include "engine/scene/fwd.h"
#include "engine/scene/ref.h"

namespace zv {

class Collider;
class Renderer;

/// Spots by student id, class code or number. `Root` is there to be the parent of spots made later.
struct SpotList {
    Ref<Node> Root;
    Array<Ref<Node>> List;
};

/// A door that waits for its behaviour. Its local +z points the way it is `Facing`, into its room.
struct SchoolDoor {
    /// On the floor, in the middle of the doorway.
    Ref<Node> Root;
    /// One or two. A swinging leaf's node is its hinge: a positive yaw turns leaf 0 towards +z.
    Array<Ref<Node>> Leaves;
    /// The local x of each sliding leaf.
    Array<float> ClosedPositions;
    Array<float> OpenPositions;
    /// A zone on a child node that reaches out to both sides.
    Ref<Collider> Opener;
    /// The plate above it, already showing the room's name; empty if it has none.
    Ref<Renderer> Sign;
    std::string RoomName;
    std::string Facing;
    int RoomID = 0;
    ClubType Club = ClubType::None;
    bool Swinging = false;
    bool Locked = false;
    bool HidingSpot = false;
    const school::RoomPlan* Room = nullptr;
};

struct SchoolRoom {
    const school::RoomPlan* Plan;
    /// In the middle of its floor, facing outward; its furniture hangs below it.
    Ref<Node> Root;
    Bounds Box;
};

/// A student's column of the shoe lockers. It stands on the floor, in the plane of the doors, facing the aisle.
struct ShoeLocker {
    Ref<Node> Root;
    /// The hinge of the owner's door, in the row that the owner uses; a positive local yaw opens it.
    Ref<Node> Hinge;
};

/// The student manager's single spots.
struct SchoolSpots {
    Ref<Node> SuitorConfessionSpot, RivalConfessionSpot, ConfessionWaypoint, ConfessionSpot;
    Ref<Node> FemaleCoupleSpot, MaleCoupleSpot, FemaleStalkSpot, MaleStalkSpot;
    Ref<Node> FemaleVomitSpot, MaleVomitSpot, FemaleWashSpot, MaleWashSpot;
    Ref<Node> ChangeSpot, BatheSpot, FastBatheSpot;
    Ref<Node> RavozaLocker, SuitorLocker, RomanceSpot, SuitorSpot, FountainSpot;
    Ref<Node> BrokenSpot, MournSpot, ShameSpot, SlaveSpot, SacrificeSpot, GoAwaySpot, EdgeOfGrid, Exit;
    /// These are not places to walk to: the game moves them or hangs things below them.
    Ref<Node> CorpseLocation, FollowerLookAtTarget, Papers;
};

/// Everything of the empty school that behaviours are wired to; docs/school.md is the guide.
struct SchoolWorld {
    static constexpr int kLastId = 100;
    static constexpr int kProtagonistClass = 21;
    static constexpr int kProtagonistSeat = 14;
    static constexpr int kRivalClass = 21;
    static constexpr int kRivalSeat = 8;

    Ref<Node> Root;
    std::vector<SchoolRoom> Rooms;
    std::vector<SchoolDoor> Doors;
    /// By student id; entry 0 is the protagonist's.
    Array<ShoeLocker> ShoeLockers;

    SchoolSpots Spots;
    /// By student id. The entries of the last three are routes, whose children are the points.
    SpotList SpawnPositions, Lockers, Hangouts, LunchSpots, Clubs, HidingSpots, GoAwaySpots, EntranceVectors;
    SpotList Patrols, SearchPatrols, CleaningSpots;
    /// From 1 to 10, with what a note calls them.
    SpotList MeetSpots;
    Array<std::string> MeetSpotNames;
    /// By class code; seats then go by seat number.
    SpotList Podiums;
    Array<SpotList> Seats;
    /// By class code, 0 being the gym teacher's. Each has the children "Chair" and "Paper".
    Array<Ref<Node>> FacultyDesks;
    /// By club; empty where the club has no attire. Each has the children "Curtains", "ExitSpot" and "WaitSpots".
    Array<Ref<Node>> ChangingBooths;
    /// The cleaning routes, from 1 to 6; `Toilets` from 0.
    Array<Ref<Node>> Windows, Desks, Floors, Toilets, Rooftops;
    /// The debug menu's, from 1 to 10.
    Array<Ref<Node>> TeleportSpots;
    /// A template: a route with one point on each side of the building.
    Ref<Node> RandomPatrol;

    /// The named places and props. Those under one name are in a fixed order.
    std::map<std::string, std::vector<Ref<Node>>, std::less<>> NamedPlaces;
    /// Ground that is left out of the navigation mesh, because a machine will stand on it.
    std::vector<Bounds> Reserved;

    /// The `index`-th place of that name. These all throw when there is none.
    Node& Place(std::string_view name, int index = 0) const;
    const std::vector<Ref<Node>>& Places(std::string_view name) const;
    const SchoolRoom& Room(std::string_view name, int floor = -1) const;
    const SchoolDoor& Door(std::string_view room_name, int floor = -1) const;
    /// The door with that root, such as the place "EventStallDoor".
    const SchoolDoor& Door(const Node& root) const;
};

/// Where the navigation mesh is baked to, in the asset folder.
inline constexpr std::string_view kSchoolNavMesh = "nav/school.nav";

/// Builds the buildings, the grounds and every spot, without behaviours, light or navigation mesh.
SchoolWorld BuildSchoolWorld(Scene& scene);

}  // namespace zv
