/*
 * Assembles the school below one "School" node and answers lookups in the result. The builders
 * share one SchoolWorld through the Site they are given, and add rooms and named places to it as
 * they go. The lookups by name search in the order of building and throw when nothing matches, so
 * callers need not check for a missing result.
 */
#include "content/school/school_world.h"

#include "content/school/builders.h"
#include "engine/core/diagnostics.h"
#include "engine/scene/scene.h"

namespace zv {
namespace {

// One more than the highest class code, 32, because the codes index the lists directly.
constexpr int kClassCodes = 33;

bool Matches(const school::RoomPlan& room, std::string_view name, int floor) {
    // A negative floor matches on any floor; the lookups then return whichever match was added
    // first.
    return room.Name == name && (floor < 0 || room.Floor == floor);
}

}  // namespace

const std::vector<Ref<Node>>& SchoolWorld::Places(std::string_view name) const {
    const auto found = NamedPlaces.find(name);
    if (found == NamedPlaces.end()) throw Error("The school has no place named \"{}\"", name);
    return found->second;
}

Node& SchoolWorld::Place(std::string_view name, int index) const {
    const auto& places = Places(name);
    if (index < 0 || index >= std::ssize(places)) throw Error("The school has no \"{}\" number {}", name, index);
    return *places[index];
}

const SchoolRoom& SchoolWorld::Room(std::string_view name, int floor) const {
    for (const SchoolRoom& room : Rooms) {
        if (Matches(*room.Plan, name, floor)) return room;
    }
    throw Error("The school has no room named \"{}\"", name);
}

const SchoolDoor& SchoolWorld::Door(std::string_view room_name, int floor) const {
    for (const SchoolDoor& door : Doors) {
        if (Matches(*door.Room, room_name, floor)) return door;
    }
    throw Error("The school has no door to \"{}\"", room_name);
}

const SchoolDoor& SchoolWorld::Door(const Node& root) const {
    for (const SchoolDoor& door : Doors) {
        if (door.Root == root) return door;
    }
    throw Error("\"{}\" is not a door", root.Name());
}

SchoolWorld BuildSchoolWorld(Scene& scene) {
    using namespace school;

    SchoolWorld world;
    world.Root = scene.NewNode("School");
    // These are sized before any builder runs, so that entries can be reached by class code or
    // club.
    world.Seats.Resize(kClassCodes);
    world.FacultyDesks.Resize(kClassCodes);
    world.Podiums.List.Resize(kClassCodes);
    world.ChangingBooths.Resize(static_cast<int>(ClubType::Gaming) + 1);

    Site campus(world, *world.Root);
    BuildShell(campus.Within("Buildings"));
    BuildDoors(campus.Within("Doors"));
    Site rooms = campus.Within("Rooms");
    for (const RoomPlan& plan : Rooms()) {
        RoomSite room(rooms, plan);
        // The plan's address is kept, so the plans must outlive the world.
        world.Rooms.push_back({&plan, room.Root(), plan.Ground.Between(plan.Y(), plan.Y() + plan.Height)});
        Furnish(room);
    }
    DressCorridors(campus.Within("Corridors"));
    BuildRoof(campus.Within("Roof", {0, kRoofY, 0}));
    BuildFacades(campus.Within("Facades"));
    BuildCourtyard(campus.Within("Courtyard"));
    BuildGrounds(campus.Within("Grounds"));
    BuildGate(campus.Within("Approach"));
    BuildGardens(campus.Within("Gardens"));
    BuildSportsGrounds(campus.Within("Sports Grounds"));
    BuildHorizon(campus.Within("Horizon"));
    // This comes last because it looks up seats, routes, desks and shoe lockers that must be there
    // already.
    LaySpots(campus.Within("Spots"));
    return world;
}

}  // namespace zv
