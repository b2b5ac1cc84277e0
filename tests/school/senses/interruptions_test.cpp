/*
 * Puts staged students into situations that break their routine, such as a splash, a fire, a radio
 * or a distraction, and follows each until it has run its course. A test usually stages a few
 * students, stands them at fixed spots, and starts the interruption through a method call or by
 * setting the state it would have. It then waits on conditions with a time limit, because walking
 * and clips take time. Routine is the shared signal: it is off while a student is held up, and its
 * return marks the end. Shots along the way record the scene and check nothing.
 */
#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "crime/witness/katana_case_script.h"
#include "engine/animation/animation.h"
#include "engine/input/input_state.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_school.h"
#include "school/doors/door_script.h"
#include "school/layers.h"
#include "school/manager/student_manager_script.h"
#include "school/props/light_switch_script.h"
#include "school/props/radio_script.h"
#include "school/student/reactions.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_clothes.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_interruptions.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_senses.h"
#include "school/student/student_talk.h"
#include "school/student/student_wardrobe.h"
#include "school/student/student_witness.h"
#include "school/time/clock_script.h"
#include "state/globals/date_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

constexpr int kGirl = 14, kFriend = 17, kBoy = 12;

using InterruptionTest = StagedSchoolTest;

TEST_F(InterruptionTest, ASplashedStudentBathesAndChanges) {
    Stage({kGirl, kBoy});
    StudentScript& girl = Stand(kGirl, {38, 0, 12}, kEast);
    StudentScript& boy = Stand(kBoy, {38, 0, 13}, kEast);
    // This one statement sets two different flags, Bloody on the girl and BatheFast on the boy.
    // They must be set before the splash, so that both are in place when the washing starts. The
    // boy then washes on the stool, while the girl soaks in the bath.
    Facet<StudentMishaps>(girl).Bloody = Facet<StudentMishaps>(boy).BatheFast = true;
    Facet<StudentMethods>(girl).GetWet();
    Facet<StudentMethods>(boy).GetWet();
    RunSeconds(2.5f);
    Shot("splashed", girl);
    ASSERT_TRUE(
        Await([&] { return Facet<StudentBody>(boy).CharacterAnimation->State("f02_stoolBathing_00").Time > 3; }, 60));
    Shot("stool", boy, {1.5f, 1.4f, -1.5f});
    ASSERT_TRUE(Await([&] { return Facet<StudentMishaps>(girl).BathePhase == kSoaks; }, 30));
    EXPECT_EQ(Facet<StudentClothes>(girl).Schoolwear, SchoolwearType::Robe);
    Shot("bath", girl, {2, 1.6f, 1.5f});
    ASSERT_TRUE(Await([&] { return Facet<StudentDay>(girl).Routine && Facet<StudentDay>(boy).Routine; }, 60));
    Shot("changed", girl, {0.5f, 1.4f, -2.5f});
    // Both ways of washing must end alike: in gym wear, with no trace of water, blood or
    // distraction.
    for (const StudentScript* student : {&girl, &boy}) {
        EXPECT_EQ(Facet<StudentClothes>(student).Schoolwear, SchoolwearType::GymWear);
        EXPECT_FALSE(Facet<StudentMishaps>(student).Wet || Facet<StudentMishaps>(student).Bloody ||
                     Facet<StudentDay>(student).Distracted);
    }
}

TEST_F(InterruptionTest, HerSplashedSlaveGetsWetButSeesNoAccident) {
    Stage({kGirl});
    StudentScript& girl = Stand(kGirl, {38, 0, 12}, kEast);
    Facet<StudentIdentity>(girl).Slave = true;
    // Tripping is set so that the splash could be taken for an accident. The slave must still get
    // wet and drop her routine, yet record no such thing as witnessed.
    Facet<ZelvireActions>(Zelvire()).Tripping = true;
    Facet<StudentMethods>(girl).GetWet();
    EXPECT_TRUE(Facet<StudentMishaps>(girl).Wet && Facet<StudentMishaps>(girl).Splashed);
    EXPECT_FALSE(Facet<StudentDay>(girl).Routine);
    EXPECT_NE(Facet<StudentWitness>(girl).Witnessed, StudentWitnessType::Accident);
}

TEST_F(InterruptionTest, AGiantWearsTheSuitUntilSheChangesIntoThePlainRobe) {
    Stage({kGirl});
    StudentScript& girl = Stand(kGirl, {38, 0, 12}, kEast);
    const StudentWardrobe& wardrobe = *Facet<StudentBody>(girl).Wardrobe;
    Facet<StudentMethods>(girl).AttackOnTitan();
    EXPECT_EQ(Facet<StudentBody>(girl).MyRenderer->GetMesh(), wardrobe.Costume.Mesh);
    // The robe is put on straight over the costume, so its mesh must replace the one just checked,
    // and the wash steam must not come on with it.
    Facet<StudentMethods>(girl).Robe();
    EXPECT_EQ(Facet<StudentBody>(girl).MyRenderer->GetMesh(), wardrobe.Robe.Mesh);
    for (const Ref<Node>& steam : Facet<StudentBody>(girl).WashSteam) EXPECT_FALSE(steam->IsActiveSelf());
}

TEST_F(InterruptionTest, ADeadGirlsStainKeepsToTheBodysLayer) {
    for (const int id : {kGirl, kBoy}) {
        Stage({id});
        LayCorpse(id, {38, 0, 12});
        const bool girl = !Facet<StudentIdentity>(Student(id)).Male;
        // The mask lists the layers the stain skips. For a girl that is every layer except the
        // body's; for a boy it is zero, so nothing is skipped.
        EXPECT_EQ(Facet<StudentBody>(Student(id)).LiquidProjector->IgnoreLayers, girl ? ~MaskOf(kBodyLayer) : 0u) << id;
    }
}

TEST_F(InterruptionTest, ABloodyWitnessWashesBeforeLeaving) {
    Stage({kGirl});
    StudentScript& girl = Stand(kGirl, {38, 0, 12}, kEast);
    Facet<StudentMishaps>(girl).Bloody = true;
    Facet<StudentMethods>(girl).GetWet();
    // She witnesses the murder only after the splash itself is over, while she still has blood on
    // her. When she starts to flee the blood must be gone, which shows that she washed first.
    ASSERT_TRUE(Await([&] { return !Facet<StudentMishaps>(girl).Splashed; }, 13));
    Facet<StudentMethods>(girl).WitnessMurder();
    ASSERT_TRUE(Await([&] { return Facet<StudentWitness>(girl).Fleeing; }, 60));
    EXPECT_FALSE(Facet<StudentMishaps>(girl).Bloody);
    EXPECT_EQ(Facet<StudentDay>(girl).CurrentDestination, Manager().Exit);
}

TEST_F(InterruptionTest, TheRivalLeavesHerNoteThoughAScreamInterruptsHer) {
    DateGlobals::Weekday = DayOfWeek::Friday;
    Stage({kVivedaID, kBoy});
    SkipTo(16.1f);
    StudentScript& rival = Student(kVivedaID);
    // An end time of zero is already past, so the rival's current block ends at once and she goes
    // on to the next.
    Facet<StudentDay>(rival).ScheduleBlocks[Facet<StudentDay>(rival).Phase].Time = 0;
    ASSERT_TRUE(Await([&] { return Facet<StudentBody>(rival).Note->IsActive(); }, 120));
    // The boy is stood one unit to the rival's right and raises the alarm there, after her note
    // has appeared. The wait for her alarm proves that she was interrupted before the last check
    // asks whether she still reaches the confession spot.
    Facet<StudentMethods>(Stand(kBoy, Facet<Behaviour>(rival).GetNode().TransformPoint(kRight), 0)).SpawnAlarmDisc();
    ASSERT_TRUE(Await([&] { return Facet<StudentSenses>(rival).Alarmed; }, 1));
    EXPECT_TRUE(Await(
        [&] { return Manager().RivalConfessionSpot->DistanceTo(Facet<StudentMethods>(rival).Position()) < 0.5f; }, 90));
}

TEST_F(InterruptionTest, AWetHandOnTheLightSwitchIsSafeOnlyWithItsCoverOn) {
    for (const bool sabotaged : {false, true}) {
        Stage({kVivedaID});
        auto& light_switch = The<LightSwitchScript>();
        StudentScript& girl = Stand(kVivedaID, light_switch.ElectrocutionSpot->TransformPoint(kForward * -2.0f), 0);
        // Spooking her and undoing it must leave her body and both eyes visible. The check comes
        // before the shock, so that a failure here is not mistaken for one caused by the
        // electrocution.
        Facet<StudentMethods>(girl).Spook();
        Facet<StudentMethods>(girl).Unspook();
        EXPECT_TRUE(Facet<StudentBody>(girl).MyRenderer->IsEnabled() && Facet<StudentBody>(girl).LeftEye->IsActive() &&
                    Facet<StudentBody>(girl).RightEye->IsActive());
        light_switch.SetLight(false);
        if (sabotaged) light_switch.Panel->Release();
        Facet<StudentMethods>(girl).GetWet();
        // The same clip plays with the cover on and off, so reaching it proves only that she
        // touched the switch. What follows tells the runs apart: with the cover on, the light is
        // lit and she heads for the changing spot; with it off, she dies.
        ASSERT_TRUE(Await(
            [&] { return Facet<StudentBody>(girl).CharacterAnimation->State("f02_electrocution_00").Time > 2; }, 25));
        RunSeconds(0.5f);
        if (!sabotaged) {
            EXPECT_TRUE(light_switch.BathroomLight->IsActive());
            EXPECT_EQ(Facet<StudentDay>(girl).CurrentDestination, Manager().ChangeSpot);
            continue;
        }
        for (const char* name : {"shock_1", "shock_2"}) {
            Shot(name, girl, {-1.6f, 1.4f, -1.2f});
            // A few frames pass between the two shots so that they catch different moments of the
            // shock.
            RunFrames(6);
        }
        ASSERT_TRUE(Await([&] { return !Facet<StudentMethods>(girl).Alive(); }, 8));
        EXPECT_EQ(Facet<StudentFate>(girl).DeathType, DeathType::Electrocution);
        EXPECT_EQ(Police().ElectrocutedStudentName, Facet<StudentIdentity>(girl).Name);
        EXPECT_TRUE(Facet<StudentBody>(girl).MyRenderer->IsEnabled() && Facet<StudentBody>(girl).LeftEye->IsActive());
        RunSeconds(1.5f);
        Shot("shock_3", girl, {-1.6f, 1.6f, -1.6f});
    }
}

TEST_F(InterruptionTest, AnEmeticLunchEndsAtTheSinkWithTheDoorUsable) {
    // Not a Monday, whose morning talk would hold her on the forecourt.
    DateGlobals::Weekday = DayOfWeek::Tuesday;
    Stage({kRinakaID});
    StudentScript& girl = Stand(kRinakaID, {20, 0, -25}, 180);
    // The current block's action is replaced, so she sits down to eat at once and no lunch hour
    // has to be waited for.
    Facet<StudentDay>(girl).Actions[Facet<StudentDay>(girl).Phase] = StudentActionType::SitAndEatBento;
    Facet<StudentMishaps>(girl).Emetic = true;
    ASSERT_TRUE(Await([&] { return Facet<StudentBody>(girl).VomitEmitter->IsPlaying(); }, 60));
    // The door's prompt is held by reference and read twice: it must be off while she is being
    // sick and on again once she is back in her routine.
    const PromptScript& door = *Manager().FemaleVomitDoor->Prompt;
    EXPECT_FALSE(door.IsEnabled());
    EXPECT_TRUE(Facet<StudentDay>(girl).Drownable);
    RunSeconds(2);
    Shot("sick", girl, {0.2f, 1.5f, -2.2f});
    ASSERT_TRUE(Await(
        [&] {
            return Facet<StudentBody>(girl).CharacterAnimation->State(Facet<StudentClips>(girl).WashFaceAnim).Time > 2;
        },
        30));
    Shot("sink", girl, {1.6f, 1.5f, -1});
    ASSERT_TRUE(Await([&] { return Facet<StudentDay>(girl).Routine; }, 6));
    EXPECT_TRUE(door.IsEnabled());
    EXPECT_FALSE(Facet<StudentDay>(girl).Drownable || Facet<StudentMishaps>(girl).Emetic);
}

TEST_F(InterruptionTest, ARadioDrawsAStudentOverToTurnItOff) {
    Stage({kGirl});
    StudentScript& girl = Stand(kGirl, InCorridor(-14), kWest);
    auto& radio = The<RadioScript>();
    radio.GetNode().SetPosition(InCorridor(-9) + kUp * 0.2f);
    radio.Prompt->SetFill(kPromptA, 0);
    ASSERT_TRUE(RunUntil([&] { return Facet<StudentInterruptions>(girl).TurnOffRadio; }, 1));
    ASSERT_TRUE(Await([&] { return !radio.On; }, 12));
    // Height is left out of the distance, since the radio sits above the floor.
    EXPECT_LT(Length(Flat(radio.GetNode().Position() - Facet<StudentMethods>(girl).Position())), 0.6f);
    Shot("radio", girl, {1.6f, 1.3f, 1.4f});
    EXPECT_TRUE(Await([&] { return Facet<StudentDay>(girl).Routine; }, 2.5f));
}

TEST_F(InterruptionTest, ABurningStudentIsOneCorpseAndOnlookersBackAway) {
    Stage({kGirl, kBoy});
    StudentScript& victim = Stand(kGirl, InCorridor(-10), kEast);
    const StudentScript& onlooker = Stand(kBoy, InCorridor(-7), kWest);
    Facet<StudentMethods>(victim).Combust();
    RunSeconds(2);
    Shot("burning", victim, {1.5f, 1.4f, -2});
    ASSERT_TRUE(Await([&] { return !Facet<StudentMethods>(victim).Alive(); }, 6));
    EXPECT_EQ(Facet<StudentFate>(victim).DeathType, DeathType::Burning);
    // The count must stay at one although both the fire and the death that follows concern the
    // same student.
    EXPECT_EQ(Police().Corpses, 1);
    EXPECT_GT(Facet<StudentMethods>(onlooker).Position().x, -5);

    // Only the body's first three materials char, so a fourth, as an outfit may bring, keeps its colour.
    Array<Material>& materials = Facet<StudentBody>(victim).Ragdoll->MyRenderer->Materials;
    // The reference is to the array and not to an element, so it stays good when the array grows.
    // Index 3 is the added material as long as the body came with exactly three.
    materials.Add(Material{});
    const Color untouched = materials[3].Tint;
    ASSERT_TRUE(Await([&] { return Facet<StudentBody>(victim).Ragdoll->Burned; }, 25));
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(materials[slot].Tint, Color(0.1f, 0.1f, 0.1f, 1)) << slot;
    EXPECT_EQ(materials[3].Tint, untouched);
}

TEST_F(InterruptionTest, AFollowerKeepsUpUntilItsBlockEnds) {
    Stage({kGirl});
    StudentScript& girl = Stand(kGirl, InCorridor(-14), kEast);
    PlaceHer(InCorridor(-4), kEast);
    // Following is put together by hand, so both sides have to agree: the girl is marked as
    // following with her routine off, and the player's count is one. The end of the block must
    // undo both, which brings the count to zero.
    Facet<StudentMethods>(girl).HeadFor(Facet<Behaviour>(Zelvire()).GetNode());
    Facet<StudentDay>(girl).Routine = false;
    Facet<StudentTalk>(girl).Following = true;
    Facet<ZelvireMotion>(Zelvire()).Followers = 1;
    ASSERT_TRUE(Await([&] { return Facet<StudentSenses>(girl).DistanceToPlayer <= 1; }, 5));
    RunSeconds(1);
    Shot("following", girl, {1, 1.4f, 1.6f});
    // Block times are in hours and the clock is in minutes, so this lands one minute past the
    // block's end. A block ending at 8.5, for example, gives 511.
    Clock().SetTime(Facet<StudentDay>(girl).ScheduleBlocks[Facet<StudentDay>(girl).Phase].Time * kMinutesPerHour + 1);
    RunSeconds(0.1f);
    EXPECT_TRUE(Facet<StudentDay>(girl).Routine);
    EXPECT_EQ(Facet<ZelvireMotion>(Zelvire()).Followers, 0);
}

TEST_F(InterruptionTest, ADistractedStudentSeesNothingUntilReleased) {
    Stage({kGirl, kFriend});
    StudentScript& girl = Stand(kGirl, InCorridor(-14), kEast);
    StudentScript& target = Stand(kFriend, InCorridor(-8), kWest);
    Facet<StudentMethods>(girl).HeadFor(Facet<Behaviour>(target).GetNode());
    Facet<StudentMethods>(girl).StartMover(kHurrySpeed);
    // The distraction is also built by hand, with a timer of five, and the girl still has to walk
    // up to her friend before the friend counts as distracted.
    Facet<StudentTalk>(girl).DistractionTarget = target;
    Facet<StudentTalk>(girl).DistractTimer = 5;
    Facet<StudentDay>(girl).Routine = false;
    Facet<StudentTalk>(girl).Distracting = true;
    ASSERT_TRUE(Await([&] { return Facet<StudentDay>(target).Distracted; }, 4));
    PlaceHer(InCorridor(-11, 1), kEast);
    Facet<ZelvireMethods>(Zelvire()).SetBloodiness(20);
    RunSeconds(1);
    Shot("distracting");
    // Blood in plain view must raise no alarm while the friend is distracted. The final wait is
    // the counterpart: the same sight must alarm the friend within a second of release, so the
    // silence here was not due to a poor view.
    EXPECT_EQ(Facet<StudentSenses>(target).Alarm, 0);
    ASSERT_TRUE(Await([&] { return Facet<StudentDay>(girl).Routine && Facet<StudentDay>(target).Routine; }, 5));
    EXPECT_TRUE(RunUntil([&] { return Facet<StudentSenses>(target).Alarm > 0; }, 1));
}

TEST_F(InterruptionTest, APoseLastsWhileTheCameraIsOnIt) {
    Stage({kVivedaID});
    StudentScript& girl = Stand(kVivedaID, InCorridor(-10), kEast);
    PlaceHer(InCorridor(-8), kWest);
    Facet<StudentMethods>(girl).CameraReact();
    // The comma expression resets the pose timer on each poll and then yields the routine flag, as
    // though the camera never left her. The wait is meant to time out, which shows the pose held
    // for all six seconds; without the resets she must return to her routine within four.
    EXPECT_FALSE(RunUntil(
        [&] { return Facet<StudentInterruptions>(girl).CameraPoseTimer = 1, Facet<StudentDay>(girl).Routine; }, 6));
    EXPECT_TRUE(Await([&] { return Facet<StudentDay>(girl).Routine; }, 4));
}

TEST_F(InterruptionTest, TheKatanaCaseOpensWithItsKey) {
    Stage({kGirl});
    auto& display = The<KatanaCaseScript>();
    // Places her at a spot, turns her toward the prompt, and holds the button for a second and a
    // half before letting go. The frame after the release lets the scripts see the button up, so
    // the next use starts with a fresh press. The shot's name includes whether the key is active.
    const auto use = [&](const PromptScript& prompt, const Vec3& from) {
        PlaceHer(from, YawOf(prompt.GetNode().Position() - from));
        RunSeconds(0.3f);
        Shot(fmt::format("{}_{}", prompt.GetNode().Name(), display.Key->IsActive()));
        InputState::Current().Scripted.Buttons.Set(Button::A, true);
        RunSeconds(1.5f);
        InputState::Current().Scripted.Buttons.Set(Button::A, false);
        RunFrames();
    };
    const Vec3 before_case = display.GetNode().TransformPoint({-1.1f, 0, 0.5f});
    use(*display.CasePrompt, before_case);
    EXPECT_FALSE(display.Open);
    // This refers to the prompt itself, so the check at the end sees its state after the case has
    // opened.
    const PromptScript& katana = *Facet<ZelvireSchool>(Zelvire()).WeaponManager->Weapons[kKatanaID]->Prompt;
    EXPECT_FALSE(katana.IsAddressed());
    // Flattening the key's position puts her on the floor beside it, whatever height the key hangs
    // at.
    use(*display.KeyPrompt, Flat(display.Key->Position()) + Vec3(0.9f, 0, 0.4f));
    use(*display.CasePrompt, before_case);
    EXPECT_TRUE(display.Open && katana.IsAddressed());
    Shot("case_open");
}

}  // namespace
}  // namespace zv
