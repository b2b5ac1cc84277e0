/*
 * Checks where and how large a corpse's blood pools form while the body lies still, is dragged, is
 * held up or is off the grounds, and that a scream burst removes itself. The Bleeding fixture
 * wires a spawner to a pool template and to a parent node under which the copies gather in the
 * order they were spawned, so Pool(0) is the oldest. The tests move the spawner, let time pass and
 * read the parent's children.
 */
#include "content/effects/particles.h"
#include "crime/blood/blood_effects.h"
#include "crime/blood/blood_pool_script.h"
#include "crime/blood/blood_pool_spawner_script.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "player/charms.h"
#include "state/globals/player_globals.h"
#include "support/engine_test.h"

namespace zv {
namespace {

/// A corpse's blood source over a bare floor, with the pool it copies.
class Bleeding : public EngineTest {
protected:
    Bleeding() {
        Node& pool = GetScene().NewTemplate("BloodPool").SetTag("Puddle").SetLocalScale(kLeastPoolSize);
        pool.Add<BoxCollider>(Vec3(0.85f, 0.85f, 0.08f)).AsTrigger();
        pool.Add<BloodPoolScript>();
        Node& node = GetScene().NewNode("BloodSpawner");
        spawner_ = node.Add<BloodPoolSpawnerScript>();
        spawner_->BloodPool = pool;
        spawner_->BloodParent = parent_;
        // One node serves as the spawner, the hips and the collider's owner, so moving it moves
        // the whole source of blood.
        spawner_->Hips = node;
        spawner_->MyCollider = node.Add<SphereCollider>(0.2f).AsTrigger();
    }

    BloodPoolSpawnerScript& Spawner() { return *spawner_; }
    Node& Parent() { return *parent_; }
    BloodPoolScript& Pool(int index) { return *parent_->Child(index).Get<BloodPoolScript>(); }

private:
    // This initializer runs before the constructor's body, which hands the node on to the spawner.
    Ref<Node> parent_ = GetScene().NewNode("BloodParent");
    Ref<BloodPoolSpawnerScript> spawner_;
};

TEST_F(Bleeding, AStillBodyLeavesOnePoolThatGrowsUnderIt) {
    Spawner().GetNode().SetPosition({3, 0.1f, 4});
    RunSeconds(3);
    ASSERT_EQ(Parent().ChildCount(), 1);
    EXPECT_EQ(Pool(0).GetNode().Position(), Vec3(3, kDecalLift, 4));
    EXPECT_GT(Pool(0).GetNode().LocalScale().x, 0.9f);
}

TEST_F(Bleeding, ADraggedBodyLeavesTwentyPoolsThatDwindleAndThenStops) {
    // Thirty stops, 1.5 apart, offer more places than the twenty pools that may form.
    for (int step = 0; step < 30; ++step) {
        Spawner().GetNode().SetPosition({step * 1.5f, 4.1f, 0});
        RunSeconds(0.2f);
    }
    ASSERT_EQ(Parent().ChildCount(), 20);
    EXPECT_EQ(Pool(0).GetNode().Position().y, 4 + kDecalLift) << "on the floor under it";
    // The first ten pools aim at full size, and each later one at a tenth less: pool 10 at 0.9,
    // pool 19 at 0.
    EXPECT_FLOAT_EQ(Pool(9).TargetSize, 1);
    EXPECT_FLOAT_EQ(Pool(10).TargetSize, 0.9f);
    EXPECT_FLOAT_EQ(Pool(19).TargetSize, 0);
    EXPECT_FALSE(Spawner().GetNode().IsActiveSelf());
}

TEST_F(Bleeding, APoolWipedAwayIsBledAgain) {
    RunSeconds(1);
    ASSERT_EQ(Parent().ChildCount(), 1);
    Parent().Child(0).Destroy();
    RunSeconds(1);
    EXPECT_EQ(Parent().ChildCount(), 1);
    // PoolsSpawned still counts the pool that was wiped away, while NearbyBlood counts only the
    // one that lies there now.
    EXPECT_EQ(Spawner().PoolsSpawned, 2);
    EXPECT_EQ(Spawner().NearbyBlood, 1);
}

TEST_F(Bleeding, NoPoolFormsUnderABodyHeldUpOrBeyondTheGrounds) {
    Spawner().GetNode().SetPosition({0, 0.5f, 0});
    RunSeconds(1);
    EXPECT_EQ(Parent().ChildCount(), 0) << "held up";
    Spawner().GetNode().SetPosition({130, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(Parent().ChildCount(), 0) << "beyond the grounds";
}

TEST_F(Bleeding, TheSmallPoolCharmHalvesEveryPool) {
    PlayerGlobals::CharmEquipped = kSmallPoolCharm;
    for (int step = 0; step < 12; ++step) {
        Spawner().GetNode().SetPosition({step * 1.5f, 0, 0});
        RunSeconds(0.2f);
    }
    ASSERT_EQ(Parent().ChildCount(), 12);
    EXPECT_FLOAT_EQ(Pool(0).TargetSize, 0.5f);
    // Pool 11 would aim at 0.8 without the charm, and half of that is 0.4.
    EXPECT_FLOAT_EQ(Pool(11).TargetSize, 0.4f);
}

using BloodyScream = EngineTest;

TEST_F(BloodyScream, ScreamsAndIsGoneWithItsSpray) {
    Node& burst = GetScene().NewNode("BloodyScream");
    const ParticleSystem& spray = burst.Add<ParticleSystem>(particles::Splash(particles::kBlood));
    const AudioSource& voice = burst.Add<AudioSource>();
    burst.Add<BloodyScreamScript>().Screams = {"scream_girl"};
    // The Ref turns false once the node is destroyed. The plain references above must not be used
    // after that.
    const Ref<Node> left = burst;
    RunFrames(2);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_GT(spray.ParticleCount(), 0);
    EXPECT_TRUE(RunUntil([&] { return !left; }, 10));
}

}  // namespace
}  // namespace zv
