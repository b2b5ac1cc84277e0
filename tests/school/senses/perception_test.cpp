#include "crime/bodies/ragdoll_script.h"
#include "engine/ui/widgets.h"
#include "player/weapons/weapon_ids.h"
#include "school/senses/alarm_disc_script.h"
#include "school/senses/detection_marker_script.h"
#include "school/time/reputation_script.h"
#include "state/globals/player_globals.h"
#include "state/globals/school_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

constexpr int kWatcher = 14, kOther = 17, kThird = 18, kVictim = 20, kTeacher = 94;

using PerceptionTest = StagedSchoolTest;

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
    Zelvire().SetBloodiness(20);
    StudentScript& watcher = Stand(kWatcher, InCorridor(-14), kEast);
    for (const auto& place : cases) {
        PlaceHer(place.Position, kWest);
        watcher.Alarm = 0;
        RunSeconds(0.3f);
        EXPECT_EQ(watcher.Alarm > 0, place.Seen) << place.Where;
    }

    for (const auto& place : cases) {
        Stage({kWatcher, kVictim});
        LayCorpse(kVictim, place.Position + (place.Seen ? -kRight : place.Position.x > -4 ? kRight : kZero));
        EXPECT_EQ(Stand(kWatcher, InCorridor(-14), kEast).WitnessedCorpse, place.Seen) << place.Where;
    }
}

TEST_F(PerceptionTest, AHiddenCorpseAndAnInnocentGirlAlarmNobody) {
    Stage({kWatcher, kVictim});
    LayCorpse(kVictim, InCorridor(-10));
    Student(kVictim).Ragdoll->SetEnabled(false);
    Student(kVictim).Ragdoll->Hidden = true;
    PlaceHer(InCorridor(-13), kWest);
    EXPECT_EQ(Stand(kWatcher, InCorridor(-14), kEast).Alarm, 0);
}

TEST_F(PerceptionTest, TheMeterFillsByDistanceAndCostsReputation) {
    PlayerGlobals::SetStudentFriend(kWatcher, true);
    Stage({kWatcher, kOther});
    StudentScript& watcher = Stand(kWatcher, InCorridor(-14), kEast);
    Stand(kOther, InCorridor(-2, -1), kWest);
    PlaceHer(InCorridor(-9, 0.6f), kWest);
    Zelvire().SetBloodiness(60);
    RunSeconds(3);
    EXPECT_NEAR(watcher.Alarm, 60, 2);
    EXPECT_NEAR(watcher.DetectionMarker->Tex->GetNode().LocalScale().y, 0.6f, 0.02f);
    EXPECT_EQ(watcher.DetectionMarker->Cause, AlarmCause::Blood);
    Shot("meter");

    ASSERT_TRUE(RunUntil([&] { return watcher.Alarmed; }, 2.2f));
    EXPECT_EQ(watcher.Witnessed, StudentWitnessType::Blood);
    EXPECT_FLOAT_EQ(The<ReputationScript>().PendingRep, -8) << "a friend excuses a fifth";
    RunSeconds(1.3f);
    Shot("alarmed");
    Zelvire().SetBloodiness(0);
    ASSERT_TRUE(Await([&] { return watcher.Routine; }, 4.2f));
    EXPECT_GT(watcher.IgnoreTimer, 4);

    watcher.BecomeRagdoll();
    EXPECT_FLOAT_EQ(The<ReputationScript>().PendingRep, 0) << "the dead take their share back";
}

TEST_F(PerceptionTest, StandingInsideAWatcherLeavesAMeterThatDrains) {
    Stage({kWatcher});
    StudentScript& watcher = Stand(kWatcher, InCorridor(-14), kEast);
    Zelvire().SetBloodiness(20);
    Zelvire().GetNode().SetPosition(InCorridor(-13));
    watcher.DistanceToPlayer = 0;
    watcher.UpdateVision();
    EXPECT_GT(watcher.Alarm, 0);
    EXPECT_LT(watcher.Alarm, 100);
}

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
        screamer.SpawnAlarmDisc();
        RunFrames(5);
        Time::SetScale(1);
        RunSeconds(0.6f);
        EXPECT_TRUE(near.Alarmed);
        EXPECT_EQ(far.Alarmed, atmosphere == 0);
        EXPECT_FALSE(above.Alarmed || screamer.Alarmed);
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
        Stand(kVictim, InCorridor(-14), kEast).SpawnAlarmDisc();
        ASSERT_TRUE(RunUntil([&] { return watcher.Alarmed; }, 1));
        ASSERT_TRUE(RunUntil([&] { return watcher.Alarm <= 100; }, 3));
        const int alerts = Zelvire().Alerts;
        EXPECT_NEAR(alerts, gloom.Steps, 1) << gloom.Atmosphere;
        RunSeconds(0.5f);
        EXPECT_EQ(Zelvire().Alerts, alerts);
        EXPECT_TRUE(watcher.DiscCheck);
    }
}

TEST_F(PerceptionTest, WhoseMeterHoldsRisesOrDrains) {
    const struct {
        const char* Who;
        bool StudentScript::*Flag;
        int Trend;
    } cases[] = {
        {"distracted", &StudentScript::Distracted, 0},
        {"struggling", &StudentScript::Struggling, -1},
        {"reading a note", &StudentScript::CheckingNote, -1},
        {"a murder witness", &StudentScript::WitnessedMurder, -1},
    };
    Stage({kWatcher});
    StudentScript& watcher = Stand(kWatcher, InCorridor(-14), kEast);
    PlaceHer(InCorridor(-10), kWest);
    Zelvire().SetBloodiness(20);
    for (const auto& state : cases) {
        watcher.*state.Flag = true;
        watcher.Alarm = 50;
        watcher.UpdateVision();
        EXPECT_EQ((watcher.Alarm > 50) - (watcher.Alarm < 50), state.Trend) << state.Who;
        watcher.*state.Flag = false;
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
        Zelvire().SetBloodiness(sight.Bloodiness);
        Zelvire().SetSanity(sight.Sanity);
        PlaceHer(InCorridor(-12), kWest);
        ASSERT_TRUE(RunUntil([&] { return watcher.Alarmed; }, 3));
        EXPECT_EQ(watcher.Witnessed, sight.Seen);
        EXPECT_EQ(watcher.WeaponWitnessed, sight.Remembered ? kKnifeID : 0) << static_cast<int>(sight.Seen);
    }
}

TEST_F(PerceptionTest, ACorpseSendsEvenAnAlarmedStudentBackToItsDay) {
    Stage({kWatcher, kVictim});
    StudentScript& watcher = Stand(kWatcher, InCorridor(-14), kEast);
    // An alarmed student stares at her, so she stands past the body.
    PlaceHer(InCorridor(-6), kWest);
    watcher.Alarmed = true;
    watcher.Routine = false;
    LayCorpse(kVictim, InCorridor(-10));
    EXPECT_TRUE(watcher.WitnessedCorpse);
    EXPECT_TRUE(watcher.Routine);
}

TEST_F(PerceptionTest, PerceptionFallsWithTheSquareOfTheDistance) {
    Stage({kWatcher});
    StudentScript& watcher = Student(kWatcher);
    watcher.VisionDistance = 10;
    const struct { float Distance, Percent; } cases[] = {{-1, 1}, {0, 1}, {5, 0.75f}, {9, 0.19f}, {10, 0}, {30, 0}};
    for (const auto& at : cases) EXPECT_FLOAT_EQ(watcher.GetPerceptionPercent(at.Distance), at.Percent) << at.Distance;
}

TEST_F(PerceptionTest, AGiggleSendsOneStudentToLook) {
    Stage({kWatcher, kOther});
    StudentScript& first = Stand(kWatcher, InCorridor(-14), kWest);
    const StudentScript& second = Stand(kOther, InCorridor(-14, 1), kWest);
    PlaceHer(InCorridor(-9), kWest);
    Press(Button::RB);
    RunSeconds(0.1f);
    ASSERT_TRUE(first.Investigating);
    EXPECT_FALSE(second.Investigating);

    PlaceHer(InCorridor(12), kWest);
    ASSERT_TRUE(Await([&] { return Distance(first.Position(), InCorridor(-9)) <= 1; }, 10));
    EXPECT_TRUE(Await([&] { return first.Routine; }, 5.5f));
    EXPECT_FALSE(first.Giggle);

    // Caught beside it, she is only looked at.
    Stand(kWatcher, InCorridor(-14), kWest);
    PlaceHer(InCorridor(-9), kWest);
    Press(Button::RB);
    RunSeconds(0.1f);
    EXPECT_TRUE(first.Investigating);
    EXPECT_TRUE(Await([&] { return first.Routine; }, 3));
}

TEST_F(PerceptionTest, ATeacherWarnsATrespasserFourTimes) {
    // With more concern than that, as an earlier sighting may leave, the next one still ends it.
    for (const int head_start : {0, 2}) {
        Stage({kTeacher});
        StudentScript& teacher = Stand(kTeacher, {-14, 0, 24}, kEast);
        PlaceHer({-12.5f, 0, 24}, kWest);
        Clock().ActivateTrespassZones();
        RunSeconds(0.2f);
        EXPECT_FALSE(Zelvire().Trespassing) << "she was inside when the bell rang";
        PlaceHer(InCorridor(-12), 0);
        PlaceHer({-12.5f, 0, 24}, kWest);
        ASSERT_TRUE(Zelvire().Trespassing);

        ASSERT_TRUE(Await([&] { return teacher.Concern == 4 && teacher.Reacted; }, 40));
        EXPECT_FALSE(Zelvire().Noticed);
        teacher.Concern += head_start;
        if (head_start == 0) Shot("trespass");
        EXPECT_TRUE(Await([&] { return Zelvire().Noticed && teacher.Stop; }, 10)) << head_start;
        RunSeconds(1);
        if (head_start == 0) Shot("trespass_caught");
    }
}

}  // namespace
}  // namespace zv
