/*
 * Bakes small worlds of blocks and walls, loads the mesh into the scene's Navigation and sends
 * movers across it. A test places its geometry first, then bakes, then calls Send, which gives
 * each mover a target node of its own. ExpectArrival does most of the judging: it follows the
 * movers until they stand exactly on their targets and fails on a jump or a crossed wall. Other
 * tests ask for paths directly or spoil the baked bytes.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/mover.h"
#include "engine/navigation/nav_bake.h"
#include "engine/navigation/obstacles.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"
#include "support/yard.h"

namespace zv {
namespace {

class NavigationTest : public EngineTest {
protected:
    void BuildSchool() {
        yard::Block(GetScene(), {-20, -1, -30}, {60, 0, 20});
        seats_ = yard::Schoolhouse(GetScene(), 4);
        Bake();
    }

    /// Two yards with one doorway between them, at the origin.
    void BuildDoorway() {
        yard::Block(GetScene(), {-10, -1, -10}, {10, 0, 10});
        yard::WallWithDoor(GetScene(), -10, 10, kZero);
        Bake();
    }

    // Whatever should shape the mesh must be in the scene before this call. What is added later
    // isn't in the baked bytes.
    void Bake() {
        Nav().Load(BakeNavMesh(GetScene()));
        GetScene().Awaken();
    }

    Navigation& Nav() { return Navigation::Of(GetScene()); }

    Mover& Send(Vec3 from, Vec3 to, float speed = 4) {
        Mover& mover = GetScene().NewNode("Student", from).Add<Mover>();
        mover.Target = GetScene().NewNode("Spot", to);
        mover.Speed = speed;
        return mover;
    }

    static Vec3 Where(const Mover& mover) { return mover.GetNode().Position(); }
    // The comparison is exact, with no tolerance, so a mover has to end on the very position of
    // its target.
    static bool Arrived(const Mover* mover) { return Where(*mover) == mover->Target->Position(); }

    /// Runs until all are exactly at their targets, checking that none jumps or goes through a wall on the way.
    void ExpectArrival(const std::vector<Mover*>& movers, float seconds) {
        // Taken when the check begins, so a teleport made just before it doesn't count as a jump.
        std::vector<Vec3> last;
        for (const Mover* mover : movers) last.push_back(Where(*mover));
        RunUntil(
            [&] {
                for (size_t i = 0; i < movers.size(); ++i) {
                    const Vec3 now = Where(*movers[i]);
                    // At speed 4 a mover may go 4 * kStepLength between two looks, plus a
                    // centimetre for rounding.
                    EXPECT_LE(Length(Flat(now - last[i])), movers[i]->Speed * Time::kStepLength + 0.01f);
                    // The line is raised by kUp so that it runs clear of the floor.
                    EXPECT_FALSE(Physics::Of(GetScene()).LinecastStructure(last[i] + kUp, now + kUp))
                        << "through a wall to " << now.x << ", " << now.y << ", " << now.z;
                    last[i] = now;
                }
                // Stops at the first failure, which would otherwise be reported again at every
                // look until time runs out.
                return HasFailure() || std::ranges::all_of(movers, Arrived);
            },
            seconds);
        for (const Mover* mover : movers) {
            const Vec3 at = Where(*mover);
            ASSERT_TRUE(Arrived(mover)) << "stopped at " << at.x << ", " << at.y << ", " << at.z;
        }
    }

    std::vector<Vec3> seats_;
};

TEST_F(NavigationTest, FindsAPathToEverySeatOnEveryFloorAndNoneIntoASealedRoom) {
    // A solid block, put down before BuildSchool bakes. The point asked for below, at -12.5 and
    // 7.5, is its middle.
    yard::Block(GetScene(), {-15, 0, 5}, {-10, 3, 10});
    BuildSchool();
    const Vec3 gate(0, 0, -25);
    for (const Vec3& seat : seats_) {
        const NavPath path = Nav().FindPath(gate, seat);
        ASSERT_TRUE(path.Complete) << seat.x << ", " << seat.y << ", " << seat.z;
        // The path ends on the seat itself and not on the nearest point of the mesh; exact arrival
        // depends on that.
        EXPECT_EQ(path.Corners.back(), seat);
    }
    EXPECT_TRUE(Nav().FindPath(gate, {20, 12, 5}).Complete) << "the roof";
    EXPECT_FALSE(Nav().FindPath(gate, {-12.5f, 0, 7.5f}).Complete);
    EXPECT_FALSE(Nav().FindPath(gate, {0, -100, 0}).Complete);
}

TEST_F(NavigationTest, AWholeSchoolChangesSeatsAndEachArrivesExactly) {
    BuildSchool();
    std::vector<Mover*> movers;
    const float speeds[] = {2, 4, 7.5f};
    for (size_t i = 0; i < 100; ++i) {
        // Mover 1 goes from seat 7 to seat 143, both wrapped round the number of seats, at speed
        // 4.
        movers.push_back(&Send(seats_[i * 7 % seats_.size()], seats_[(i * 53 + 90) % seats_.size()], speeds[i % 3]));
    }
    ExpectArrival(movers, 90);
}

TEST_F(NavigationTest, TwoCrowdsPassThroughOneDoorway) {
    BuildDoorway();
    std::vector<Mover*> movers;
    for (int i = 0; i < 60; ++i) {
        // Pairs share a column, one on each side of the wall: 0 starts at (-2.5, 0, -3), 1 at
        // (-2.5, 0, 3) and 59 at (2.5, 0, 7). Each goes to the point opposite through the origin,
        // so all straight lines meet in the doorway.
        const Vec3 start(i / 2 % 6 - 2.5f, 0, (3 + i / 12) * (i % 2 ? 1 : -1));
        movers.push_back(&Send(start, -start, 1));
    }
    ExpectArrival(movers, 30);
}

TEST_F(NavigationTest, StepsRoundOthersAndFacesItsWay) {
    BuildDoorway();
    Mover& east = Send({-4, 0, 3}, {4, 0, 3}, 1);
    Mover& west = Send({4, 0, 3}, {-4, 0, 3}, 1);
    Mover& runner = Send({-8, 0, 7}, {8, 0, 7});
    const Node& standing = GetScene().NewNode("Standing", {0, 0, 7}).Add<NavObstacle>().GetNode();
    float closest = kUnlimited;
    // East and west need 8 s for their 8 units, which leaves half a second for stepping round each
    // other.
    EXPECT_TRUE(RunUntil(
        [&] {
            closest = std::min({closest, Distance(Where(east), Where(west)), standing.DistanceTo(Where(runner))});
            return Arrived(&east) && Arrived(&west) && Arrived(&runner);
        },
        8.5f));
    EXPECT_GT(closest, 0.42f);
    EXPECT_NEAR(east.GetNode().EulerAngles().y, 90, 10);
}

TEST_F(NavigationTest, FollowsALiveTargetObeysItsSwitchesAndCarriesOnFromATeleport) {
    BuildDoorway();
    Mover& mover = Send({5, 0, 5}, {5, 0, 8});
    mover.CanMove = false;
    RunSeconds(1);
    EXPECT_EQ(Where(mover), Vec3(5, 0, 5));

    mover.CanMove = true;
    // A few frames let it find the path to (5, 0, 8) before searching is switched off and the
    // target moves.
    RunFrames(5);
    mover.CanSearch = false;
    mover.Target->SetPosition({5, 0, -5});
    RunSeconds(2);
    EXPECT_EQ(Where(mover), Vec3(5, 0, 8)) << "the end of the path it had";

    mover.CanSearch = true;
    RunSeconds(1);
    // Right beside the wall and on the wrong side of it. The way through the door is about 16
    // units, or 4 s.
    mover.GetNode().SetPosition({-9, 0, 0.15f});
    ExpectArrival({&mover}, 6);
    EXPECT_TRUE(mover.ReachedEnd());
}

TEST_F(NavigationTest, PassesShutDoorsButWaitsAtABarrier) {
    // Door and barrier both go in before the bake. The door is passable, so it neither closes the
    // path nor counts as a wall in ExpectArrival.
    yard::Block(GetScene(), {-0.5f, 0, -0.02f}, {0.5f, 2.2f, 0.02f}).AsPassable();
    NavBarrier& gate = GetScene().NewNode("Gate").Add<NavBarrier>(Vec3(1, 2, 0.2f), kUp);
    BuildDoorway();
    Mover& mover = Send({0, 0, 5}, {0, 0, -5});
    RunSeconds(3);
    // The end reached here is that of the path, which stops short of the barrier, and not the
    // target.
    EXPECT_TRUE(mover.ReachedEnd());
    EXPECT_NEAR(Where(mover).z, 0.5f, 0.25f);
    gate.SetEnabled(false);
    ExpectArrival({&mover}, 2);
}

TEST_F(NavigationTest, WalksStraightWhereThereIsNoMesh) {
    // The distance is 5, from sides of 3 and 4, so at speed 1 there is hardly time for a detour.
    ExpectArrival({&Send(kZero, {3, 0, 4}, 1)}, 5.1f);
}

TEST_F(NavigationTest, BakesTheSameBytesEachTimeAndRefusesDamagedOnes) {
    EXPECT_THROW(BakeNavMesh(GetScene()), Error);
    BuildDoorway();
    // There is no ground at a height of 50 for the seed to start from.
    EXPECT_THROW(BakeNavMesh(GetScene(), {.Seeds = {{0, 50, 0}}}), Error);
    std::string baked = BakeNavMesh(GetScene());
    EXPECT_TRUE(baked == BakeNavMesh(GetScene()));

    EXPECT_THROW(Nav().Load(baked.substr(0, 11)), Error);
    // One flipped bit in the middle is enough for a refusal.
    baked[baked.size() / 2] ^= 1;
    EXPECT_THROW(Nav().Load(baked), Error);
    EXPECT_TRUE(Nav().FindPath({5, 0, 5}, {5, 0, -5}).Complete) << "the old mesh is kept";
}

}  // namespace
}  // namespace zv
