/*
 * Lets rigid bodies fall, rest, be carried and hit things, and checks their places and the
 * collisions they report. Crate makes a box with a body on it, and BumpLog, added to the same
 * node, gathers the names of the nodes it strikes. Time is run in seconds before each check, so
 * the tests look at where a body ends and not at the way there.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/contact.h"
#include "support/engine_test.h"
#include "support/yard.h"

namespace zv {
namespace {

class BumpLog : public Behaviour {
public:
    std::vector<std::string> Names;

    void OnCollisionEnter(const Contact& contact) override { Names.push_back(contact.Other.GetNode().Name()); }
};

class RigidbodyTest : public EngineTest {
protected:
    Rigidbody& Crate(Vec3 position, float size = 0.4f) {
        Node& node = GetScene().NewNode("Crate", position);
        // The box is raised by half its size so that the node sits at its bottom; a crate at rest
        // then has the height of the floor under it.
        node.Add<BoxCollider>(Vec3(size), Vec3(0, size / 2, 0));
        return node.Add<Rigidbody>();
    }
};

TEST_F(RigidbodyTest, AForceLastsOneStep) {
    Rigidbody& body = GetScene().NewNode("Spill", kZero, {0, 90, 0}).Add<Rigidbody>();
    body.UseGravity = false;
    body.AddRelativeForce(kForward * 250.0f);
    RunSeconds(1);
    // The turn makes the body's forward the world's x. A force of 250 through one step of 0.02 s
    // gives a unit mass 5 m/s, and a force that lasted longer would give more.
    EXPECT_LT(Distance(body.Velocity(), {5, 0, 0}), 1e-4f);
    EXPECT_NEAR(body.GetNode().Position().x, 5, 0.11f);
}

TEST_F(RigidbodyTest, RestsOnTheFloorUntilItIsMovedOrTheFloorGoes) {
    yard::Ground(GetScene());
    Collider& shelf = yard::Block(GetScene(), {-1, 0.9f, -1}, {1, 1, 1});
    Rigidbody& crate = Crate({0, 2, 0});
    const BumpLog& bumps = crate.GetNode().Add<BumpLog>();
    RunSeconds(4);
    EXPECT_TRUE(crate.IsResting());
    EXPECT_NEAR(crate.GetNode().Position().y, 1, 0.005f);
    // Settling must not count as new collisions, so the shelf is reported once.
    EXPECT_EQ(bumps.Names.size(), 1u);

    // The crate is at rest by now and must notice that its support has gone. Being set down in
    // mid-air, further on, must rouse it in the same way.
    shelf.GetNode().Destroy();
    RunSeconds(4);
    EXPECT_NEAR(crate.GetNode().Position().y, 0, 0.005f);
    crate.GetNode().SetPosition({50, 3, 0});
    RunSeconds(2);
    EXPECT_LT(Distance(crate.GetNode().Position(), {50, 0, 0}), 0.02f);
}

TEST_F(RigidbodyTest, FollowsTheHandWhileFrozenAndIgnoresWhomItIsToldTo) {
    yard::Ground(GetScene());
    Node& girl = GetScene().NewNode("Girl");
    Rigidbody& crate = Crate(kZero);
    crate.GetNode().Get<Collider>()->IgnoreCollision(girl.Add<CharacterController>());
    crate.SetConstraints(Freeze::All);
    crate.GetNode().AttachTo(girl, {0, 1, 0});
    girl.SetX(5);
    RunSeconds(1);
    EXPECT_EQ(crate.GetNode().Position(), Vec3(5, 1, 0));

    crate.GetNode().SetParent(nullptr);
    // Let go at her own spot, the crate must fall through her to the floor, because the pair
    // ignores each other.
    crate.SetConstraints(Freeze::None);
    RunSeconds(2);
    EXPECT_LT(Distance(crate.GetNode().Position(), {5, 0, 0}), 0.02f);
}

TEST_F(RigidbodyTest, ReportsLandingOnSomeoneAndNeverTunnels) {
    yard::Block(GetScene(), {-50, -0.02f, -50}, {50, 0, 50});
    GetScene().NewNode("Boy").Add<CharacterController>();
    const BumpLog& bumps = Crate({0, 8, 0}).GetNode().Add<BumpLog>();
    Rigidbody& pellet = Crate({5, 3, 0}, 0.02f);
    // At 200 m/s the pellet covers 4 m in a step of 0.02 s, against a floor 2 cm thick.
    pellet.SetVelocity({0, -200, 0});
    RunSeconds(3);
    ASSERT_FALSE(bumps.Names.empty());
    EXPECT_EQ(bumps.Names[0], "Boy");
    EXPECT_NEAR(pellet.GetNode().Position().y, 0.01f, 0.02f);
}

}  // namespace
}  // namespace zv
