/*
 * Drops jointed figures on floors, through poses, blows and walls, and drags them about by a
 * spring, then checks that they stay whole, come to rest and repeat exactly. Die comes first in
 * each case: it builds a figure, poses it from a clip and lets it go limp, filling the bones and
 * the rig that the other helpers read. The checks then run time forward and measure the spread of
 * the collider centres, not their surfaces.
 */
#include "content/figures/skeleton.h"
#include "engine/animation/animation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll_rig.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"
#include "support/yard.h"

namespace zv {
namespace {

class RagdollTest : public EngineTest {
protected:
    RagdollTest() { yard::Ground(GetScene()); }

    /// A new figure goes limp in the pose that the clip has after a second.
    void Die(Vec3 position, float yaw = 0, std::string_view clip = "f02_idle_00") {
        // Switches off the figure of the case before, so that it does not lie in the way of the
        // new one.
        if (figure_) figure_->SetActive(false);
        figure_ = GetScene().NewNode("Student");
        bones_ = BuildSkeleton(*figure_);
        using enum Bone;
        const auto limb = [&](Bone a, Bone b, Bone c) { return RagdollBones::Limb{&At(a), &At(b), &At(c)}; };
        rig_ = RigRagdoll(*figure_, {&At(Hips), &At(Spine2), &At(Head), limb(LeftUpLeg, LeftLeg, LeftFoot),
                                     limb(RightUpLeg, RightLeg, RightFoot), limb(LeftArm, LeftForeArm, LeftHand),
                                     limb(RightArm, RightForeArm, RightHand)});
        figure_->SetPose(position, Euler(0, yaw, 0));
        Animation& animation = figure_->Add<Animation>();
        GetScene().Awaken();
        // The order matters: the clip is sampled into the bones, then stopped so that it no longer
        // moves them, and only then does the rig go limp, starting from that pose.
        animation.Play(clip).Time = 1;
        animation.Sample();
        animation.Stop();
        rig_.SetLimp(true);
    }

    // Usable only after Die, since the entries are null until a skeleton is built.
    Node& At(Bone bone) { return *bones_[Index(bone)]; }

    Bounds Spread() const {
        Bounds spread;
        for (const Ref<Collider>& collider : rig_.Colliders) spread.Include(collider->WorldShape().Center);
        return spread;
    }

    // Gives the body 5 s to settle, then 3 s more in which its middle may shift by less than 3 cm.
    // The hips' body must be resting by then, not just slow.
    void ExpectLyingStill(float floor) {
        RunSeconds(5);
        const Bounds lying = Spread();
        EXPECT_GT(lying.Min.y, floor);
        EXPECT_LT(lying.Max.y, floor + 0.5f);
        EXPECT_LT(At(Bone::Hips).Position().y, floor + 0.3f) << "low enough to bleed on the floor";
        EXPECT_LT(At(Bone::LeftLeg).DistanceTo(At(Bone::RightLeg)), 0.3f);
        RunSeconds(3);
        EXPECT_LT(Distance(Spread().Center(), lying.Center()), 0.03f);
        EXPECT_TRUE(rig_.Bodies[kRagdollHips]->IsResting());
    }

    /// How far a joint is bent forward, in degrees.
    float Bend(Bone upper, Bone lower) {
        // A straight joint gives (0, -1, 0) in the upper bone's frame and so 0 degrees. A shin
        // folded back gives (0, 0, -1) and -90, which is why the tests put only an upper limit of
        // 5 on the knees.
        const Vec3 down = At(upper).InverseTransformDirection(-At(lower).Up());
        return std::atan2(down.z, -down.y) * kRadToDeg;
    }

    Ref<Node> figure_;
    std::array<Node*, kBoneCount> bones_{};
    RagdollRig rig_;
};

TEST_F(RagdollTest, ComesToRestOnTheFloorFromAnyPoseWithItsKneesTheRightWay) {
    for (const char* clip : {"f02_idle_00", "f02_sprint_00", "f02_death_00", "f02_sit_01", "f02_crawlIdle_00",
                             "f02_scaredIdle_00", "f02_stretch_00", "f02_bulliedPose_00"}) {
        SCOPED_TRACE(clip);
        Die({100, 0, 150}, 40, clip);
        ExpectLyingStill(0);
        EXPECT_LT(Length(Flat(Spread().Center() - Vec3(100, 0, 150))), 1.1f) << "it drops where it stood";
        EXPECT_LT(Bend(Bone::LeftUpLeg, Bone::LeftLeg), 5);
        EXPECT_LT(Bend(Bone::RightUpLeg, Bone::RightLeg), 5);
    }
}

TEST_F(RagdollTest, StaysWholeAndAboveAThinFloorAfterAFallOrABlast) {
    yard::Block(GetScene(), {-90, 3.95f, -90}, {90, 4, 90});
    // A fall of 12 m onto a slab 5 cm thick: by the time it lands the body covers more than the
    // slab's thickness in one step.
    Die({0, 16, 0});
    RunSeconds(2);
    ExpectLyingStill(4);

    // The first blow throws the body up and aside, the second drives the hips straight into the
    // slab under them. Each is dealt to a new figure.
    for (const Vec3& blow : {Vec3(1000, 5000, 0), Vec3(0, -100000, 0)}) {
        Die({0, 4, 0});
        rig_.Bodies[kRagdollHips]->AddForce(blow);
        RunSeconds(2);
        ExpectLyingStill(4);
    }
}

TEST_F(RagdollTest, ALimbThatStartsThroughAWallComesBack) {
    yard::Block(GetScene(), {-5, 0, 0.15f}, {5, 3, 0.25f});
    Die(kZero, 0, "f02_takeNotes_00");
    RunSeconds(5);
    // The figure stands at z 0, so all its collider centres must end on the near side of the
    // wall's face at 0.15.
    EXPECT_LT(Spread().Max.z, 0.15f);
}

TEST_F(RagdollTest, IsDraggedByEachLimbRoundADoorFrameAndDownTheStairs) {
    yard::Block(GetScene(), {-10, 3.8f, 6}, {10, 4, 20});
    yard::WallWithDoor(GetScene(), -10, 10, {3, 4, 8});
    yard::Steps(GetScene(), kZero);
    // Walls on both sides of the stairs, 2 m apart, so the body cannot slip off sideways on its
    // way down.
    for (const float x : {-1.2f, 1.0f}) yard::Block(GetScene(), {x, 0, 0}, {x + 0.2f, 6, 6});
    Physics::Of(GetScene()).IgnoreLayerCollision(0, 13);
    Node& girl = GetScene().NewNode("Girl");
    girl.Add<CharacterController>();
    SpringJoint& grip = girl.AddChild("Grip", {0, 0.6f, -0.35f}).Add<SpringJoint>();

    for (int limb = 0; limb < 4; ++limb) {
        SCOPED_TRACE(limb);
        girl.SetPosition({6, 4, 8.6f});
        Die({7, 4, 9});
        RunSeconds(3);
        grip.Connect(*rig_.LimbBodies[limb], rig_.LimbAnchors[limb]);
        RunSeconds(1);
        float longest_lag = 0;
        float longest_hop = 0;
        // Along the upper floor to the doorway at x 3, through it, across to the head of the
        // stairs and down them to z -4.
        for (const Vec3& corner : {Vec3(3.2f, 0, 8.4f), {3, 0, 7.6f}, {0, 0, 7}, {0, 0, -4}}) {
            while (Flat(girl.Position()) != corner) {
                const Vec3 hips = At(Bone::Hips).Position();
                const Vec3 next = MoveTowards(Flat(girl.Position()), corner, 1.5f / 60);
                girl.EaseToFace(corner);
                // Follows the slope of the stairs without a controller: the height is 4 from z
                // 5.85 upwards, falls by 1 for each 1.5 m and reaches 0 at z -0.15.
                girl.SetPosition(WithY(next, Clamp(next.z / 1.5f + 0.1f, 0, 4)));
                RunFrames();
                longest_lag = std::max(longest_lag, rig_.Limbs[limb]->DistanceTo(grip.GetNode()));
                // She goes 1.5 / 60 = 0.025 m in a frame, so hips that move 0.15 in one have been
                // flung, not dragged.
                longest_hop = std::max(longest_hop, At(Bone::Hips).DistanceTo(hips));
            }
        }
        EXPECT_LT(longest_lag, 0.7f);
        EXPECT_LT(longest_hop, 0.15f);
        grip.Disconnect();
        EXPECT_LT(Spread().Max.z, -1);
        ExpectLyingStill(0);
    }
}

TEST_F(RagdollTest, WhatIsCaughtFastIsLiftedFree) {
    // Builds a closed pen, 3 m across inside and 3 m high. There is no gap to leave by, so the
    // body can follow the hand only if it is freed from the wall that holds it.
    for (const float side : {-1, 1}) {
        yard::Block(GetScene(), {side * 1.6f - 0.1f, 0, -1.6f}, {side * 1.6f + 0.1f, 3, 1.6f});
        yard::Block(GetScene(), {-1.6f, 0, side * 1.6f - 0.1f}, {1.6f, 3, side * 1.6f + 0.1f});
    }
    Die(kZero);
    Node& hand = GetScene().NewNode("Hand", {0, 0.6f, 0});
    hand.Add<SpringJoint>().Connect(*rig_.LimbBodies[0], rig_.LimbAnchors[0]);
    // The hand goes 420 / 60 = 7 m, straight through the wall at 1.6. The whole body must end
    // beyond z 4, with its limb still near the hand.
    for (int frame = 0; frame < 420; ++frame) {
        hand.Translate(kForward / 60.0f);
        RunFrames();
    }
    EXPECT_LT(rig_.Limbs[0]->DistanceTo(hand), 0.4f);
    EXPECT_GT(Spread().Min.z, 4);
}

TEST_F(RagdollTest, FallsTheSameWayEveryTime) {
    const auto fall = [&] {
        // Each fall starts in a new scene, so the ground has to be laid again before the stairs.
        Restart();
        yard::Ground(GetScene());
        yard::Steps(GetScene(), kZero);
        Die({0, 3, 3}, 30, "f02_sprint_00");
        RunSeconds(3);
        return At(Bone::LeftHand).Position();
    };
    const Vec3 first = fall();
    // Exact equality, so that anything that differs from run to run shows, however little.
    EXPECT_EQ(fall(), first);
}

}  // namespace
}  // namespace zv
