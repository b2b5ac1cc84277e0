/*
 * Tests the lunchtime talk between two students, whose steps are counted by EventPhase, and what
 * she learns by listening. ToTheirPlaces enters the school on a Monday, skips to lunch and sets
 * the pair at their spots, optionally at a later step; PutHer and PutHerBeside then decide how
 * near she is. Her position governs whether lines are shown, secrets learned and the talk
 * continued. The last tests cover how it ends and that both students are let go.
 */
#include "engine/navigation/mover.h"
#include "engine/ui/label.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_witness.h"
#include "school/time/clock_script.h"
#include "social/events/event_manager_script.h"
#include "state/globals/conversation_globals.h"
#include "state/globals/date_globals.h"
#include "state/globals/event_globals.h"
#include "support/school_test.h"

namespace zv {
namespace {

constexpr int kFamilyTopic = 22;

class LunchConversationTest : public SchoolTest {
protected:
    EventManagerScript& Talk() { return The<EventManagerScript>(); }
    // Counted from 1: the friend is 1 and the rival is 2.
    StudentScript& Pair(int n) { return *Talk().EventStudent[n]; }

    /// Into the school on Monday, on to lunch, and the two taken and put at their places.
    void ToTheirPlaces(int first_step = 1) {
        DateGlobals::Weekday = DayOfWeek::Monday;
        EnterSchool();
        PutHer({0, 12, 20});
        // Set while the event is still waiting for lunch, so that the talk opens at this step
        // instead of the first.
        Talk().EventPhase = first_step;
        SkipTo(12.99f);
        ASSERT_TRUE(RunUntil([&] { return Talk().EventActive; }, 60));
        // Moves the two straight to their spots to save the walk. Private turning true for both is
        // then the sign that they have settled.
        for (const int n : {1, 2}) Facet<Behaviour>(Pair(n)).GetNode().SetPosition(Talk().EventLocation[n]->Position());
        PutHerBeside(3);
        ASSERT_TRUE(
            RunUntil([&] { return Facet<StudentDay>(Pair(1)).Private && Facet<StudentDay>(Pair(2)).Private; }, 5));
    }
    void PutHer(const Vec3& at) { Facet<Behaviour>(Zelvire()).GetNode().SetPosition(at); }
    /// Near the speaker of the step, on the roof or on the floor below it.
    void PutHerBeside(int metres, float below = 0) {
        // With (3, 2) she is 3 to the side and 2 lower, about 3.6 away in a straight line.
        PutHer(Talk().EventLocation[1]->Position() + Vec3(-metres, -below, 0));
    }
    // Also true when the event ends during the step, so a caller that needs the next step must
    // check EventPhase as well.
    bool StepPasses(float seconds = 12) {
        const int step = Talk().EventPhase;
        return RunUntil([&] { return Talk().EventPhase != step || !Talk().EventActive; }, seconds);
    }
    // A student is free only when all three marks are gone; a leftover EventManager would still
    // tie the student to the event.
    static bool Released(const StudentScript& student) {
        const StudentDay& day = Facet<StudentDay>(student);
        return !day.InEvent && !day.Private && !day.EventManager;
    }
};

TEST_F(LunchConversationTest, TheyWalkToTheirPlacesAndTalkLineByLine) {
    ToTheirPlaces();
    EXPECT_EQ(Facet<StudentIdentity>(Pair(1)).StudentID, EventManagerScript::kFriendID);
    EXPECT_EQ(Facet<StudentIdentity>(Pair(2)).StudentID, EventManagerScript::kRivalID);
    EXPECT_EQ(Facet<StudentDay>(Pair(1)).EventManager.Get(), &Talk());
    EXPECT_TRUE(Talk().InterruptZone->IsActive());
    ASSERT_TRUE(RunUntil([&] { return Talk().Spoken; }, 2));
    EXPECT_EQ(Talk().EventSubtitle->Text, Talk().EventSpeech[1]);
    ASSERT_TRUE(StepPasses());
    EXPECT_EQ(Talk().EventPhase, 2);
}

// The topic comes with the fourth step wherever she is; the secret of the seventh only within 5 metres, on their floor.
TEST_F(LunchConversationTest, FarOffSheLearnsTheTopicButNotTheSecret) {
    // Starts one step early, so that the topic arrives through the normal change from the third
    // step to the fourth.
    ToTheirPlaces(3);
    PutHer(Talk().EventLocation[1]->Position() + Vec3(-30, 0, 0));
    ASSERT_TRUE(StepPasses());
    EXPECT_TRUE(ConversationGlobals::GetTopicDiscovered(kFamilyTopic));
    EXPECT_TRUE(ConversationGlobals::GetTopicLearnedByStudent(kFamilyTopic, EventManagerScript::kRivalID));
    RunFrames(2);
    EXPECT_TRUE(Talk().Spoken);
    EXPECT_TRUE(Talk().EventSubtitle->Text.empty()) << "a line begun 10 metres off shows nothing";
    Talk().EventPhase = 7;
    ASSERT_TRUE(StepPasses());
    EXPECT_FALSE(EventGlobals::Event1);
}

TEST_F(LunchConversationTest, TheSecretNeedsHerCloseAndOnTheirFloor) {
    ToTheirPlaces(7);
    // Still within 5 metres in a straight line, so distance alone would let her hear; the
    // difference in height has to be what keeps the secret from her.
    PutHerBeside(3, 2);
    ASSERT_TRUE(RunUntil([&] { return Talk().Spoken; }, 2));
    RunSeconds(1);
    EXPECT_FALSE(EventGlobals::Event1) << "from the floor below";
    PutHerBeside(3);
    RunFrames(2);
    EXPECT_TRUE(EventGlobals::Event1);
}

TEST_F(LunchConversationTest, SouthOfTheMiddleTheTalkWaitsBetweenLinesUntilHalfPastOne) {
    ToTheirPlaces();
    PutHer({0, 0, -5});
    ASSERT_TRUE(RunUntil([&] { return Talk().Spoken; }, 2));
    // The line's own length plus 3 s would be enough for the next step if she were near; the phase
    // staying at 1 shows the talk is waiting for her.
    RunSeconds(Talk().CurrentClipLength + 3);
    EXPECT_EQ(Talk().EventPhase, 1);
    PutHerBeside(3);
    ASSERT_TRUE(StepPasses());

    PutHer({0, 0, -5});
    // 13.51 h is 810.6 minutes, just past half past one at 810.
    Clock().SetTime(13.51f * kMinutesPerHour);
    RunFrames(2);
    EXPECT_FALSE(Talk().EventActive);
    EXPECT_TRUE(Released(Pair(1)) && Released(Pair(2)));
    EXPECT_FALSE(Talk().InterruptZone->IsActive());
}

TEST_F(LunchConversationTest, WhatEndsIt) {
    struct Case {
        int Who;
        // A plain function pointer that returns a reference, so one table can name flags from
        // different parts of a student. The lambdas below convert to it because they capture
        // nothing.
        bool& (*Flag)(StudentScript&);
        bool Ends;
    };
    const auto splashed = [](StudentScript& s) -> bool& { return Facet<StudentMishaps>(s).Splashed; };
    const auto witnessed = [](StudentScript& s) -> bool& { return Facet<StudentWitness>(s).WitnessedCorpse; };
    const auto dying = [](StudentScript& s) -> bool& { return Facet<StudentFate>(s).Dying; };
    // Who matters as well as what: the same splash leaves the talk running when it hits the friend
    // and ends it when it hits the rival.
    for (const Case& c :
         {Case{1, splashed, false}, Case{2, splashed, true}, Case{1, witnessed, true}, Case{2, dying, true}}) {
        // Each case enters the school again, so a flag set in the previous one does not carry
        // over.
        ToTheirPlaces();
        c.Flag(Pair(c.Who)) = true;
        RunFrames(2);
        EXPECT_EQ(!Talk().EventActive, c.Ends) << c.Who;
        EXPECT_EQ(Released(Pair(1)) && Released(Pair(2)), c.Ends) << c.Who;
    }
}

TEST_F(LunchConversationTest, StoppingTheSchoolEndsItAndHerIntrusion) {
    ToTheirPlaces();
    RunSeconds(0.2f);
    // Moves from 3 metres to 1, close enough to count as intruding on a private talk.
    PutHerBeside(1);
    RunSeconds(0.2f);
    ASSERT_TRUE(Facet<ZelvireState>(Zelvire()).Trespassing) << "walking in on them";
    Manager().StopMoving();
    EXPECT_FALSE(Talk().EventActive);
    EXPECT_EQ(Talk().Status(), EventStatus::Over) << "cut short at its first line";
    EXPECT_TRUE(Released(Pair(1)) && Released(Pair(2)));
    EXPECT_FALSE(Facet<ZelvireState>(Zelvire()).Trespassing);
    const StudentDay& day = Facet<StudentDay>(Pair(2));
    // The rival goes back to her own timetable, heading for the destination of her current phase
    // and not for the event's spot.
    EXPECT_EQ(day.CurrentDestination, day.Destinations[day.Phase]);
}

TEST_F(LunchConversationTest, ADeadFriendCancelsItForTheDay) {
    DateGlobals::Weekday = DayOfWeek::Monday;
    EnterSchool();
    StudentScript& tovika = Student(EventManagerScript::kFriendID);
    Facet<StudentMethods>(tovika).BecomeRagdoll();
    Facet<StudentFate>(tovika).DeathType = DeathType::Weapon;
    // The death comes before lunch, so the event has to notice it when it would start. It must
    // then be disabled, not just inactive, and the rival must never have been taken.
    SkipTo(12.99f);
    RunSeconds(5);
    EXPECT_FALSE(Talk().IsEnabled());
    EXPECT_FALSE(Facet<StudentDay>(Student(EventManagerScript::kRivalID)).InEvent);
}

}  // namespace
}  // namespace zv
