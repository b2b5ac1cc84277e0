/*
 * Breaks off two lunch events, one at the pool and one in a talk, and checks that nobody and
 * nothing remains held by them. Most of the cases do not play the event up to that moment: they
 * write its phase, its participants and their state directly, call EndEvent and read what was
 * released. One test instead lets the clock run into lunch with a body, to see that the pool event
 * never begins.
 */
#include "engine/navigation/mover.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/lockers/tall_locker_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clothes.h"
#include "school/student/student_day.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_senses.h"
#include "social/events/rinaka_monday_lunch_event_script.h"
#include "social/events/rinaka_pool_event_script.h"
#include "state/globals/date_globals.h"
#include "support/school_test.h"

namespace zv {
namespace {

class PoolEventTest : public SchoolTest {
protected:
    PoolEventTest() {
        // The weekday goes first, so that the school is entered as a Thursday.
        DateGlobals::Weekday = DayOfWeek::Thursday;
        EnterSchool();
    }

    RinakaPoolEventScript& Pool() { return The<RinakaPoolEventScript>(); }
    TallLockerScript& Locker() { return *Manager().CommunalLocker; }
};

// Broken off at the locker or in the middle of the drop, her lunch leaves nothing held: not the locker that only she
// was using, not the protagonist's control, not a drop to offer.
TEST_F(PoolEventTest, EndingAtAnyMomentLetsGoOfTheLockerAndOfHer) {
    // A LockerUser of 0 leaves the locker empty, and 2 is another student, whose hold on it must
    // outlast the event.
    struct Case {
        int Phase;
        int LockerUser;
        bool Murdering;
    };
    for (const Case& c :
         {Case{RinakaPoolEventScript::kChanging, kRinakaID, false},
          Case{RinakaPoolEventScript::kChangingBack, kRinakaID, false},
          Case{RinakaPoolEventScript::kChanging, 2, false}, Case{RinakaPoolEventScript::kDozing, 0, true}}) {
        RinakaPoolEventScript& pool = Pool();
        // EndEvent disabled the script in the previous case, so it is switched on again before the
        // next state is written.
        pool.SetEnabled(true);
        pool.Rival = Student(kRinakaID);
        pool.Phase = c.Phase;
        Locker().Student = c.LockerUser ? Ref<StudentScript>(Student(c.LockerUser)) : nullptr;
        Facet<StudentClothes>(Student(kRinakaID)).Schoolwear = SchoolwearType::Swimsuit;
        pool.Murdering = c.Murdering;
        pool.Prompt->SetEnabled(c.Phase == RinakaPoolEventScript::kDozing);
        // While the drop is under way the protagonist has no control, and the end of the event has
        // to give it back.
        Facet<ZelvireActions>(Zelvire()).CanMove = !c.Murdering;

        pool.EndEvent();
        EXPECT_FALSE(pool.IsEnabled());
        // True on both sides only in the third case: the locker is cleared when the rival holds it
        // and left alone when student 2 does.
        EXPECT_EQ(Locker().Student == Ref<StudentScript>(Student(2)), c.LockerUser == 2) << c.Phase;
        EXPECT_FALSE(Locker().Student == Ref<StudentScript>(Student(kRinakaID))) << c.Phase;
        EXPECT_FALSE(pool.Murdering);
        EXPECT_FALSE(pool.Prompt->IsEnabled()) << c.Phase;
        EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove) << c.Phase;
        EXPECT_EQ(Facet<StudentClothes>(Student(kRinakaID)).Schoolwear, SchoolwearType::Uniform);
    }
}

// Killed before lunch, her body is left where it fell.
TEST_F(PoolEventTest, ABodyIsNeverTakenToThePool) {
    StudentScript& rinaka = Student(kRinakaID);
    // She falls before the clock is moved, so the event finds a body when 13:03 comes.
    Facet<StudentMethods>(rinaka).BecomeRagdoll();
    SkipTo(13.05f);
    // Measured after the skip, so only movement during lunch counts; half a metre leaves room for
    // the body to settle.
    const Vec3 fell_at = Facet<StudentMethods>(rinaka).Position();
    RunSeconds(3);
    EXPECT_EQ(Pool().Phase, 0);
    EXPECT_FALSE(Facet<StudentDay>(rinaka).InEvent);
    EXPECT_LT(Distance(Facet<StudentMethods>(rinaka).Position(), fell_at), 0.5f);
}

class LunchEventTest : public SchoolTest {
protected:
    LunchEventTest() {
        DateGlobals::Weekday = DayOfWeek::Monday;
        EnterSchool();
    }
};

// An alarm on either of them leaves the one still in the talk standing; Ravoza, once sent off sick, is left to it.
TEST_F(LunchEventTest, EndingOnAnAlarmStopsWhoeverIsStillInTheTalk) {
    // The first case has both a sick and an alarmed Ravoza, the second a sick one without alarm,
    // and the third an alarmed rival with Ravoza still in the talk.
    struct Case {
        bool RavozaSick, RavozaAlarmed, RivalAlarmed;
    };
    for (const Case& c : {Case{true, true, false}, Case{true, false, false}, Case{false, false, true}}) {
        auto& lunch = The<RinakaMondayLunchEventScript>();
        lunch.SetEnabled(true);
        lunch.Phase = RinakaMondayLunchEventScript::kClosing;
        StudentScript& ravoza = Student(kRavozaID);
        StudentScript& rival = Student(kRinakaID);
        lunch.Ravoza = ravoza;
        lunch.Rival = rival;
        // Both start as the talk holds them, with routine and pathfinding off, so that whatever is
        // on afterwards was switched on by EndEvent.
        for (StudentScript* s : {&ravoza, &rival}) {
            Facet<StudentDay>(*s).InEvent = true;
            Facet<StudentDay>(*s).Routine = false;
            Facet<StudentBody>(*s).Pathfinding->SetOn(false);
        }
        // Sent off sick, he has already left the event and is walking, but his routine stays off
        // from the loop above.
        if (c.RavozaSick) {
            Facet<StudentDay>(ravoza).InEvent = false;
            Facet<StudentMishaps>(ravoza).Vomiting = true;
            Facet<StudentBody>(ravoza).Pathfinding->SetOn(true);
        }
        Facet<StudentSenses>(ravoza).Alarmed = c.RavozaAlarmed;
        Facet<StudentSenses>(rival).Alarmed = c.RivalAlarmed;
        const bool alarmed = c.RavozaAlarmed || c.RivalAlarmed;

        lunch.EndEvent();
        EXPECT_FALSE(lunch.IsEnabled());
        EXPECT_FALSE(Facet<StudentDay>(rival).InEvent);
        // With Ravoza alone alarmed, the rival stands still at a distance of 0.5 yet has her
        // routine back. Her own alarm withholds the routine too, and without any alarm she walks
        // on with a distance of 1.
        EXPECT_EQ(Facet<StudentBody>(rival).Pathfinding->CanMove, !alarmed) << c.RavozaAlarmed << c.RivalAlarmed;
        EXPECT_FLOAT_EQ(Facet<StudentDay>(rival).TargetDistance, alarmed ? 0.5f : 1.0f);
        EXPECT_EQ(Facet<StudentDay>(rival).Routine, !c.RivalAlarmed);
        if (c.RavozaSick) {
            // Still on his way to be sick.
            EXPECT_TRUE(Facet<StudentBody>(ravoza).Pathfinding->CanMove);
            EXPECT_FALSE(Facet<StudentDay>(ravoza).Routine);
        } else {
            // Reached in the third case alone: the rival's alarm stops him as well, but his
            // routine returns because he is not alarmed himself.
            EXPECT_FALSE(Facet<StudentBody>(ravoza).Pathfinding->CanMove);
            EXPECT_TRUE(Facet<StudentDay>(ravoza).Routine);
        }
        // The same student serves the next case, where a leftover sickness would count as his
        // having left the talk.
        Facet<StudentMishaps>(ravoza).Vomiting = false;
    }
}

}  // namespace
}  // namespace zv
