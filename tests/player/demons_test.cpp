#include <cmath>

#include "crime/bodies/body_part_script.h"
#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "player/demons/arm_detector_script.h"
#include "player/demons/demon_arm_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_eggs.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_methods.h"
#include "school/student/student_senses.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

constexpr int kDonor = 2, kPasserby = 9;
const int kOfferings[] = {2, 3, 4, 5, 6};

class DemonRitualTest : public StagedSchoolTest {
protected:
    ArmDetectorScript& Circle() { return The<ArmDetectorScript>(); }
    Vec3 InCircle(int n) const {
        const float x = static_cast<float>(n % 4) * 0.6f - 0.9f, z = static_cast<float>(n / 4) * 0.6f - 0.9f;
        return Vec3(12 + x, 0.3f, 27 + z);
    }
    /// A severed part of that kind, dropped there.
    Node& LayPart(BodyPartType type, const Vec3& at, bool sacrifice = true) {
        const RagdollScript& body = *Facet<StudentBody>(Student(kDonor)).Ragdoll;
        Node& part = Instantiate(*body.BodyParts[static_cast<int>(type)], at);
        part.Get<BodyPartScript>()->Sacrifice = sacrifice;
        RunSeconds(0.3f);
        return part;
    }
    void LayArms(int count) {
        for (int n = 0; n < count; ++n)
            LayPart(n % 2 ? BodyPartType::LeftArm : BodyPartType::RightArm, InCircle(n + Circle().Arms));
    }
    /// Goes through the ritual's speech with A, as a player would, until she is free again.
    bool PlayOut(std::string_view shot = {}) {
        bool shown = shot.empty();
        return RunUntil(
            [&] {
                if (Circle().DemonSubtitle->Alpha() == 1) {
                    if (!shown) Shot(fmt::format("{}_speech", shot));
                    shown = true;
                    Press(Button::A);
                }
                return !Circle().SummonDemon && !Circle().SummonFlameDemon;
            },
            40);
    }
    /// A picture of her from that offset in her own axes.
    void ShotOfHer(std::string_view name, const Vec3& offset) {
        const Node& her = Facet<Behaviour>(Zelvire()).GetNode();
        Node& eye = GetScene().NewNode("Onlooker", her.TransformPoint(offset));
        eye.LookAt(her.Position() + kUp * 1.0f);
        eye.Add<Camera>().Depth = 0.5f;
        Shot(name);
        eye.Destroy();
    }
    int ArmsOnHer() {
        int count = 0;
        for (const DemonArmScript* arm : GetScene().FindAll<DemonArmScript>())
            count += arm->GetNode().Parent() == &Facet<Behaviour>(Zelvire()).GetNode();
        return count;
    }
    /// Lays five burned bodies in the circle, where burning makes them sacrifices.
    std::vector<Ref<RagdollScript>> BurnOfferings() {
        std::vector<Ref<RagdollScript>> bodies;
        for (const int id : kOfferings) {
            const float angle = glm::radians(72.0f * static_cast<float>(id));
            LayCorpse(id, {12 + 0.5f * std::sin(angle), 0, 27 + 0.5f * std::cos(angle)});
            RagdollScript& body = *Facet<StudentBody>(Student(id)).Ragdoll;
            body.Burned = true;
            bodies.push_back(body);
        }
        return bodies;
    }
};

TEST_F(DemonRitualTest, OnlyTheTenthSacrificedArmCallsTheArmDemon) {
    Stage({kDonor, kPasserby});
    PlaceHer(InCorridor(0), kEast);
    // Neither a leg, nor an arm cut from an ordinary corpse, is an offering.
    LayPart(BodyPartType::LeftLeg, InCircle(10));
    LayPart(BodyPartType::RightArm, InCircle(11), false);
    LayArms(9);
    EXPECT_EQ(Circle().Arms, 9);
    EXPECT_FALSE(Circle().SummonDemon);

    LayArms(1);
    RunFrames();
    ASSERT_TRUE(Circle().SummonDemon);
    EXPECT_FALSE(Facet<ZelvireActions>(Zelvire()).CanMove);
    ASSERT_TRUE(PlayOut("arm_ritual"));
    EXPECT_TRUE(Facet<ZelvireEggs>(Zelvire()).Demonic);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    EXPECT_EQ(Facet<ZelvireAnims>(Zelvire()).IdleAnim, "f02_demonIdle_00");
    EXPECT_EQ(ArmsOnHer(), ArmDetectorScript::kArmsNeeded);
    EXPECT_EQ(Circle().Arms, 0);
    RunSeconds(2);
    ShotOfHer("arm_demon", {2.2f, 1.8f, 3.2f});

    // A student who comes near is struck down by an arm and cut apart, and her body goes with it.
    Stand(kPasserby, Facet<Behaviour>(Zelvire()).GetNode().TransformPoint({0, 0, 1.4f}), 0);
    const Ref<StudentScript> passerby = Manager().Students[kPasserby];
    ASSERT_TRUE(RunUntil([&] { return !passerby || !Facet<StudentMethods>(passerby).Alive(); }, 3));
    RunFrames();
    int parts = 0;
    for (const BodyPartScript* part : GetScene().FindAll<BodyPartScript>()) parts += part->StudentID == kPasserby;
    EXPECT_EQ(parts, kBodyPartCount);
}

TEST_F(DemonRitualTest, NeitherTheCircleNorHerArmsHideABodyFromAStudent) {
    Stage({kDonor, kPasserby});
    LayCorpse(kDonor, InCircle(5));
    StudentScript& passerby = Stand(kPasserby, InCircle(5) + Vec3(0, 0, -3.5f), 0);
    Facet<StudentMethods>(passerby).UpdateVisibleCorpses();
    EXPECT_TRUE(Facet<StudentSenses>(passerby).VisibleCorpses.Contains(kDonor));

    // Nor does the reach of her arms, that stands round her between him and the body.
    Node& arm = Instantiate(*Circle().DemonArm, InCircle(5) + Vec3(0, -0.3f, -2.2f));
    RunFrames();
    Facet<StudentMethods>(passerby).UpdateVisibleCorpses();
    EXPECT_TRUE(Facet<StudentSenses>(passerby).VisibleCorpses.Contains(kDonor));
    arm.Destroy();
}

TEST_F(DemonRitualTest, EachArmLeavesTheCountAndTheCircleOnce) {
    Stage({kDonor});
    LayArms(3);
    ASSERT_EQ(Circle().Arms, 3);
    Node& first = *Circle().ArmArray[1];
    Node& second = *Circle().ArmArray[2];
    Node& third = *Circle().ArmArray[3];
    // Counted once, however often it touches the circle.
    Circle().OnTriggerEnter(*first.Get<Collider>());
    EXPECT_EQ(Circle().Arms, 3);

    // One is picked up and carried out; another rolls out by itself.
    first.SetParent(Facet<ZelvireRig>(Zelvire()).RightHand);
    RunFrames();
    first.SetPosition(InCorridor(0, 0.5f));
    second.SetPosition(InCorridor(3, 0.5f));
    RunSeconds(0.2f);
    EXPECT_EQ(Circle().Arms, 1);
    EXPECT_EQ(Circle().ArmArray[1], Ref<Node>(third));
    for (int i = 2; i <= ArmDetectorScript::kArmsNeeded; ++i) EXPECT_FALSE(Circle().ArmArray[i]) << i;

    // Laid back, they count again.
    second.SetPosition(InCircle(5));
    RunSeconds(0.3f);
    EXPECT_EQ(Circle().Arms, 2);
}

TEST_F(DemonRitualTest, FiveBurnedSacrificesCallTheFlameDemonEvenAfterTheArmDemon) {
    Stage({2, 3, 4, 5, 6});
    PlaceHer(InCorridor(-12), kEast);
    LayArms(ArmDetectorScript::kArmsNeeded);
    ASSERT_TRUE(PlayOut());
    ASSERT_EQ(Circle().Phase, 6);
    // Away from the ring, so that her new arms leave the others be.
    PlaceHer(InCorridor(-12), kEast);

    std::vector<Ref<RagdollScript>> bodies = BurnOfferings();
    // One of them is being dragged at that moment.
    bodies[0]->Dragged = true;
    RunFrames(2);
    EXPECT_EQ(Circle().Sacrifices, 4);
    EXPECT_FALSE(Circle().SummonFlameDemon);

    const int corpses = Police().Corpses;
    bodies[0]->Dragged = false;
    RunFrames();
    ASSERT_TRUE(Circle().SummonFlameDemon);
    // It starts from its first step, not where the arm ritual left off.
    EXPECT_EQ(Circle().Phase, 1);
    RunFrames(2);
    EXPECT_EQ(Police().Corpses, corpses - 5);
    for (const Ref<RagdollScript>& body : bodies) EXPECT_FALSE(body);

    ASSERT_TRUE(PlayOut("flame_ritual"));
    EXPECT_TRUE(Facet<ZelvireEggs>(Zelvire()).FlameDemonic);
    EXPECT_EQ(Facet<ZelvireRig>(Zelvire()).MyRenderer->GetMesh(), Circle().FlameDemonMesh);
    EXPECT_TRUE(Circle().RightFlame->IsActive());
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    ShotOfHer("flame_demon", {1.6f, 1.6f, 2.6f});
}

TEST_F(DemonRitualTest, TheFlameRitualWaitsUntilTheArmRitualIsOver) {
    Stage({2, 3, 4, 5, 6});
    PlaceHer(InCorridor(-12), kEast);
    LayArms(ArmDetectorScript::kArmsNeeded);
    RunFrames();
    ASSERT_TRUE(Circle().SummonDemon);
    // The arm demon is still speaking when the fifth sacrifice burns.
    BurnOfferings();
    RunFrames(2);
    EXPECT_TRUE(Circle().SummonDemon);
    EXPECT_FALSE(Circle().SummonFlameDemon);

    ASSERT_TRUE(PlayOut());
    RunFrames();
    ASSERT_TRUE(Circle().SummonFlameDemon);
    EXPECT_EQ(Circle().Phase, 1);
    EXPECT_EQ(Circle().Timer, 0);
    EXPECT_TRUE(Facet<ZelvireEggs>(Zelvire()).Demonic);
}

}  // namespace
}  // namespace zv
