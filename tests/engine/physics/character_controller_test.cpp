/*
 * Moves a character controller over stairs, ramps, ledges and furniture and against walls, and
 * checks where it ends up. The fixture lays the ground and makes one controller, and Walk calls
 * Move directly without running frames, so the result depends on the moves alone. Distances to
 * walls have a small tolerance, while most heights are compared exactly, because standing on a
 * floor must give the floor's own height. The last test also counts the searches that the moves
 * cost.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/collider_set.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"
#include "support/yard.h"

namespace zv {
namespace {

class ControllerTest : public EngineTest {
protected:
    ControllerTest() { yard::Ground(GetScene()); }

    /// Moves as the protagonist does: a big fall, then a stride, in every frame.
    void Walk(Vec3 velocity, float seconds) {
        // Takes in whatever the test has built or moved since the last walk, before the first
        // move.
        GetScene().Awaken();
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            controller_.Move(kGravity * 0.1f);
            controller_.Move(velocity / 60.0f);
        }
    }

    // Must stay declared before controller_, whose initialiser adds its component to this node.
    Node& girl_ = GetScene().NewNode("Girl");
    CharacterController& controller_ = girl_.Add<CharacterController>();
};

TEST_F(ControllerTest, RunsUpAndDownStairsAtFullSpeedAndStandsExactlyOnTheFloor) {
    yard::Steps(GetScene(), {0, 0, 1});
    yard::Ramp(GetScene(), {5, 0, 1});
    // An upper floor with its top at 4, where both the stairs and the ramp arrive.
    yard::Block(GetScene(), {-5, 3.8f, 7}, {10, 4, 20});
    for (const float x : {0, 5}) {
        girl_.SetPosition({x, 3, 0});
        Walk(kZero, 0.1f);
        // At 5 m/s for 2 s she must reach z 10, so the climb may not cost her any speed along the
        // ground.
        Walk({0, 0, 5}, 2);
        EXPECT_NEAR(girl_.Position().z, 10, 0.01f) << x;
        EXPECT_EQ(girl_.Position().y, 4) << x;
        // The way down goes one frame at a time so that each can be checked: a single frame off
        // the ground would mean that she hops from step to step.
        for (int frame = 0; frame < 120; ++frame) {
            Walk({0, 0, -5}, 1 / 60.0f);
            ASSERT_TRUE(controller_.IsGrounded()) << x << " at z " << girl_.Position().z;
        }
        EXPECT_NEAR(girl_.Position().z, 0, 0.01f) << x;
        EXPECT_EQ(girl_.Position().y, 0) << x;
    }
}

TEST_F(ControllerTest, SlidesAlongAWallOfManyPiecesWithoutCatching) {
    // Twenty blocks side by side make one flat face at z 150. Their seams must not stop her, so
    // she slides the full 3 * 5 = 15 m from 101 to 116 while the wall holds her about 0.2 away.
    for (float x = 100; x < 120; ++x) yard::Block(GetScene(), {x, 0, 150}, {x + 1, 3, 150.2f});
    girl_.SetPosition({101, 0, 149.5f});
    Walk({3, 0, 3}, 5);
    EXPECT_NEAR(girl_.Position().x, 116, 0.02f);
    EXPECT_NEAR(girl_.Position().z, 149.8f, 0.015f);
    EXPECT_TRUE(controller_.Contacts().Sides);
}

TEST_F(ControllerTest, SlipsThroughADoorwayWhenAimedAtItsFrame) {
    yard::WallWithDoor(GetScene(), -5, 5, {0, 0, 1});
    for (const float x : {-0.47f, -0.4f, 0.32f, 0.47f}) {
        girl_.SetPosition({x, 0, 0});
        // Unhindered she would cover 2.4 m. Passing 1.8 leaves room for what she loses while she
        // slides round the frame.
        Walk({0, 0, 2}, 1.2f);
        EXPECT_GT(girl_.Position().z, 1.8f) << x;
    }
}

TEST_F(ControllerTest, IsStoppedByFurniturePeopleSteepSlopesAndThinWalls) {
    yard::Block(GetScene(), {-1, 0, 2}, {1, 0.43f, 3});
    GetScene().NewNode("Boy", {10, 0, 2.2f}).Add<CharacterController>();
    yard::Ramp(GetScene(), {20, 0, 2}, 2, 2.5f);
    yard::Block(GetScene(), {29, 0, 2}, {31, 3, 2.01f});
    for (const float x : {0, 10, 20, 30}) {
        girl_.SetPosition({x, 0, 0});
        // At 200 m/s one move covers 3.3 m, past the wall of 1 cm at z 2, so testing only the
        // place where the move ends would miss it.
        Walk({0, 0, x == 30 ? 200 : 3}, 2);
        EXPECT_NEAR(girl_.Position().z, 1.9f, 0.15f) << x;
        EXPECT_EQ(girl_.Position().y, 0) << x;
    }
}

TEST_F(ControllerTest, CrouchesUnderThingsBumpsItsHeadAndFallsOffLedges) {
    yard::Block(GetScene(), {-1, 1.2f, 1}, {1, 1.4f, 3});
    Walk(kForward, 2);
    EXPECT_LT(girl_.Position().z, 1);
    controller_.SetHeight(0.9f);
    // Half of 0.9 above a centre at 0.55 puts her top at 1.0, which fits under the block's
    // underside at 1.2 and leaves the 0.2 that she can rise.
    controller_.SetCenter({0, 0.55f, 0});
    Walk(kForward, 1);
    EXPECT_TRUE(controller_.Move(kUp).Above);
    EXPECT_NEAR(girl_.Position().y, 0.2f, 0.02f);

    girl_.SetPosition({0, 1.4f, 2.1f});
    // Takes her to z 3.1, a tenth past the edge at 3 and less than her radius, so the block still
    // carries her. The next 0.3 m takes her clear of it.
    Walk(kForward, 1);
    EXPECT_EQ(girl_.Position().y, 1.4f) << "her heels are still on it";
    Walk(kForward, 0.3f);
    EXPECT_EQ(girl_.Position().y, 0);
}

TEST_F(ControllerTest, IsEasedOutOfADoorThatShutsOnItAndWorksWithNoRadius) {
    // The block closes over the spot where she stands. Its near face at -0.02 is the shortest way
    // out, and she is moved there though she does not walk.
    yard::Block(GetScene(), {-2, 0, -0.02f}, {2, 2, 0.1f});
    Walk(kZero, 0.5f);
    EXPECT_NEAR(girl_.Position().z, -0.23f, 0.015f);
    controller_.SetRadius(0);
    Walk(kForward, 1);
    EXPECT_NEAR(girl_.Position().z, -0.03f, 0.01f);
    EXPECT_EQ(girl_.Position().y, 0);
}

TEST_F(ControllerTest, AStudentsPassesSeatsButNotWallsOrFloors) {
    controller_.PassesFurniture = true;
    yard::Block(GetScene(), {-1, 0, 1}, {1, 0.76f, 2});
    yard::Block(GetScene(), {-9, 0, 3}, {9, 3, 3.2f});
    Walk({0.1f, 0, 1}, 5);
    EXPECT_NEAR(girl_.Position().x, 0.5f, 0.01f);
    // The wall at 3 stops her, but only 0.05 away, much closer than the 0.2 or so at which the
    // controller stops in the other tests.
    EXPECT_NEAR(girl_.Position().z, 2.95f, 0.02f);
    EXPECT_EQ(girl_.Position().y, 0);
}

// A student settling at her spot moves a centimetre or so in every step; each move must not search the whole school
// again, and yet must see a wall that has moved since.
TEST_F(ControllerTest, AStudentSettlingSearchesOnlyWhenSheLeavesWhatSheGatheredOrItChanges) {
    controller_.PassesFurniture = true;
    BoxCollider& wall = yard::Block(GetScene(), {-9, 0, 1}, {9, 3, 1.2f});
    const ColliderSet& colliders = Physics::Of(GetScene()).Colliders();
    // Steps a tenth of the remaining way each time, with a slight pull down, and returns how many
    // searches the sixty moves took.
    const auto settle = [&](Vec3 spot) {
        GetScene().Awaken();
        const std::uint64_t before = colliders.Searches();
        for (int step = 0; step < 60; ++step) controller_.Move((spot - girl_.Position()) * 0.1f + kGravity * 0.001f);
        return colliders.Searches() - before;
    };
    constexpr std::uint64_t kFewSearches = 8;
    EXPECT_LE(settle({0, 0, 2}), kFewSearches);
    EXPECT_GT(girl_.Position().z, 0.85f);
    EXPECT_LT(girl_.Position().z, 1);

    // Moves the wall further off. Had she kept what she gathered before, she would still stop
    // short of 1.
    wall.GetNode().SetZ(1.7f);
    EXPECT_LE(settle({0, 0, 2}), kFewSearches);
    EXPECT_GT(girl_.Position().z, 1.45f);
    EXPECT_LT(girl_.Position().z, 1.6f);
    EXPECT_EQ(girl_.Position().y, 0);
}

}  // namespace
}  // namespace zv
