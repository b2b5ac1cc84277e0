/*
 * Stages a school, gives her one of her odd looks or a set of weapons, works the buttons and
 * checks what becomes of the students, the camera, the fighter and the ghost. Begin comes before
 * the other helpers in a test, since it puts in place the cast and the heroine that they work on.
 * Input goes in through InputState, where a held button or a tilted stick stays as set until it is
 * changed again. Effects need frames to show, so the tests mostly run until a condition holds or a
 * time limit passes, and then read the scripts' public fields.
 */
#include <cmath>
#include <set>

#include "crime/police/police_script.h"
#include "crime/traps/matchbox_script.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/renderer.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/camera/zoom_script.h"
#include "player/powers/hit_boxes.h"
#include "player/powers/jokes.h"
#include "player/powers/stand_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/looks/cosmetic_script.h"
#include "school/looks/pieces.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_wardrobe.h"
#include "state/globals/game_globals.h"
#include "state/globals/mission_mode_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

// Student ids. Ravoza has her own because several attacks pass over her, so some tests run the
// same attack on both.
constexpr int kRavoza = 1, kVictim = 17;
/// Her place in the north corridor, facing east along it; the victim waits a little ahead.
const Vec3 kHerSpot{-8, 0, 20};

class PowersTest : public StagedSchoolTest {
protected:
    // Tests that loop over rows call this again for each row, so that a student killed in one row
    // does not settle the result of the next.
    void Begin(std::vector<int> cast = {kVictim}) {
        Stage(std::move(cast));
        PlaceHer(kHerSpot, kEast);
    }
    // Stands the student on the line she faces, looking back at her: 7 metres ahead of x = -8 is x
    // = -1.
    StudentScript& Waiting(int id, float metres_ahead) { return Stand(id, kHerSpot + Vec3(metres_ahead, 0, 0), kWest); }
    static void Hold(Button button, bool down) { InputState::Current().Scripted.Buttons.Set(button, down); }
    /// Whether the student was killed by a power, as the police and the hiding places read it.
    static bool KilledByPower(const StudentScript& student) {
        return !Facet<StudentMethods>(student).Alive() && Facet<StudentFate>(student).DeathType == DeathType::EasterEgg;
    }
    template <class T>
    std::set<T*> Live() {
        // Raw pointers serve as identities here. Once frames have run, one may belong to an object
        // that is gone, so compare them but do not follow them.
        const std::vector<T*> all = GetScene().FindAll<T>();
        return {all.begin(), all.end()};
    }
};

TEST_F(PowersTest, BlasterTapsCycleThroughTheFiveAndTheBeamKnocksOverWhomeverItMeets) {
    Begin({kVictim, kRavoza});
    ZelvireScript& z = Zelvire();
    z.BadTime();
    StudentScript& victim = Waiting(kVictim, 7);
    std::vector<int> stages;
    // Six taps against five stages, so the last one shows the count going back to 1. Each tap
    // waits for the blast before it to end.
    for (int tap = 0; tap < 6; ++tap) {
        Press(Button::RB);
        EXPECT_TRUE(z.Blasting);
        EXPECT_FALSE(z.CanMove);
        ASSERT_TRUE(RunUntil([&] { return !z.Blasting; }, 3));
        stages.push_back(z.BlasterStage);
        if (tap == 0) {
            EXPECT_TRUE(KilledByPower(victim));
            EXPECT_EQ(Police().Corpses, 1);
        }
    }
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4, 5, 1}));
    EXPECT_TRUE(z.CanMove);
    EXPECT_FALSE(z.SansEyes[0]->IsActive());

    // The beam spares nobody, Ravoza neither.
    StudentScript& ravoza = Waiting(kRavoza, 7);
    Press(Button::RB);
    EXPECT_TRUE(RunUntil([&] { return !Facet<StudentMethods>(ravoza).Alive(); }, 2));
}

TEST_F(PowersTest, HoldingTheButtonWithTheBoneLookRaisesBonesAboutTenTimesASecondUntilLetGo) {
    Begin();
    ZelvireScript& z = Zelvire();
    z.BadTime();
    Hold(Button::RB, true);
    ASSERT_TRUE(RunUntil([&] { return z.SummonBones; }, 1));
    EXPECT_TRUE(z.SansEyes[1]->IsActive());
    std::set<BoneScript*> seen;
    // A bone that lives through many frames enters the set once, and one that is gone before the
    // loop ends still counts. The size is thus the number of bones seen during the 60 frames.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        seen.merge(Live<BoneScript>());
    }
    EXPECT_GE(seen.size(), 8u);
    EXPECT_LE(seen.size(), 11u);
    Hold(Button::RB, false);
    RunFrames(2);
    EXPECT_FALSE(z.SummonBones);
    EXPECT_TRUE(z.CanMove);
    EXPECT_FALSE(z.SansEyes[1]->IsActive());
    // Each sinks back below where it rose from and is gone.
    EXPECT_TRUE(RunUntil([&] { return Live<BoneScript>().empty(); }, 4));
}

TEST_F(PowersTest, IceKillsTheStudentItHitsSoThatTheBodyCountsAsACorpse) {
    Begin();
    ZelvireScript& z = Zelvire();
    z.Cirno();
    StudentScript& victim = Waiting(kVictim, 4);
    Press(Button::RB);
    ASSERT_TRUE(z.Laughing);
    ASSERT_TRUE(RunUntil([&] { return !Facet<StudentMethods>(victim).Alive(); }, 2));
    EXPECT_EQ(Facet<StudentFate>(victim).DeathType, DeathType::EasterEgg);
    EXPECT_EQ(Police().Corpses, 1);
    EXPECT_EQ(Police().Deaths, 1);
}

TEST_F(PowersTest, TheFlameLooksLaughThrowsFireballsFromBothHandsThatSetAStudentAlight) {
    Begin();
    ZelvireScript& z = Zelvire();
    z.FlameDemonic = true;
    StudentScript& victim = Waiting(kVictim, 3);
    Press(Button::RB);
    ASSERT_TRUE(z.Laughing);
    RunFrames(1);
    EXPECT_EQ(Live<MatchTriggerScript>().size(), 2u) << "one from each hand";
    EXPECT_TRUE(RunUntil([&] { return Facet<StudentMishaps>(victim).Burning; }, 2));
}

TEST_F(PowersTest, TheFrostWingsBeatBetweenFifteenDegreesEachWayFastestWithLB) {
    Begin();
    ZelvireScript& z = Zelvire();
    z.Cirno();
    // Runs 120 frames with LB held or not and returns how often the wings changed direction. It
    // starts from whatever state the wings are in and lets go of LB at the end, because C++ leaves
    // open which of the two calls in the comparison below runs first.
    const auto beats = [&](bool lb) {
        Hold(Button::LB, lb);
        int turns = 0;
        bool out = z.FlapOut;
        float lowest = 0, highest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames(1);
            lowest = std::min(lowest, z.CirnoRotation);
            highest = std::max(highest, z.CirnoRotation);
            turns += std::exchange(out, z.FlapOut) != z.FlapOut;
            // Read back in 0..360.
            EXPECT_NEAR(std::remainder(z.CirnoWing[0]->LocalEulerAngles().y - z.CirnoRotation, 360.0f), 0, 0.01f);
            // The second wing mirrors the first, hence the plus sign: at a rotation of 12 it reads
            // 348, and 348 + 12 leaves a remainder of 0 by 360.
            EXPECT_NEAR(std::remainder(z.CirnoWing[1]->LocalEulerAngles().y + z.CirnoRotation, 360.0f), 0, 0.01f);
        }
        Hold(Button::LB, false);
        // The wings have to pass 15 on either side, and the limits allow an overshoot of up to 10:
        // a swing from -18 to 18 passes, one to 26 does not.
        EXPECT_LT(lowest, -15);
        EXPECT_GT(highest, 15);
        EXPECT_GT(lowest, -15 - 10);
        EXPECT_LT(highest, 15 + 10);
        return turns;
    };
    EXPECT_GT(beats(true), beats(false));
}

TEST_F(PowersTest, TheLiftHoldsTheBodyWhereTheStickPointsUpFirstAndBLetsItGo) {
    Begin();
    ZelvireScript& z = Zelvire();
    z.BadTime();
    StudentScript& victim = Waiting(kVictim, 1);
    RunFrames(2);
    // Empties A's circle directly, which counts as the button held to the end; the lift then
    // begins in the frames that follow.
    Facet<StudentBody>(victim).Prompt->SetFill(kPromptA, 0);
    RunFrames(2);
    ASSERT_TRUE(z.PK);
    EXPECT_FALSE(z.CanMove);
    EXPECT_TRUE(z.SansEyes[0]->IsActive());
    struct Row {
        float Vertical, Horizontal;
        PKDirType Dir;
        Vec3 At;
    };
    // The vertical axis wins over the horizontal, so a stick pushed fully into the corner gives Up
    // or Down. In the fourth row 0.4 is too little to count as up, and the horizontal -1 decides.
    // A stick at rest holds the body at the middle height, 1.5.
    const Row kRows[] = {{1, 1, PKDirType::Up, {0, 3, 2}},
                         {-1, -1, PKDirType::Down, {0, 0, 2}},
                         {0, 1, PKDirType::Right, {1.5f, 1.5f, 2}},
                         {0.4f, -1, PKDirType::Left, {-1.5f, 1.5f, 2}},
                         {0, 0, PKDirType::None, {0, 1.5f, 2}}};
    for (const Row& row : kRows) {
        InputState::Current().Scripted.Axes[static_cast<size_t>(Axis::Vertical)] = row.Vertical;
        InputState::Current().Scripted.Axes[static_cast<size_t>(Axis::Horizontal)] = row.Horizontal;
        RunFrames(2);
        EXPECT_EQ(z.PKDir, row.Dir) << row.Vertical << ", " << row.Horizontal;
        EXPECT_EQ(z.RagdollPK->GetNode().LocalPosition(), row.At);
    }
    // The last row left the stick at rest, so it is raised again to give the release a direction
    // to keep.
    InputState::Current().Scripted.Axes[static_cast<size_t>(Axis::Vertical)] = 1;
    RunFrames(2);
    Press(Button::B);
    EXPECT_FALSE(z.PK);
    EXPECT_TRUE(z.CanMove);
    EXPECT_FALSE(z.SansEyes[0]->IsActive());
    // Letting go keeps the way she held it: a new lift held up the same way does not slam.
    EXPECT_EQ(z.PKDir, PKDirType::Up);
}

TEST_F(PowersTest, PunchesTornadoesAndBonesSpareRavozaOrNotAsEachDoes) {
    struct Row {
        // Names a prefab by its member, so one table can cover all four attacks; applying it to a
        // ZelvireScript works because that class derives from ZelvireEggs.
        Ref<Node> ZelvireEggs::*Template;
        Vec3 Offset;
        bool SparesRavoza;
    };
    // Offsets are from the student's position. The bone starts 2 metres below because it has to
    // rise into its target; the tornado starts at the student's position itself.
    const Row kRows[] = {{&ZelvireEggs::OnePunch, {0, 1, -0.4f}, true},
                         {&ZelvireEggs::FalconPunch, {0, 1, -0.4f}, true},
                         {&ZelvireEggs::TornadoAttack, {0, 0, 0}, true},
                         {&ZelvireEggs::Bone, {0, -2, 0}, false}};
    for (const Row& row : kRows) {
        for (const int id : {kVictim, kRavoza}) {
            Begin({id});
            StudentScript& student = Waiting(id, 3);
            Instantiate(*(Zelvire().*row.Template), Facet<StudentMethods>(student).Position() + row.Offset);
            RunSeconds(1.5f);
            const bool spared = id == kRavoza && row.SparesRavoza;
            EXPECT_EQ(Facet<StudentMethods>(student).Alive(), spared) << "student " << id << " row " << (&row - kRows);
            if (!spared) {
                EXPECT_EQ(Facet<StudentFate>(student).DeathType, DeathType::EasterEgg);
            }
        }
    }
}

TEST_F(PowersTest, APunchBurstStopsReachingAfterItsTimeUnlessItIgnoresTime) {
    for (const bool ignores : {false, true}) {
        Begin();
        StudentScript& victim = Waiting(kVictim, 3);
        // Spawned 3 metres off along z, away from the victim. After 0.55 seconds it is moved on to
        // the victim, so that only a burst still reaching by then can kill.
        Node& burst = Instantiate(*Zelvire().OnePunch, Facet<StudentMethods>(victim).Position() + Vec3(0, 1, 3));
        burst.Get<FalconPunchScript>()->IgnoreTime = ignores;
        RunSeconds(0.55f);
        burst.SetPosition(Facet<StudentMethods>(victim).Position() + Vec3(0, 1, -0.4f));
        RunFrames(3);
        EXPECT_EQ(Facet<StudentMethods>(victim).Alive(), !ignores) << "ignoring time " << ignores;
    }
}

TEST_F(PowersTest, TheFighterComesOnlyWithEightWeaponsOnTheRoofOutsideMissionMode) {
    struct Row {
        int Weapons;
        float Height;
        bool Mission;
        bool Summons;
    };
    // The first row meets the three conditions and each other row breaks just one: seven weapons,
    // ground level, mission mode.
    constexpr Row kRows[] = {{8, 12, false, true}, {7, 12, false, false}, {8, 0, false, false}, {8, 12, true, false}};
    for (const Row& row : kRows) {
        Begin();
        MissionModeGlobals::MissionMode = row.Mission;
        StandScript& stand = The<StandScript>();
        stand.Weapons = row.Weapons;
        PlaceHer({0, row.Height, 20}, 0);
        Press(Button::RB);
        EXPECT_EQ(Zelvire().ShoulderCamera->Summoning, row.Summons) << "row " << (&row - kRows);
        if (row.Summons) {
            EXPECT_TRUE(RunUntil([&] { return stand.IsShown(); }, 4));
            EXPECT_TRUE(RunUntil([&] { return stand.Phase == 1; }, 4));
        } else {
            RunSeconds(3);
            EXPECT_FALSE(stand.IsShown());
        }
        // This static outlives the staged school, so it is put back before the next row stages its
        // own.
        MissionModeGlobals::MissionMode = false;
    }
}

TEST_F(PowersTest, TheFighterStaysAwayOnALoveSickDay) {
    // Set before the staging, so that the fighter's script finds it when it starts.
    GameGlobals::LoveSick = true;
    Begin();
    EXPECT_FALSE(The<StandScript>().IsEnabled());
}

TEST_F(PowersTest, ARushThatEndsPlaysOneFinishingBlowAndThenGivesHerBackHerFeet) {
    Begin();
    ZelvireScript& z = Zelvire();
    StandScript& stand = The<StandScript>();
    stand.Weapons = StandScript::kWeaponsNeeded;
    PlaceHer({0, 12, 20}, 0);
    Press(Button::RB);
    // Phase 1 alone is not enough: she must also have her movement back, or the next press would
    // come while the summoning still holds her.
    ASSERT_TRUE(RunUntil([&] { return stand.Phase == 1 && z.CanMove; }, 15));
    Press(Button::RB);
    ASSERT_TRUE(z.Laughing);
    RunFrames(2);
    EXPECT_TRUE(stand.StandPunch->MyCollider->IsEnabled());
    // No more taps follow, so the laugh runs out on its own; that end is what leads to the
    // finishing blow.
    ASSERT_TRUE(RunUntil([&] { return !z.Laughing; }, 2));
    // The laugh is over, but the fighter still has her until his blow has landed.
    EXPECT_FALSE(z.CanMove);
    EXPECT_TRUE(RunUntil([&] { return stand.Phase == 3; }, 2));
    EXPECT_TRUE(stand.FalconPunch->MyCollider->IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return z.CanMove; }, 3));
    EXPECT_FALSE(stand.ReadyForFinisher);
    EXPECT_FALSE(stand.FalconPunch->MyCollider->IsEnabled());
}

TEST_F(PowersTest, WithTheFighterOutZoomingInLowersTheCameraAndTheTornadoLetsItStandFurtherBack) {
    Begin();
    ZelvireScript& z = Zelvire();
    ZoomScript& zoom = The<ZoomScript>();
    StandScript& stand = The<StandScript>();
    stand.Weapons = StandScript::kWeaponsNeeded;
    PlaceHer({0, 12, 20}, 0);
    Press(Button::RB);
    ASSERT_TRUE(RunUntil([&] { return stand.Phase == 1 && z.CanMove; }, 15));
    zoom.TargetZoom = 0.4f;
    RunSeconds(8);
    // Zoomed in, the pivot sits at 1 - 0.5 x 0.4 + 0.5 x 0.5 over her, not 0.4 + 1.
    EXPECT_NEAR(zoom.GetNode().LocalPosition().y, 1.05f, 0.05f);

    z.TornadoHair->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(zoom.CameraScript->MaxDistance, zoom.CameraScript->Distance + 3);
}

TEST_F(PowersTest, TheGhostShownByAPhotographHidesWithinTwoFramesOnceTimeRuns) {
    Begin();
    GhostScript& ghost = *Manager().GhostChan;
    // Time is stopped before the ghost is shown, since with time running she would hide within two
    // frames.
    Time::SetScale(0);
    ghost.GetNode().SetActive(true);
    ghost.Look();
    RunFrames(5);
    EXPECT_TRUE(ghost.GetNode().IsActive()) << "time stands still while the photograph is looked at";
    Time::SetScale(1);
    RunFrames(2);
    EXPECT_FALSE(ghost.GetNode().IsActive());
}

// She is a ghost: every part of her lets the school show through, and nothing lies on the ground under her.
TEST_F(PowersTest, TheGhostIsSeeThroughAndCastsNoShadow) {
    Begin();
    Node& ghost = Manager().GhostChan->GetNode();
    const std::vector<Renderer*> parts = ghost.GetAllInChildren<Renderer>(Search::All);
    // Without this an empty list would pass, because the loop below would have nothing to check.
    ASSERT_GE(parts.size(), 3u) << "body, face and hair at least";
    for (const Renderer* part : parts) {
        for (int slot = 0; slot < part->Materials.Size(); ++slot) {
            EXPECT_TRUE(part->Materials[slot].IsBlended()) << part->GetNode().Name() << " " << slot;
            EXPECT_LT(part->Materials[slot].Tint.a, 1) << part->GetNode().Name() << " " << slot;
        }
    }
    for (const ContactShadow* shadow : ghost.GetAllInChildren<ContactShadow>(Search::All))
        EXPECT_FALSE(shadow->IsEnabled());
}

TEST_F(PowersTest, GiantsWearTheGiantsSuitOverTheirOwnFaces) {
    Begin({kVictim});
    Manager().AttackOnTitan();
    RunFrames(2);
    const StudentScript& giant = Student(kVictim);
    const StudentOutfit& suit = Facet<StudentBody>(giant).Wardrobe->Titan;
    const Renderer& body = *Facet<StudentBody>(giant).MyRenderer;
    EXPECT_EQ(body.GetMesh(), suit.Mesh);
    for (int slot = 0; slot < body.Materials.Size(); ++slot) {
        // The slots for face and hands keep the student's own skin; the others take the suit's
        // texture.
        const bool skin = slot == suit.FaceSlot || slot == suit.HandsSlot;
        const TexturePtr face = Facet<StudentIdentity>(giant).Male
                                    ? Numbered(Facet<StudentBody>(giant).Cosmetic->FaceTextures,
                                               Facet<StudentBody>(giant).Cosmetic->SkinColor)
                                    : Facet<StudentBody>(giant).Cosmetic->FaceTexture;
        EXPECT_EQ(body.Materials[slot].MainTexture, skin ? face : suit.Texture) << slot;
    }
}

}  // namespace
}  // namespace zv
