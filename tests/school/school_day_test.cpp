/*
 * Checks how a school day is set up from saved state and then how it runs: who spawns and where,
 * how schedules are rewritten, and what the clock, bell, lateness and reputation do. Globals and
 * the student table are written before the school is entered, because the checks concern what
 * entering makes of them. After that a test moves the clock or alters a student directly and runs
 * frames, so the scripts can respond before anything is compared. Loops that need a fresh day
 * enter the school again on each pass.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/render/image_effects.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/storage/assets.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/cleaning_manager_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_clothes.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "school/student/student_senses.h"
#include "school/student/student_witness.h"
#include "school/time/class_script.h"
#include "school/time/clock_script.h"
#include "school/time/gate_script.h"
#include "school/time/portal_script.h"
#include "school/time/reputation_script.h"
#include "state/globals/dating_globals.h"
#include "state/globals/home_globals.h"
#include "state/globals/scheme_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"
#include "state/tables/json_script.h"
#include "support/school_test.h"

namespace zv {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SchoolDayTest : public SchoolTest {
protected:
    // Parses the whole student table, hands each row to the callback by reference so that edits
    // land in the parsed copy, and writes that copy back. Call it before entering the school, as
    // the tests here do, so that the spawned students come from the edited rows.
    static void EditTable(const std::function<void(nlohmann::json&)>& edit_row) {
        auto table = nlohmann::json::parse(*Assets::Read(StudentJson::FilePath));
        for (nlohmann::json& row : table) edit_row(row);
        ASSERT_TRUE(Assets::Write(StudentJson::FilePath, table.dump()));
    }
};

TEST_F(SchoolDayTest, ADamagedTableShowsItsMessageAndSpawnsNobody) {
    // The JSON stops in the middle of its first row, so parsing has to fail as a whole and not
    // merely drop one student.
    ASSERT_TRUE(Assets::Write(StudentJson::FilePath, "[{\"ID\": 1,"));
    EnterSchool();
    RunSeconds(1);
    EXPECT_THAT(Manager().ErrorLabel->Text, HasSubstr("There is a typo"));
    EXPECT_FALSE(GetScene().FindFirst<StudentScript>());
}

TEST_F(SchoolDayTest, WhoeverCannotComeStaysAtHomeAndTheRestSpawn) {
    EditTable([](nlohmann::json& row) {
        if (row["ID"] == 3) row["Seat"] = 40;
        if (row["ID"] == 4) row["Class"] = 13;
        if (row["ID"] == 50) row["Name"] = "Unknown";
    });
    // Student 5 is both dead and dying, student 8 only dying. Entering the school must leave the
    // dying flag on 5 and clear it on 8.
    StudentGlobals::SetStudentDead(5, true);
    StudentGlobals::SetStudentDying(5, true);
    StudentGlobals::SetStudentDying(8, true);
    // A slave whom her reputation keeps away.
    SchoolGlobals::KidnapVictim = 6;
    StudentGlobals::SetStudentSlave(6, true);
    StudentGlobals::SetStudentReputation(6, -100);
    EnterSchool();

    for (const int id : {3, 4, 5, 6, 50, 90, 91}) EXPECT_FALSE(Manager().Students[id]) << id;
    for (const int id : {1, 2, 7, 33, 93, 100}) EXPECT_TRUE(Manager().Students[id]) << id;
    EXPECT_THAT(LogLines(), Contains(HasSubstr("student 3 stays at home")));
    EXPECT_EQ(SchoolGlobals::KidnapVictim, 0);
    EXPECT_TRUE(StudentGlobals::GetStudentDying(5));
    EXPECT_FALSE(StudentGlobals::GetStudentDying(8));

    // There are 90 seats, so this must end by finding none; the last one free is the dead student's in 3-1.
    Manager().SpawnID = 50;
    for (int attempt = 0; attempt < 100; ++attempt) Manager().FindUnoccupiedSeat();
    EXPECT_EQ(Manager().JSON->Students[50].Class, 31);
    EXPECT_EQ(Manager().JSON->Students[50].Seat, 9);
}

// The same late start is run without and with a slave. Without one, the last student is not at the
// spawn position; with one, that student still stands within half a unit of it.
TEST_F(SchoolDayTest, ALateStartSeatsAllButTheLastWhenASlaveCameFirst) {
    for (const bool slave : {false, true}) {
        SchoolGlobals::KidnapVictim = slave ? 6 : 0;
        StudentGlobals::SetStudentSlave(6, slave);
        HomeGlobals::LateForSchool = true;
        EnterSchool();
        const int last = Manager().NPCsTotal;
        ASSERT_TRUE(Manager().Students[last]);
        const StudentScript& student = *Manager().Students[last];
        const bool at_spawn =
            Distance(Facet<StudentMethods>(student).Position(), Manager().SpawnPositions[last]->Position()) < 0.5f;
        EXPECT_EQ(at_spawn, slave);
        // The bool adds as 0 or 1, so the expected count is exactly the total without a slave and
        // one more with her.
        EXPECT_EQ(Manager().NPCsSpawned, last + slave);
    }
}

TEST_F(SchoolDayTest, EarlierDaysRewriteSchedules) {
    StudentGlobals::SetStudentDead(kRingOwnersFriendID, true);
    StudentGlobals::SetStudentBroken(kSmokerID, true);
    StudentGlobals::SetStudentReputation(kVivedaID, -34);
    // Student 2 carries a grudge and must idle in the paranoid clip, while 94, who enters under
    // the same low atmosphere without a grudge, must not.
    StudentGlobals::SetStudentGrudge(2, true);
    SchoolGlobals::KidnapVictim = 6;
    StudentGlobals::SetStudentSlave(6, true);
    SchoolGlobals::SchoolAtmosphereSet = true;
    SchoolGlobals::SchoolAtmosphere = 0.2f;
    EnterSchoolLate();
    RunSeconds(1);

    EXPECT_EQ(Facet<StudentDay>(Student(kRingOwnerID)).Actions[kMorningBlock], StudentActionType::Mourn);
    EXPECT_EQ(Facet<StudentDay>(Student(kSmokerID)).Destinations[kLunchBlock], Manager().BrokenSpot);
    EXPECT_EQ(Facet<StudentDay>(Student(kVivedaID)).CurrentDestination, Manager().ShameSpot);
    EXPECT_TRUE(The<ReputationScript>().FlowerVase->IsActive());
    EXPECT_EQ(The<ReputationScript>().PendingRep, -10);
    EXPECT_EQ(Facet<StudentMethods>(Student(6)).CurrentAction(), StudentActionType::Slave);
    EXPECT_LT(Manager().SlaveSpot->DistanceTo(Facet<StudentMethods>(Student(6)).Position()), 0.1f);
    EXPECT_EQ(Facet<StudentClips>(Student(2)).IdleAnim, Facet<StudentClips>(Student(2)).ParanoidAnim);
    EXPECT_NE(Facet<StudentClips>(Student(94)).IdleAnim, Facet<StudentClips>(Student(94)).ParanoidAnim);
}

TEST_F(SchoolDayTest, WhoeverWearsHairstyleTwentyStandsWithArmsFolded) {
    EnterSchool();
    for (const int id : {33, 75}) EXPECT_EQ(Facet<StudentClips>(Student(id)).IdleAnim, "f02_tsunIdle_00") << id;
}

TEST_F(SchoolDayTest, NobodyButASlaveKeepsABrokenMindToMutterWithOrToTakeTheSceneSubtitle) {
    EnterSchool();
    RunFrames(2);
    int boys = 0;
    Manager().ForEachStudent(1, [&](StudentScript& student) {
        SCOPED_TRACE(Facet<StudentIdentity>(student).StudentID);
        // Adding the bool counts the male students. The check after the loop keeps the test from
        // passing on an empty or nearly empty school.
        boys += Facet<StudentIdentity>(student).Male;
        EXPECT_FALSE(Facet<StudentBody>(student).Broken);
    });
    EXPECT_GT(boys, 10);
}

TEST_F(SchoolDayTest, MissingTeachersAndPartnersLeaveTheRestInPeace) {
    DatingGlobals::SuitorProgress = 2;
    StudentGlobals::SetStudentDead(kSuitorID, true);
    // Arresting 94 to 99 and killing the suitor takes away people whom others' routines may look
    // for. Student 2 must then text at her desk at nine, and the cuddling student must keep that
    // action but play her idle clip.
    for (int id = 94; id <= 99; ++id) StudentGlobals::SetStudentArrested(id, true);
    EnterSchoolLate();
    SkipTo(9);
    EXPECT_TRUE(
        Facet<StudentBody>(Student(2)).CharacterAnimation->IsPlaying(Facet<StudentClips>(Student(2)).DeskTextAnim));
    SkipTo(13.1f);
    EXPECT_EQ(Facet<StudentMethods>(Student(kVivedaID)).CurrentAction(), StudentActionType::Cuddle);
    EXPECT_TRUE(Facet<StudentBody>(Student(kVivedaID))
                    .CharacterAnimation->IsPlaying(Facet<StudentClips>(Student(kVivedaID)).IdleAnim));
}

TEST_F(SchoolDayTest, TheClockOpensBrightAndNamesEachTimeAndPeriod) {
    EnterSchool();
    EXPECT_GT(Clock().BloomEffect->Intensity, 5);
    EXPECT_EQ(Clock().DayLabel->Text, "MONDAY");
    RunSeconds(20);
    // Clock times are minutes since midnight, so 422.007 is just past 7:02.
    EXPECT_NEAR(Clock().PresentTime, 422.007f, 0.002f);

    struct Row {
        float Minutes;
        const char* Time;
        const char* Period;
        bool GatesShut;
    };
    // The labels drop part minutes: 725.5 is 12 hours and 5.5 minutes and reads 12:05 PM. Likewise
    // 931 is 15 hours and 31 minutes and reads 3:31 PM.
    for (const Row& row : {Row{485, "8:05 AM", "BEFORE CLASS", true},
                           {725.5f, "12:05 PM", "CLASS TIME", true},
                           {780, "1:00 PM", "LUNCH TIME", true},
                           {931, "3:31 PM", "CLEANING TIME", false},
                           {1000, "4:40 PM", "AFTER SCHOOL", false}}) {
        Clock().SetTime(row.Minutes);
        RunFrames(3);
        EXPECT_EQ(Clock().TimeLabel->Text, row.Time);
        EXPECT_EQ(Clock().PeriodLabel->Text, row.Period);
        EXPECT_EQ(The<GateScript>().Closed, row.GatesShut) << row.Time;
    }
}

TEST_F(SchoolDayTest, TheGlareFadesOnlyBeforeSixAndTheSunTurnsWithinTheMinute) {
    for (const float minutes : {450.9f, 1090.0f}) {
        EnterSchool();
        Clock().SetTime(minutes);
        // The clock is held still so that the sun's angle can be compared with the exact minute
        // set above, while frames still run for the glare to fade.
        Clock().StopTime = true;
        const float glare = Clock().BloomEffect->Intensity;
        RunFrames(10);
        EXPECT_EQ(Clock().BloomEffect->Intensity < glare, minutes < 1080) << minutes;
        const float roll = Clock().Sun->LocalEulerAngles().z;
        // Angles of 180 and more are brought below zero before comparing. At 450.9 the expected
        // roll is 30.9 * 90 / 660 - 45, about -40.786; a sun that moved only on whole minutes
        // would give -40.909, well outside the tolerance. At 1090 it is about 46.364.
        EXPECT_NEAR(roll < 180 ? roll : roll - 360, (minutes - 420) * 90 / 660 - 45, 0.001f) << minutes;
    }
}

TEST_F(SchoolDayTest, AfterAReportedCheatTheLessonWaitsForTheCounselor) {
    const struct {
        int Stage, After;
        bool Proceeds;
    } cases[] = {{7, 100, false}, {3, 3, true}};
    // At stage 7 the lesson must not proceed: the scheme jumps to 100 and the bar shows Continue.
    // At stage 3 the scheme stays as it was, the lesson proceeds and the bar stays hidden.
    for (const auto& scheme : cases) {
        SchemeGlobals::SetSchemeStage(5, scheme.Stage);
        EnterSchool();
        auto& lesson = The<ClassScript>();
        lesson.GetNode().SetActive(true);
        RunFrames(3);
        EXPECT_EQ(SchemeGlobals::GetSchemeStage(5), scheme.After);
        EXPECT_EQ(The<PortalScript>().Proceed, scheme.Proceeds);
        EXPECT_EQ(lesson.PromptBar->Label[0]->Text, scheme.Proceeds ? "" : "Continue");
        EXPECT_EQ(lesson.PromptBar->Show, !scheme.Proceeds);
    }
}

TEST_F(SchoolDayTest, OnlyCleaningKeepsAMartialArtistFromItsBlockSpot) {
    EnterSchoolLate();
    StudentScript& artist = Student(kMartialArtsLeaderID);
    ASSERT_TRUE(Facet<StudentClothes>(artist).DressCode);
    for (const auto& [action, reset] :
         {std::pair(StudentActionType::Patrol, true), {StudentActionType::Clean, false}}) {
        // The current block's action is overwritten and the artist is sent to a node six units
        // away. Two frames later a patrolling artist must be heading for the block's own
        // destination again, while a cleaning one must still be bound for the new node.
        Facet<StudentDay>(artist).Actions[Facet<StudentDay>(artist).Phase] = action;
        Facet<StudentMethods>(artist).HeadFor(
            GetScene().NewNode("Elsewhere", Facet<StudentMethods>(artist).Position() + Vec3{0, 0, 6}, {}));
        RunFrames(2);
        EXPECT_EQ(Facet<StudentDay>(artist).CurrentDestination ==
                      Facet<StudentDay>(artist).Destinations[Facet<StudentDay>(artist).Phase],
                  reset)
            << static_cast<int>(action);
    }
}

TEST_F(SchoolDayTest, ABeaterOfErasersKeepsHerScrubbersShape) {
    EnterSchoolLate();
    SkipTo(15.6f);
    int beaters = 0;
    Manager().ForEachStudent(1, [&](StudentScript& student) {
        // Only rooftop cleaners who are cleaning at this moment are checked, and the count after
        // the loop proves there was at least one. Their scrubber takes the eraser's texture but
        // must not take its mesh.
        if (Facet<StudentDay>(student).CleaningRole != kRooftopRole ||
            Facet<StudentMethods>(student).CurrentAction() != StudentActionType::Clean)
            return;
        ++beaters;
        Renderer& scrubber = *Facet<StudentBody>(student).Scrubber->Get<Renderer>();
        Renderer& eraser = *Facet<StudentBody>(student).Eraser->Get<Renderer>();
        EXPECT_TRUE(Facet<StudentBody>(student).Scrubber->IsActive() && Facet<StudentBody>(student).Eraser->IsActive());
        EXPECT_NE(scrubber.GetMesh(), eraser.GetMesh());
        EXPECT_EQ(scrubber.GetMaterial().MainTexture, eraser.GetMaterial().MainTexture);
    });
    EXPECT_GT(beaters, 0);
}

TEST_F(SchoolDayTest, ReputationIsFoldedInAtTheBellAndCanEndTheDay) {
    EnterSchoolLate();
    auto& reputation = The<ReputationScript>();
    Facet<StudentMethods>(Student(2)).ChangeReputation(-2.5f);
    RunFrames();
    EXPECT_EQ(reputation.PendingRepLabel->Text, "-2.5");
    // The label shows as many digits as the float needs, without trailing zeros, and puts a plus
    // sign before a gain.
    for (const auto& [pending, text] : {std::pair(-1.2345678f, "-1.2345678"), {0.1f, "+0.1"}, {-10.0f, "-10"}}) {
        reputation.PendingRep = pending;
        RunFrames();
        EXPECT_EQ(reputation.PendingRepLabel->Text, text);
    }
    reputation.PendingRep = -2.5f;
    SkipTo(8.51f);
    EXPECT_EQ(reputation.Reputation, -2.5f);
    EXPECT_EQ(Facet<StudentWitness>(Student(2)).PendingRep, 0);

    // The bell at 8:30 has already folded in -2.5, so another -97.5 brings the total to -100.
    // Nothing may happen at 13.4, while the amount is still pending; the day ends only once the
    // next bell, at 13.5, has folded it in.
    reputation.PendingRep = -97.5f;
    SkipTo(13.4f);
    EXPECT_FALSE(Police().FadeOut);
    SkipTo(13.51f);
    EXPECT_TRUE(Police().FadeOut);
}

TEST_F(SchoolDayTest, LatenessIsGradedAndCostsNothingOnTheWayHome) {
    EnterSchool();
    auto& portal = The<PortalScript>();
    // Hours are decimal, so 13.85 is 1:51 PM. Each grade costs five points: 12.9 is grade 4 and
    // costs 20, while 13.4 is free again. The pending amount is zeroed on each pass so that one
    // hour's cost is read alone.
    for (const auto& [hour, late] :
         {std::pair(8.51f, 0), {9.5f, 1}, {10.5f, 2}, {12.9f, 4}, {13.4f, 0}, {13.85f, 1}, {15.2f, 4}, {16.0f, 0}}) {
        portal.Reputation->PendingRep = 0;
        Clock().SetTime(hour * kMinutesPerHour);
        portal.CheckForLateness();
        EXPECT_EQ(portal.Reputation->PendingRep, -5 * late) << hour;
    }
}

TEST_F(SchoolDayTest, AMeetingOnTheRoofOffersAPushUntilTheStudentGivesUp) {
    EnterSchoolLate();
    StudentScript& student = Student(2);
    // The meeting is arranged by writing its spot and hour into the student's day. The student has
    // to get there unaided, and Pushable marks the moment the wait is looking for.
    Facet<StudentDay>(student).MeetSpot = Manager().MeetSpots->List[1];
    Facet<StudentDay>(student).MeetTime = 8;
    ASSERT_TRUE(RunUntil([&] { return Facet<StudentDay>(student).Pushable; }, 90));
    EXPECT_EQ(Facet<StudentBody>(student).Prompt->LabelText(kPromptA), "     Push");
    Time::SetScale(10);
    RunSeconds(6.1f);
    EXPECT_FALSE(Facet<StudentDay>(student).Meeting || Facet<StudentDay>(student).Pushable);
    EXPECT_EQ(Facet<StudentDay>(student).CurrentDestination,
              Facet<StudentDay>(student).Destinations[Facet<StudentDay>(student).Phase]);
}

TEST_F(SchoolDayTest, GymWearSkipsALockerBlockButNeverTheLastBlock) {
    EditTable([](nlohmann::json& row) {
        if (row["ID"] != 2 && row["ID"] != 3) return;
        // Phases count from zero, so block 3 is the second locker visit and begins when the seat
        // block ends at 8.1. For student 2 it is the last block, so the phase must stay at 3
        // although gym wear is on. Student 3 has an exit block after it, so the locker is skipped
        // and the phase reaches 4.
        row["ScheduleTime"] = row["ID"] == 2 ? "7_7_8.1_99" : "7_7_8.1_99_99";
        row["ScheduleDestination"] = row["ID"] == 2 ? "Spawn_Locker_Seat_Locker" : "Spawn_Locker_Seat_Locker_Exit";
        row["ScheduleAction"] = row["ID"] == 2 ? "Stand_Stand_Sit_Stand" : "Stand_Stand_Sit_Stand_Stand";
    });
    EnterSchoolLate();
    for (const int id : {2, 3}) {
        // ChangeSchoolwear takes no argument, so the wanted wear has to be stored first.
        Facet<StudentClothes>(Student(id)).Schoolwear = SchoolwearType::GymWear;
        Facet<StudentMethods>(Student(id)).ChangeSchoolwear();
    }
    Clock().SetTime(8.2f * kMinutesPerHour);
    RunSeconds(0.2f);
    EXPECT_EQ(Facet<StudentDay>(Student(2)).Phase, 3);
    EXPECT_EQ(Facet<StudentDay>(Student(3)).Phase, 4);
}

TEST_F(SchoolDayTest, AnInterruptedShoeChangeEndsAtOnceInIndoorShoes) {
    EnterSchool();
    StudentScript& student = Student(2);
    ASSERT_TRUE(
        RunUntil([&] { return Facet<StudentBody>(student).CharacterAnimation->IsPlaying("f02_shoeChange4_00"); }, 90));
    // Four seconds into the clip the student is in socks, which makes this the halfway state that
    // the alarm must not leave behind.
    RunSeconds(4);
    EXPECT_EQ(Facet<StudentBody>(student).MyRenderer->GetMaterial().MainTexture,
              Facet<StudentBody>(student).Cosmetic->SocksTexture);
    Facet<StudentSenses>(student).Alarmed = true;
    RunFrames(2);
    EXPECT_TRUE(Facet<StudentDay>(student).Indoors);
    EXPECT_FALSE(Facet<StudentDay>(student).Routine);
    EXPECT_EQ(Facet<StudentBody>(student).MyRenderer->GetMaterial().MainTexture,
              Facet<StudentBody>(student).Cosmetic->UniformTexture);
}

}  // namespace
}  // namespace zv
