/*
 * Plays out deaths and disposals on the school roof, working the prompts with held buttons and
 * then reading the police counts, her own state and where the bodies lie. Each test stages the
 * students it needs first, because the later lookups search the scene that Stage sets up. PushOff
 * is the shared step: the dumpster tests bring the lid into place, open or closed, then push a
 * student over and look at what became of the body.
 */
#include "crime/disposal/dumpster_handle_script.h"
#include "crime/disposal/dumpster_lid_script.h"
#include "crime/disposal/rooftop_script.h"
#include "crime/police/police_script.h"
#include "crime/traps/fan_cover_script.h"
#include "crime/traps_test.h"
#include "engine/render/projector.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_state.h"
#include "player/zelvire/zelvire_wardrobe.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "state/globals/school_globals.h"

namespace zv {
namespace {

class Roof : public TrapsTest {
protected:
    // Plays the whole push: the victim faces west at the edge and she stands 0.9 along kRight from
    // it, facing the same way. It returns once she has control again and two more seconds have
    // gone by, so that callers read a body that has had time to fall. A failed assertion in here
    // leaves only this helper, and the calling test goes on.
    void PushOff(int id) {
        const Node& edge = Find("RooftopSpot Place");
        StudentScript& victim = Stand(id, edge.Position(), kWest);
        Facet<StudentMethods>(victim).OfferPush();
        PlaceHer(edge.Position() + kRight * 0.9f, kWest);
        ASSERT_TRUE(Hold(Button::A, [&] { return Facet<ZelvireState>(Zelvire()).RoofPush; }));
        ASSERT_TRUE(AwaitControl(8));
        Pass(2);
    }
};

TEST_F(Roof, AStudentPushedIntoTheDumpsterVanishesUnderGarbage) {
    Stage({2});
    auto& handle = The<DumpsterHandleScript>();
    DumpsterLidScript& lid = *handle.DumpsterLid;
    StandAt(handle.GetNode(), kForward * -0.8f);
    ASSERT_TRUE(Hold(Button::Y, [&] { return handle.Grabbed; }));
    // The axis stays pushed until Steer is called again, so three seconds are enough to run the
    // lid up against PullLimit.
    Steer(1, 0);
    Pass(3);
    EXPECT_FLOAT_EQ(lid.GetNode().Position().z, handle.PullLimit);
    Steer(-1, 0);
    ASSERT_TRUE(RunUntil([&] { return handle.Panel->IsActive(); }, 8));
    // Steering has to be let go by hand, or the axis would stay at -1 through the rest of the
    // test.
    Steer(0, 0);
    Shot("dumpster_push");
    Press(Button::B);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    StandAt(lid.GetNode(), kRight * -1.4f);
    ASSERT_TRUE(Hold(Button::A, [&] { return lid.Open; }));

    PushOff(2);
    ShotOf("dumpster_body", lid.GetNode().Position() + kUp, {-1.8f, 2.4f, -1});
    EXPECT_EQ(Police().HiddenCorpses, 1);
    // The hidden count alone would not show where the body went, so it must also lie within half a
    // unit of a point 0.45 above the lid's node.
    EXPECT_LT(Distance(Facet<StudentBody>(Student(2)).Ragdoll->Position(), lid.GetNode().Position() + kUp * 0.45f),
              0.5f);

    // The bag is picked up directly, as only the hold on the dumpster is under test. Both counts
    // must then be zero: the body has left the ledger altogether, not moved from hidden back to
    // found.
    Find("GarbageBag").Get<PickUpScript>()->BePickedUp();
    StandAt(lid.GetNode(), kRight * -1.4f);
    ASSERT_TRUE(Hold(Button::Y, [&] { return !lid.Corpse; }));
    ShotOf("dumpster_full", lid.GetNode().Position() + kUp, {-4, 1.5f, -2});
    EXPECT_EQ(Police().Corpses, 0);
    EXPECT_EQ(Police().HiddenCorpses, 0);
    EXPECT_EQ(Facet<ZelvireMotion>(Zelvire()).NearBodies, 0);
    EXPECT_FALSE(Police().SuicideScene);
    Pass(3);
}

TEST_F(Roof, AClosedDumpsterCatchesNobodyAndTheShoesTakeANote) {
    // Set before staging, so that it already holds when the school is set up.
    ClassGlobals::LanguageGrade = 1;
    Stage({2});
    auto& lid = The<DumpsterLidScript>();
    // The lid goes to its disposal spot but is never opened, so being in the right place must not
    // be enough to hide the body.
    lid.GetNode().SetZ(lid.DisposalSpot);
    PushOff(2);
    EXPECT_EQ(Police().CorpsesInView(), 1);

    // Cleared so that the flag awaited below can only be raised by the hold on the shoes.
    Police().Suicide = false;
    auto& shoes = *GetScene().FindFirst<ShoePairScript>();
    StandFacing(shoes.GetNode().Position() + kRight * 0.8f, shoes.GetNode().Position());
    EXPECT_TRUE(Hold(Button::A, [&] { return Police().Suicide; }));
    ShotOf("shoes", shoes.GetNode().Position(), {0.7f, 0.7f, 0.6f});
}

TEST_F(Roof, ABodyIsThrownOverTheEdgeUntilTheFenceIsUp) {
    Stage({2});
    LayCorpse(2, {28.4f, 12, 15});
    PlaceHer({29, 12, 15}, kEast);
    // A fill of zero stands for a finished hold, so the body is taken up without holding the
    // button.
    Facet<StudentBody>(Student(2)).Ragdoll->Prompt->SetFill(kPromptB, 0);
    RunSeconds(0.3f);
    ASSERT_TRUE(Hold(Button::A, [&] { return Facet<ZelvireActions>(Zelvire()).Dropping; }));
    // Whatever turned or shifted the body's root, it is carried straight over the edge.
    Node& root = *Facet<StudentBody>(Student(2)).Ragdoll->PelvisRoot;
    root.SetLocalEulerAngles({0, 40, 0});
    root.SetLocalZ(0.3f);
    Pass(1.5f);
    // The turn of 40 degrees and the shift of 0.3 made above must both be gone after a second and
    // a half of the drop.
    EXPECT_EQ(root.LocalPosition().z, 0);
    EXPECT_NEAR(root.LocalEulerAngles().y, 0, 0.001f);
    Pass(3);
    Shot("roof_drop");
    EXPECT_TRUE(AwaitControl(8));
    Pass(2);
    // On the ground below, not through it.
    EXPECT_NEAR(Facet<StudentBody>(Student(2)).Ragdoll->Position().y, 0.3f, 0.3f);
    EXPECT_FALSE(Facet<ZelvireState>(Zelvire()).Dragging);

    // The school is staged again after the flag is set, because the fence, the railing and the
    // disposal spots are checked as staging leaves them.
    SchoolGlobals::RoofFence = true;
    Stage({});
    EXPECT_TRUE(The<RooftopScript>().Fence->IsActive());
    EXPECT_FALSE(The<RooftopScript>().Railing->IsActive());
    EXPECT_TRUE(GetScene().FindAll<RooftopCorpseDisposalScript>().empty());
}

TEST_F(Roof, TheFanTakesTheScrewdriverAndRinakaWaitingThere) {
    Stage({kRinakaID});
    auto& cover = The<FanCoverScript>();
    const auto usual = Facet<ZelvireWardrobe>(Zelvire()).BloodTextures[5];
    StudentScript& rival = Stand(kRinakaID, cover.VictimSpot->Position(), kEast);
    Weapon(kScrewdriverID).BePickedUp();
    StandFacing(cover.VictimSpot->TransformPoint({0.9f, 0, 0}), cover.GetNode().Position());
    // Having the screwdriver is not enough: the prompt stays hidden until the rival's Meeting is
    // set.
    EXPECT_TRUE(cover.Prompt->HideButton[kPromptA]);
    Facet<StudentDay>(rival).Meeting = true;
    ASSERT_TRUE(Hold(Button::A, [&] { return cover.Phase > 0; }));
    Pass(4);
    Shot("fan_push", rival, {2.6f, 1.5f, -1.6f});
    Pass(3);
    Shot("fan_petals", rival, {2.6f, 1.5f, -1.6f});
    EXPECT_TRUE(AwaitControl(8));
    Shot("fan_after", rival, {2.6f, 1.5f, -1.6f});
    EXPECT_EQ(Facet<ZelvireMethods>(Zelvire()).Bloodiness(), 100);
    // Her clothes wear the fan's spray, not her usual stains.
    EXPECT_EQ(Facet<ZelvireRig>(Zelvire()).MyProjector->MainTexture, cover.ZelvireBloodTextures[5]);
    // If both textures were the same, the check before this one would pass whichever of them she
    // wore.
    EXPECT_NE(cover.ZelvireBloodTextures[5], usual);
    EXPECT_EQ(Facet<ZelvireMethods>(Zelvire()).Sanity(), 0);
    EXPECT_EQ(Facet<StudentFate>(rival).DeathType, DeathType::Weapon);
    EXPECT_EQ(Police().Corpses, 1);
}

}  // namespace
}  // namespace zv
