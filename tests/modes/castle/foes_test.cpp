/*
 * Tests the castle's enemies in the running level by arranging state directly and then calling
 * their trigger handlers with the collider of the "Heart" node, rather than steering her into
 * reach. Whether a hit counts depends on the scale of the first whip link and on each enemy's own
 * cooldown, so the tests draw the whip and cross the cooldowns with explicit waits. The zombie
 * tests also watch the spawner's slots, which fill over time while she stays on the floor.
 */
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "modes/castle/castle_level_test.h"
#include "modes/castle/dracula_script.h"
#include "modes/castle/witch_script.h"
#include "modes/castle/zombie_script.h"

namespace zv {
namespace {

class FoesTest : public CastleLevelTest {
protected:
    Collider& Heart() { return *GetScene().Find("Heart")->Get<Collider>(); }
    /// The whip out, as in the middle of a lash.
    void DrawWhip() { Her().WhipChain[0]->SetLocalScale(1); }
    // Needs a zombie to have spawned already, as the reference is followed without a check.
    ZelvaniaZombieScript& NewestZombie() { return *The<ZelvaniaZombieSpawnerScript>().NewZombieScript; }
};

TEST_F(FoesTest, ZombiesRiseFromTheOpenSideTheSlotChoosingTheDistance) {
    struct Case {
        float HerX;
        float Side;  // 0 either
    };
    // At 18 the first zombie has to appear at 20.5, at 44 it has to appear at 41.5, and at 30
    // either side will do.
    for (const Case& c : {Case{18, 1}, Case{44, -1}, Case{30, 0}}) {
        SCOPED_TRACE(c.HerX);
        Place({c.HerX, 0, 0});
        ZelvaniaZombieSpawnerScript& spawner = The<ZelvaniaZombieSpawnerScript>();
        // Empties the slots left filled by the previous case or by the wait in Place, so that the
        // next spawn takes slot 0 and its distance of 2.5.
        for (Ref<Node>& zombie : spawner.Zombies) {
            if (zombie) zombie->Destroy();
        }
        RunFrames();
        spawner.SpawnTimer = 0;
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(spawner.Zombies[0]); }, 1.1f));
        const float offset = spawner.Zombies[0]->Position().x - c.HerX;
        EXPECT_EQ(std::abs(offset), 2.5f);
        if (c.Side != 0) {
            EXPECT_EQ(offset > 0 ? 1.0f : -1.0f, c.Side);
        }
        // One a second, into the next free slot, each a unit further out.
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(spawner.Zombies[1]); }, 1.1f));
        EXPECT_NEAR(std::abs(spawner.Zombies[1]->Position().x - Her().GetNode().Position().x), 3.5f, 0.3f);
    }
}

TEST_F(FoesTest, FourZombiesAtMostAndNoneWhileSheIsBelowTheFloor) {
    // In the middle of the stretch, where none of them reaches its ends in time.
    Place({30, 0, 0});
    ZelvaniaZombieSpawnerScript& spawner = The<ZelvaniaZombieSpawnerScript>();
    RunSeconds(4.5f);
    for (const Ref<Node>& zombie : spawner.Zombies) EXPECT_TRUE(zombie);
    const Ref<ZelvaniaZombieScript> fourth = spawner.NewZombieScript;
    // Long enough for a fifth spawn at one a second, which would have replaced NewZombieScript.
    RunSeconds(1.5f);
    EXPECT_EQ(spawner.NewZombieScript, fourth);

    spawner.Zelmont->SetPosition({30, -1, 0});
    // With a slot free the limit of four no longer holds spawning back, so only her height can
    // keep it empty.
    spawner.Zombies[0]->Destroy();
    RunSeconds(1.5f);
    EXPECT_FALSE(spawner.Zombies[0]);
}

TEST_F(FoesTest, TheWhipBeatsARisenZombieOnlyWhenItIsOut) {
    ZelvaniaZombieSpawnerScript& spawner = The<ZelvaniaZombieSpawnerScript>();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(spawner.NewZombieScript); }, 1.1f));
    ZelvaniaZombieScript& zombie = NewestZombie();
    RunSeconds(0.9f);
    ASSERT_TRUE(zombie.Walk);

    zombie.OnTriggerEnter(Heart());
    EXPECT_EQ(zombie.HP, 20) << "a whip put away hits nothing";
    DrawWhip();
    // Read before the blow, so the check below measures only what this zombie gives.
    const float exp = Her().EXP;
    zombie.OnTriggerEnter(Heart());
    EXPECT_EQ(zombie.HP, 0) << "5 x level 1 + 15";
    RunFrames();
    EXPECT_TRUE(zombie.Dying);
    EXPECT_EQ(Her().EXP, exp + 10);
}

TEST_F(FoesTest, TheWitchTakesFivePerLevelAndHerWallFallsWithHer) {
    ZelvaniaWitchScript& witch = The<ZelvaniaWitchScript>();
    DrawWhip();
    // At level 4 a hit takes 5 x 4 = 20, so the first one brings her from 100 to 80 and the four
    // counted hits in the loop bring her to 0.
    Her().Level = 4;
    witch.OnTriggerEnter(Heart());
    EXPECT_EQ(witch.HP, 80);
    witch.OnTriggerEnter(Heart());
    EXPECT_EQ(witch.HP, 80) << "a tenth of a second between counted hits";
    for (int hit = 0; hit < 4; ++hit) {
        RunSeconds(0.12f);
        // Drawn again after each wait, so the hit does not depend on what her own script did to
        // the whip meanwhile.
        DrawWhip();
        witch.OnTriggerEnter(Heart());
    }
    EXPECT_LE(witch.HP, 0);
    EXPECT_FALSE(witch.IsEnabled());
    RunFrames();
    EXPECT_FALSE(GetScene().Find("WitchWall"));
}

TEST_F(FoesTest, TheLordIsHitAtMostOnceASecondNeverMidTeleportAndSheOutlivesHim) {
    ZelvaniaDraculaScript& lord = The<ZelvaniaDraculaScript>();
    auto& head = *lord.GetNode().GetInChildren<ZelvaniaBossHeadScript>();
    DrawWhip();
    // At level 10 a hit takes 5 x 10 = 50, so two counted hits use up his 100.
    Her().Level = 10;

    lord.SpawnTeleportEffect();
    head.OnTriggerEnter(Heart());
    EXPECT_EQ(lord.Health, 100) << "mid-teleport";
    // Dropping the reference ends the teleport for the head's check without waiting for the effect
    // to finish.
    lord.NewTeleportEffect = nullptr;
    head.OnTriggerEnter(Heart());
    EXPECT_EQ(lord.Health, 50);
    head.OnTriggerEnter(Heart());
    EXPECT_EQ(lord.Health, 50) << "within the second";
    RunSeconds(1.05f);
    DrawWhip();
    head.OnTriggerEnter(Heart());
    EXPECT_EQ(lord.Health, 0);

    // Relies on his health being 0 by now, which is what turns a deadly hit into one that leaves
    // her a single point.
    Her().TakeDamage(1000);
    EXPECT_EQ(Her().Health, 1);
    EXPECT_TRUE(Her().CanMove);
}

}  // namespace
}  // namespace zv
