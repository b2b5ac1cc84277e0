/*
 * Builds the school anew for each test, loads its navigation mesh and checks that the places where
 * the game sends people can be reached on foot. Most checks end in ExpectWalkable, which wants a
 * complete path from the gate and a mesh point close to the goal; ExpectReachable and ExpectRoute
 * only choose the points and the tolerance. The last test does not take the mesh's word for it and
 * moves a character controller along the corners of the paths.
 */
#include "content/school/school_world.h"

#include <set>

#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "support/engine_test.h"

namespace zv {
namespace {

// These codes serve directly as indices into Seats, Podiums and FacultyDesks. Seats is also asked
// for 0 and 1, which hold the staff seats.
constexpr int kClasses[] = {11, 12, 21, 22, 31, 32};

class SchoolWorldTest : public EngineTest {
protected:
    SchoolWorldTest() : world_(BuildSchoolWorld(GetScene())) {
        Navigation::Of(GetScene()).LoadAsset(kSchoolNavMesh);
        RunFrames();
    }

    /// Someone from the gate gets to within `reach` of the point.
    void ExpectWalkable(std::string_view what, Vec3 point, float reach = 0.25f) {
        const NavPath path = Navigation::Of(GetScene()).FindPath({0, 0, school::kGateZ}, point);
        const std::string place = fmt::format("{} at ({}, {}, {})", what, point.x, point.y, point.z);
        // A failed ASSERT leaves only this helper, so the caller goes on to its next point and one
        // run can report several bad places.
        ASSERT_TRUE(path.Complete) << place;
        // The goal's distance from the mesh is checked apart from the path. A goal 0.3 off the
        // mesh fails at the default reach of 0.25 but passes at the 0.75 that ExpectReachable
        // gives.
        const std::optional<Vec3> nearest = Navigation::Of(GetScene()).NearestPoint(point);
        EXPECT_LE(Distance(nearest.value(), point), reach) << place;
    }

    /// A seat is itself an obstacle, so the mesh ends a step short of it.
    void ExpectReachable(std::string_view what, Ref<Node> spot) {
        ASSERT_TRUE(spot) << what;
        ExpectWalkable(what, spot->Position(), 0.75f);
    }

    void ExpectRoute(std::string_view what, Ref<Node> route) {
        // A route without points must fail here, or the loop below would check nothing and pass.
        ASSERT_TRUE(route && route->ChildCount() > 0) << what;
        for (const Node* point : route->Children()) ExpectWalkable(what, point->Position());
    }

    const SchoolWorld world_;
};

TEST_F(SchoolWorldTest, EveryIdCanWalkToAllItsSpots) {
    // The lists are indexed by id, from 1 up to and including kLastId; entry 0 is not looked at.
    for (int id = 1; id <= SchoolWorld::kLastId; ++id) {
        SCOPED_TRACE(id);
        for (const SpotList* list : {&world_.SpawnPositions, &world_.Hangouts, &world_.LunchSpots, &world_.Clubs,
                                     &world_.HidingSpots, &world_.GoAwaySpots, &world_.EntranceVectors}) {
            ExpectReachable(list->Root->Name(), list->List[id]);
        }
        for (const SpotList* routes : {&world_.Patrols, &world_.SearchPatrols, &world_.CleaningSpots}) {
            ExpectRoute(routes->Root->Name(), routes->List[id]);
        }
        const Node& locker = *world_.Lockers.List[id];
        // The point tested lies half a unit in front of the locker and has the strict default
        // reach, not a seat's.
        ExpectWalkable("locker", locker.Position() + locker.Forward() * 0.5f);
    }
}

TEST_F(SchoolWorldTest, NoTwoStudentsShareASpot) {
    for (const SpotList* list : {&world_.SpawnPositions, &world_.Lockers, &world_.Hangouts, &world_.LunchSpots}) {
        for (int id = 1; id < 90; ++id) {
            // Keeping other below id compares each pair once, which makes 89 * 88 / 2 = 3916 pairs
            // a list. Ids from 90 up are not compared.
            for (int other = 1; other < id; ++other) {
                EXPECT_GT(Distance(list->List[id]->Position(), list->List[other]->Position()), 0.4f)
                    << list->Root->Name() << " of " << id << " and " << other;
            }
        }
    }
}

TEST_F(SchoolWorldTest, EverySeatAndSharedSpotCanBeWalkedTo) {
    for (const int code : kClasses) {
        for (int seat = 1; seat <= 15; ++seat) {
            const Node& spot = *world_.Seats[code].List[seat];
            ExpectReachable("seat", world_.Seats[code].List[seat]);
            // The product is positive only if the seat faces away from x 0 on its own side. A seat
            // at x 24 facing along +x gives 24, one facing along z gives 0 and fails, and one
            // nearer than 20 to the axis fails whichever way it faces.
            EXPECT_GT(spot.Forward().x * spot.Position().x, 20) << "seats face away from x 0";
        }
        ExpectReachable("podium", world_.Podiums.List[code]);
        ExpectReachable("faculty desk", world_.FacultyDesks[code]);
    }
    for (const int staff : {0, 1}) ExpectReachable("staff seat", world_.Seats[staff].List[1]);
    for (int number = 1; number <= 10; ++number) {
        ExpectReachable(world_.MeetSpotNames[number], world_.MeetSpots.List[number]);
        ExpectReachable("teleport", world_.TeleportSpots[number]);
    }
    for (int number = 1; number <= 6; ++number) {
        for (const auto* routes : {&world_.Windows, &world_.Desks, &world_.Floors, &world_.Toilets, &world_.Rooftops}) {
            ExpectRoute("cleaning", (*routes)[number]);
        }
    }
    // Toilets has an entry 0 as well, which the loop from 1 to 6 passes by.
    ExpectRoute("cleaning", world_.Toilets[0]);
    ExpectRoute("waiting", world_.ChangingBooths[ClubType::MartialArts]->Find("WaitSpots"));
    for (const Ref<Node>& booth : world_.ChangingBooths) {
        // An index without a booth holds a null entry, which is no failure.
        if (booth) ExpectWalkable("booth", booth->Position());
    }

    const SchoolSpots& s = world_.Spots;
    for (const Ref<Node>& spot : {s.SuitorConfessionSpot, s.RivalConfessionSpot, s.ConfessionWaypoint, s.ConfessionSpot,
                                  s.FemaleCoupleSpot,     s.MaleCoupleSpot,      s.FemaleStalkSpot,    s.MaleStalkSpot,
                                  s.FemaleVomitSpot,      s.MaleVomitSpot,       s.FemaleWashSpot,     s.MaleWashSpot,
                                  s.ChangeSpot,           s.BatheSpot,           s.FastBatheSpot,      s.RavozaLocker,
                                  s.SuitorLocker,         s.RomanceSpot,         s.SuitorSpot,         s.FountainSpot,
                                  s.BrokenSpot,           s.MournSpot,           s.ShameSpot,          s.SlaveSpot,
                                  s.SacrificeSpot,        s.GoAwaySpot,          s.EdgeOfGrid,         s.Exit}) {
        ExpectReachable(spot->Name(), spot);
    }
    // Exit has just passed ExpectReachable, so the mesh itself must lead down there: within 0.75
    // of a point below -2.5 means lower than -1.75.
    EXPECT_LT(s.Exit->Position().y, -2.5f) << "those who leave must drop out of the scene on the way";
}

TEST_F(SchoolWorldTest, EveryNamedPlaceOnAFloorCanBeWalkedTo) {
    for (const auto& [name, places] : world_.NamedPlaces) {
        for (const Ref<Node>& place : places) {
            const Vec3 position = place->Position();
            // Growing the box by 0.01 makes a place that lies right on its border count as
            // reserved despite rounding.
            const bool is_reserved = std::ranges::any_of(
                world_.Reserved, [&](const Bounds& box) { return box.Grown(0.01f).Contains(position); });
            // The remainder is the signed distance to the nearest multiple of the storey. With a
            // storey of 4, a height of 3.995 gives -0.005 and counts as on the floor, where
            // std::fmod would give 3.995.
            const bool is_on_floor = std::abs(std::remainder(position.y, school::kStorey)) < 0.01f;
            if (place->Name().ends_with(" Place") && is_on_floor && !is_reserved) ExpectReachable(name, place);
        }
    }
}

TEST_F(SchoolWorldTest, EveryDoorCanBeWalkedThroughAndAllRoomIdsHaveOne) {
    std::set<int> room_ids;
    std::set<std::array<float, 3>> positions;
    for (const SchoolDoor& door : world_.Doors) {
        const Vec3 position = door.Root->Position();
        for (const float side : {-0.8f, 0.8f}) ExpectWalkable(door.RoomName, position + door.Root->Forward() * side);
        const Vec3 step = door.Root->Forward() * 0.8f;
        // Both sides could be reachable by a way round through another door. They lie 1.6 apart,
        // so a path shorter than 2 has to lead through this doorway.
        EXPECT_LT(Navigation::Of(GetScene()).FindPath(position - step, position + step).Length(), 2) << door.RoomName;
        // insert reports in second whether the position was new, so two doors in the same place
        // fail.
        EXPECT_TRUE(positions.insert({position.x, position.y, position.z}).second);
        room_ids.insert(door.RoomID);
    }
    for (int id = 1; id <= school::kLastRoomId; ++id) EXPECT_TRUE(room_ids.contains(id)) << id;
}

TEST_F(SchoolWorldTest, TheGroundThatTheGameCountsOnIsFree) {
    for (const Vec3& point :
         {Vec3(12, 0, 26), Vec3(12, 0, 28), Vec3(-80.75f, 0, -2.75f), Vec3(0, 0, 79), Vec3(0, 0, -75), Vec3(0, 0, -36),
          Vec3(0, 0, -2.5f), Vec3(0, 0, -99.5f), Vec3(2.875f, 0, -35.625f), Vec3(-33, 0, 30), Vec3(48, 0, -44),
          Vec3(0, 12, -25), Vec3(0, 12, -28.5f)}) {
        ExpectWalkable("fixed point", point);
    }
    // The areas are flat, so Min.y is the height at which the loops below test their points.
    std::vector<Bounds> open{
        {{-71, 0, -14}, {-61, 0, 14}}, {{-28, 0, -15}, {-23, 0, -7}}, {{-0.5f, 0, -100}, {0.5f, 0, -50}}};
    // Each of the four heights gets two strips along x, at z -20 and 20, and two along z, at x -20
    // and 20: 16 areas on top of the three above.
    for (const float y : {0, 4, 8, 12}) {
        for (const float side : {-20, 20}) {
            open.push_back(Bounds::Around({0, y, side}, {42, 0, 2}));
            open.push_back(Bounds::Around({side, y, -4}, {2, 0, 66}));
        }
    }
    for (const Bounds& area : open) {
        // Steps of one unit include both ends, so the first area is tested at 11 by 29 points.
        for (float x = area.Min.x; x <= area.Max.x; ++x) {
            for (float z = area.Min.z; z <= area.Max.z; ++z) ExpectWalkable("open ground", {x, area.Min.y, z});
        }
    }
}

TEST_F(SchoolWorldTest, ThePlayersControllerClimbsToTheRoofThePoolAndTheHill) {
    // The controller is to be stopped by the building only, not by shut doors.
    for (const SchoolDoor& door : world_.Doors) {
        for (const Ref<Node>& leaf : door.Leaves) leaf->SetActive(false);
    }
    Node& walker = GetScene().NewNode("Walker", world_.Place("ProtagonistStart").Position());
    auto& controller = walker.Add<CharacterController>();
    RunFrames();
    for (const Vec3& goal :
         {Vec3(20, 12, -30), Vec3(-20, 0, -30), Vec3(-20, 12, 30), Vec3(50, 4, 31), Vec3(0, 6, 98)}) {
        // Each path starts where the walker has ended up, so the goals form one long walk in this
        // order.
        for (const Vec3& corner : Navigation::Of(GetScene()).FindPath(walker.Position(), goal).Corners) {
            // The limit ends a walk against an obstacle: 3000 moves of 0.08 are 240 units. Only
            // the flat distance counts, so the controller has to gain the height by itself.
            for (int step = 0; step < 3000 && Length(Flat(corner - walker.Position())) > 0.15f; ++step) {
                // The downward part of each move keeps the walker on the ground where the way
                // descends.
                controller.Move(Normalized(Flat(corner - walker.Position())) * 0.08f - kUp * 0.08f);
            }
        }
        ASSERT_LT(Distance(walker.Position(), goal), 0.3f)
            << "stuck at x " << walker.Position().x << ", z " << walker.Position().z;
        // The check above forgives up to 0.3 in any direction; the height must be right to 0.005,
        // so that she stands on the surface and neither floats nor sinks.
        EXPECT_NEAR(walker.Position().y, goal.y, 0.005f);
    }
}

}  // namespace
}  // namespace zv
