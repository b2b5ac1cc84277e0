/*
 * Stages small scenes in the school corridor and checks what makes a student's Alarm meter fill,
 * hold or drain, and what follows once the student is alarmed. A test casts its students with
 * Stage, puts them in place with Stand and the player with PlaceHer, then lets time run or calls
 * one update by hand. Positions and facings matter as much as the calls, since they leave a single
 * cause, sight or sound, for the result. Globals that a test depends on are set before Stage.
 */
#include "crime/bodies/ragdoll_script.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/widgets.h"
#include "player/weapons/weapon_ids.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_state.h"
#include "school/senses/alarm_disc_script.h"
#include "school/senses/detection_marker_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_interruptions.h"
#include "school/student/student_methods.h"
#include "school/student/student_school.h"
#include "school/student/student_senses.h"
#include "school/student/student_witness.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "state/globals/player_globals.h"
#include "state/globals/school_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

constexpr int kWatcher = 14, kOther = 17, kThird = 18, kVictim = 20, kTeacher = 94;

using PerceptionTest = StagedSchoolTest;

// The watcher at -14 faces east, so the seen places are 5 and 9.5 units off and the unseen one
// straight ahead is 10.5: the limit lies between the last two. The place upstairs is within that
// limit, so something other than distance must hide it.
TEST_F(PerceptionTest, WhatIsAndIsNotSeen) {
    const struct {
        const char* Where;
        Vec3 Position;
        bool Seen;
    } cases[] = {
        {"ahead", InCorridor(-9), true},
        {"at the edge of range", InCorridor(-4.5f), true},
        {"out of range", InCorridor(-3.5f), false},
        {"behind the watcher", InCorridor(-17), false},
        {"behind a wall", {-10, 0, 24}, false},
        {"on the floor above", InCorridor(-8) + kUp * 4.0f, false},
    };
    Stage({kWatcher});
    Facet<ZelvireMethods>(Zelvire()).SetBloodiness(20);
    StudentScript& watcher = Stand(kWatcher, InCorridor(-14), kEast);
    for (const auto& place : cases) {
        PlaceHer(place.Position, kWest);
        // One watcher serves the whole table, so a meter left over from the case before would pass
        // for a new sighting.
        Facet<StudentSenses>(watcher).Alarm = 0;
        RunSeconds(0.3f);
        EXPECT_EQ(Facet<StudentSenses>(watcher).Alarm > 0, place.Seen) << place.Where;
    }

    for (const auto& place : cases) {
        Stage({kWatcher, kVictim});
        // Bodies meant to be seen lie one unit nearer than the table says and the one out of range
        // one unit farther: -4.5 becomes -5.5 and -3.5 becomes -2.5. The other places stay as they
        // are. The body must be down before Stand, because the flag is read as soon as Stand
        // returns.
        LayCorpse(kVictim, place.Position + (place.Seen ? -kRight : place.Position.x > -4 ? kRight : kZero));
        EXPECT_EQ(Facet<StudentWitness>(Stand(kWatcher, InCorridor(-14), kEast)).WitnessedCorpse, place.Seen)
            << place.Where;
    }
}

TEST_F(PerceptionTest, AHiddenCorpseAndAnInnocentGirlAlarmNobody) {
    Stage({kWatcher, kVictim});
    LayCorpse(kVictim, InCorridor(-10));
    Facet<StudentBody>(Student(kVictim)).Ragdoll->SetEnabled(false);
    Facet<StudentBody>(Student(kVictim)).Ragdoll->Hidden = true;
    PlaceHer(InCorridor(-13), kWest);
    EXPECT_EQ(Facet<StudentSenses>(Stand(kWatcher, InCorridor(-14), kEast)).Alarm, 0);
}

TEST_F(PerceptionTest, TheMeterFillsByDistanceAndCostsReputation) {
    PlayerGlobals::SetStudentFriend(kWatcher, true);
    Stage({kWatcher, kOther});
    StudentScript& watcher = Stand(kWatcher, InCorridor(-14), kEast);
    // At 7 units from her against the watcher's 5, this student must still be short of an alarm
    // when PendingRep is read, or two sightings would be charged.
    Stand(kOther, InCorridor(-2, -1), kWest);
    PlaceHer(InCorridor(-9, 0.6f), kWest);
    Facet<ZelvireMethods>(Zelvire()).SetBloodiness(60);
    RunSeconds(3);
    // Sixty points in 3 seconds is 20 a second, so the missing 40 take about 2 more and fit the
    // 2.2 second limit below. The marker's height is the meter as a fraction of 100, hence 0.6.
    EXPECT_NEAR(Facet<StudentSenses>(watcher).Alarm, 60, 2);
    EXPECT_NEAR(Facet<StudentSchool>(watcher).DetectionMarker->Tex->GetNode().LocalScale().y, 0.6f, 0.02f);
    EXPECT_EQ(Facet<StudentSchool>(watcher).DetectionMarker->Cause, AlarmCause::Blood);
    Shot("meter");

    ASSERT_TRUE(RunUntil([&] { return Facet<StudentSenses>(watcher).Alarmed; }, 2.2f));
    EXPECT_EQ(Facet<StudentWitness>(watcher).Witnessed, StudentWitnessType::Blood);
    // The full charge is 10, and 10 less a fifth is 8. The same 8 is handed back when this student
    // becomes a ragdoll.
    EXPECT_FLOAT_EQ(The<ReputationScript>().PendingRep, -8) << "a friend excuses a fifth";
    RunSeconds(1.3f);
    Shot("alarmed");
    Facet<ZelvireMethods>(Zelvire()).SetBloodiness(0);
    ASSERT_TRUE(Await([&] { return Facet<StudentDay>(watcher).Routine; }, 4.2f));
    EXPECT_GT(Facet<StudentSenses>(watcher).IgnoreTimer, 4);

    Facet<StudentMethods>(watcher).BecomeRagdoll();
    EXPECT_FLOAT_EQ(The<ReputationScript>().PendingRep, 0) << "the dead take their share back";
}

TEST_F(PerceptionTest, StandingInsideAWatcherLeavesAMeterThatDrains) {
    Stage({kWatcher});
    StudentScript& watcher = Stand(kWatcher, InCorridor(-14), kEast);
    Facet<ZelvireMethods>(Zelvire()).SetBloodiness(20);
    Facet<Behaviour>(Zelvire()).GetNode().SetPosition(InCorridor(-13));
    // UpdateVision is called by hand straight after this, so no frame can work out the real
    // distance again and replace the zero. A rate divided by that distance would be infinite,
    // while one call has to give a finite rise below 100.
    Facet<StudentSenses>(watcher).DistanceToPlayer = 0;
    Facet<StudentMethods>(watcher).UpdateVision();
    EXPECT_GT(Facet<StudentSenses>(watcher).Alarm, 0);
    EXPECT_LT(Facet<StudentSenses>(watcher).Alarm, 100);
}

// The listeners stand 4 and 11 units from the scream, so its reach must fall between the two in
// full atmosphere and take in both in none. They face away from the screamer, which leaves hearing
// as the cause. The one upstairs is the closest along the corridor, at 1 unit, and must still hear
// nothing.
TEST_F(PerceptionTest, AScreamStaysOnItsFloorAndCarriesFartherInGloom) {
    for (const float atmosphere : {1.0f, 0.0f}) {
        SchoolGlobals::SchoolAtmosphereSet = true;
        SchoolGlobals::SchoolAtmosphere = atmosphere;
        Stage({kWatcher, kOther, kThird, kVictim});
        StudentScript& screamer = Stand(kVictim, InCorridor(-14), kEast);
        const StudentScript& near = Stand(kWatcher, InCorridor(-10), kEast);
        const StudentScript& far = Stand(kOther, InCorridor(-3), kEast);
        const StudentScript& above = Stand(kThird, InCorridor(-13) + kUp * 4.0f, kEast);

        // No step runs while time stands still, and the disc must wait for one.
        Time::SetScale(0);
        RunFrames();
        Facet<StudentMethods>(screamer).SpawnAlarmDisc();
        // Five frames pass with no time in them. A disc that counted frames could be used up here,
        // before the near student was alerted.
        RunFrames(5);
        Time::SetScale(1);
        RunSeconds(0.6f);
        EXPECT_TRUE(Facet<StudentSenses>(near).Alarmed);
        EXPECT_EQ(Facet<StudentSenses>(far).Alarmed, atmosphere == 0);
        EXPECT_FALSE(Facet<StudentSenses>(above).Alarmed || Facet<StudentSenses>(screamer).Alarmed);
        EXPECT_FALSE(GetScene().FindFirst<AlarmDiscScript>());
    }
}

TEST_F(PerceptionTest, AScreamAlertsInEveryStepUntilTheMeterDrainsToFull) {
    const struct {
        float Atmosphere;
        int Steps;
    } cases[] = {{1, 25}, {0, 50}};  // sight and the reaction drain the meter alike
    for (const auto& gloom : cases) {
        SchoolGlobals::SchoolAtmosphereSet = true;
        SchoolGlobals::SchoolAtmosphere = gloom.Atmosphere;
        Stage({kWatcher, kVictim});
        const StudentScript& watcher = Stand(kWatcher, InCorridor(-10), kEast);
        Facet<StudentMethods>(Stand(kVictim, InCorridor(-14), kEast)).SpawnAlarmDisc();
        ASSERT_TRUE(RunUntil([&] { return Facet<StudentSenses>(watcher).Alarmed; }, 1));
        // The scream lifts the meter above 100, and an alert is counted in each step until it has
        // drained back to 100. The count is therefore read at that moment, with one step of slack
        // either way, and must not grow afterwards.
        ASSERT_TRUE(RunUntil([&] { return Facet<StudentSenses>(watcher).Alarm <= 100; }, 3));
        const int alerts = Facet<ZelvireMotion>(Zelvire()).Alerts;
        EXPECT_NEAR(alerts, gloom.Steps, 1) << gloom.Atmosphere;
        RunSeconds(0.5f);
        EXPECT_EQ(Facet<ZelvireMotion>(Zelvire()).Alerts, alerts);
        EXPECT_TRUE(Facet<StudentSenses>(watcher).DiscCheck);
    }
}

TEST_F(PerceptionTest, WhoseMeterHoldsRisesOrDrains) {
    const struct {
        const char* Who;
        bool& (*Flag)(StudentScript&);
        int Trend;
    } cases[] = {
        {"distracted", [](StudentScript& s) -> bool& { return Facet<StudentDay>(s).Distracted; }, 0},
        {"struggling", [](StudentScript& s) -> bool& { return Facet<StudentFate>(s).Struggling; }, -1},
        {"reading a note", [](StudentScript& s) -> bool& { return Facet<StudentDay>(s).CheckingNote; }, -1},
        {"a murder witness", [](StudentScript& s) -> bool& { return Facet<StudentWitness>(s).WitnessedMurder; }, -1},
    };
    Stage({kWatcher});
    StudentScript& watcher = Stand(kWatcher, InCorridor(-14), kEast);
    PlaceHer(InCorridor(-10), kWest);
    Facet<ZelvireMethods>(Zelvire()).SetBloodiness(20);
    for (const auto& state : cases) {
        state.Flag(watcher) = true;
        // Halfway leaves room to move both ways. The check below takes the sign of the change: 49
        // gives 0 - 1 = -1, and an untouched 50 gives 0 - 0 = 0.
        Facet<StudentSenses>(watcher).Alarm = 50;
        Facet<StudentMethods>(watcher).UpdateVision();
        EXPECT_EQ((Facet<StudentSenses>(watcher).Alarm > 50) - (Facet<StudentSenses>(watcher).Alarm < 50), state.Trend)
            << state.Who;
        state.Flag(watcher) = false;
    }
}

TEST_F(PerceptionTest, OnlyAWeaponSeenAloneIsRemembered) {
    const struct {
        float Bloodiness, Sanity;
        StudentWitnessType Seen;
        bool Remembered;
    } cases[] = {
        {0, 100, StudentWitnessType::Weapon, true},
        {0, 20, StudentWitnessType::WeaponAndInsanity, false},
        {50, 100, StudentWitnessType::WeaponAndBlood, false},
        {50, 20, StudentWitnessType::WeaponAndBloodAndInsanity, false},
    };
    for (const auto& sight : cases) {
        Stage({kWatcher});
        const StudentScript& watcher = Stand(kWatcher, InCorridor(-14), kEast);
        DrawKnife();
        Facet<ZelvireMethods>(Zelvire()).SetBloodiness(sight.Bloodiness);
        Facet<ZelvireMethods>(Zelvire()).SetSanity(sight.Sanity);
        // She steps into view last, with knife, blood and sanity already set, or the sighting
        // could be settled on the knife alone.
        PlaceHer(InCorridor(-12), kWest);
        ASSERT_TRUE(RunUntil([&] { return Facet<StudentSenses>(watcher).Alarmed; }, 3));
        EXPECT_EQ(Facet<StudentWitness>(watcher).Witnessed, sight.Seen);
        EXPECT_EQ(Facet<StudentWitness>(watcher).WeaponWitnessed, sight.Remembered ? kKnifeID : 0)
            << static_cast<int>(sight.Seen);
    }
}

TEST_F(PerceptionTest, ACorpseSendsEvenAnAlarmedStudentBackToItsDay) {
    Stage({kWatcher, kVictim});
    StudentScript& watcher = Stand(kWatcher, InCorridor(-14), kEast);
    // An alarmed student stares at her, so she stands past the body.
    PlaceHer(InCorridor(-6), kWest);
    // Alarmed and Routine are forced by hand, so Routine turning true again below has to come from
    // the corpse.
    Facet<StudentSenses>(watcher).Alarmed = true;
    Facet<StudentDay>(watcher).Routine = false;
    LayCorpse(kVictim, InCorridor(-10));
    EXPECT_TRUE(Facet<StudentWitness>(watcher).WitnessedCorpse);
    EXPECT_TRUE(Facet<StudentDay>(watcher).Routine);
}

TEST_F(PerceptionTest, PerceptionFallsWithTheSquareOfTheDistance) {
    Stage({kWatcher});
    StudentScript& watcher = Student(kWatcher);
    Facet<StudentSenses>(watcher).VisionDistance = 10;
    // The curve is 1 - (d / 10) squared: 5 gives 1 - 0.25 = 0.75 and 9 gives 1 - 0.81 = 0.19. Both
    // ends are clamped, so -1 gives 1 and not 0.99, and 30 gives 0 and not -8.
    const struct { float Distance, Percent; } cases[] = {{-1, 1}, {0, 1}, {5, 0.75f}, {9, 0.19f}, {10, 0}, {30, 0}};
    for (const auto& at : cases)
        EXPECT_FLOAT_EQ(Facet<StudentMethods>(watcher).GetPerceptionPercent(at.Distance), at.Percent) << at.Distance;
}

TEST_F(PerceptionTest, AGiggleSendsOneStudentToLook) {
    Stage({kWatcher, kOther});
    StudentScript& first = Stand(kWatcher, InCorridor(-14), kWest);
    const StudentScript& second = Stand(kOther, InCorridor(-14, 1), kWest);
    PlaceHer(InCorridor(-9), kWest);
    Press(Button::RB);
    RunSeconds(0.1f);
    ASSERT_TRUE(Facet<StudentInterruptions>(first).Investigating);
    EXPECT_FALSE(Facet<StudentInterruptions>(second).Investigating);

    // She is now 21 units from where she giggled, so arriving at -9 shows that the student goes to
    // the sound and does not follow her.
    PlaceHer(InCorridor(12), kWest);
    ASSERT_TRUE(Await([&] { return Distance(Facet<StudentMethods>(first).Position(), InCorridor(-9)) <= 1; }, 10));
    EXPECT_TRUE(Await([&] { return Facet<StudentDay>(first).Routine; }, 5.5f));
    EXPECT_FALSE(Facet<StudentInterruptions>(first).Giggle);

    // Caught beside it, she is only looked at.
    Stand(kWatcher, InCorridor(-14), kWest);
    PlaceHer(InCorridor(-9), kWest);
    Press(Button::RB);
    RunSeconds(0.1f);
    EXPECT_TRUE(Facet<StudentInterruptions>(first).Investigating);
    EXPECT_TRUE(Await([&] { return Facet<StudentDay>(first).Routine; }, 3));
}

TEST_F(PerceptionTest, ATeacherWarnsATrespasserFourTimes) {
    // With more concern than that, as an earlier sighting may leave, the next one still ends it.
    for (const int head_start : {0, 2}) {
        Stage({kTeacher});
        StudentScript& teacher = Stand(kTeacher, {-14, 0, 24}, kEast);
        PlaceHer({-12.5f, 0, 24}, kWest);
        // A zone that comes into force around her does not count. She has to be moved out to the
        // corridor and back in before she is a trespasser.
        Clock().ActivateTrespassZones();
        RunSeconds(0.2f);
        EXPECT_FALSE(Facet<ZelvireState>(Zelvire()).Trespassing) << "she was inside when the bell rang";
        PlaceHer(InCorridor(-12), 0);
        PlaceHer({-12.5f, 0, 24}, kWest);
        ASSERT_TRUE(Facet<ZelvireState>(Zelvire()).Trespassing);

        ASSERT_TRUE(Await(
            [&] { return Facet<StudentWitness>(teacher).Concern == 4 && Facet<StudentWitness>(teacher).Reacted; }, 40));
        EXPECT_FALSE(Facet<ZelvireState>(Zelvire()).Noticed);
        // The next sighting takes Concern from 4 to 5, or with the head start from 6 to 7. A limit
        // compared for equality with 5 would miss the second case.
        Facet<StudentWitness>(teacher).Concern += head_start;
        if (head_start == 0) Shot("trespass");
        EXPECT_TRUE(
            Await([&] { return Facet<ZelvireState>(Zelvire()).Noticed && Facet<StudentDay>(teacher).Stop; }, 10))
            << head_start;
        RunSeconds(1);
        if (head_start == 0) Shot("trespass_caught");
    }
}

}  // namespace
}  // namespace zv
