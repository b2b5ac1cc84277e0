#include "engine/animation/hanging_chains.h"

#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace zv {
namespace {

// A lock that runs down and back from a head, as hair does.
class HangingChainsTest : public EngineTest {
protected:
    Node& head = GetScene().NewNode("Head");
    Node& lock = head.AddChild("Lock", {0, 0.16f, -0.12f});
    Node& tip = lock.AddChild("Tip", {0, -0.15f, -0.03f});
    HangingChains& chains = head.Add<HangingChains>();

    HangingChainsTest() { chains.Chains.Add(lock); }

    /// Which way the lock runs in the world.
    Vec3 Along() const { return Normalized(tip.Position() - lock.Position()); }
};

// Up to a lean of 90 degrees it keeps its shape; upside down it hangs straight down; past half way it is on its way.
TEST_F(HangingChainsTest, TheLockFallsTowardsTheGroundAsTheHeadTipsOver) {
    const Vec3 rest = Normalized(tip.LocalPosition());
    struct Case {
        float Tilt;
        bool Kept, Down;
    };
    for (const Case& c : {Case{0, true, false}, Case{60, true, false}, Case{90, true, false}, Case{130, false, false},
                          Case{180, false, true}}) {
        head.SetRotation(Euler(c.Tilt, 0, 0));
        RunFrames();
        const Vec3 kept = head.TransformDirection(rest);
        EXPECT_EQ(Distance(Along(), kept) < 1e-3f, c.Kept) << c.Tilt;
        EXPECT_EQ(glm::dot(Along(), -kUp) > 0.999f, c.Down) << c.Tilt;
        if (!c.Kept) {
            EXPECT_GT(glm::dot(Along(), -kUp), glm::dot(kept, -kUp)) << c.Tilt;
        }
    }
}

TEST_F(HangingChainsTest, SwitchedOffTheLockTakesBackItsShape) {
    const Quat rest = lock.LocalRotation();
    head.SetRotation(Euler(180, 0, 0));
    RunFrames();
    ASSERT_GT(Angle(lock.LocalRotation(), rest), 90);
    chains.SetEnabled(false);
    EXPECT_LT(Angle(lock.LocalRotation(), rest), 1e-2f);
}

}  // namespace
}  // namespace zv
