/*
 * Follows the rival's Monday morning phone call from its arming on entry, through the moment she
 * is taken after half past seven, to its end at eight. EnterOn fixes the weekday and enters the
 * school, and SkipTo and SetHour then move the clock to either side of those two limits. The tests
 * read the outcome from the event's own flags and from the rival's day, which have to agree on
 * whether she is held.
 */
#include "crime/cleaning/pouring.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_methods.h"
#include "school/student/student_talk.h"
#include "school/time/clock_script.h"
#include "social/events/cooking_event_script.h"
#include "social/events/phone_event_script.h"
#include "social/events/rinaka_event_shells.h"
#include "state/globals/conversation_globals.h"
#include "state/globals/date_globals.h"
#include "state/globals/event_globals.h"
#include "state/globals/home_globals.h"
#include "support/school_test.h"

namespace zv {
namespace {

// Index of the conversation topic that the overheard call is expected to reveal.
constexpr int kMoney = 25;

class PhoneEventTest : public SchoolTest {
protected:
    void EnterOn(DayOfWeek day, bool late = false) {
        // Set before the school is entered, because the events are already armed or put away by
        // the time the entry returns.
        DateGlobals::Weekday = day;
        late ? EnterSchoolLate() : EnterSchool();
        // Her cooking until half past seven would keep her at the club; the playthrough sees her come from there.
        The<CookingEventScript>().SetEnabled(false);
    }
    PhoneEventScript& Event() { return The<PhoneEventScript>(); }
    StudentScript& Rival() { return Student(kVivedaID); }
    // Takes hours as a decimal: 7.51 is a little over half a minute past 7:30, and 8.01 the same
    // past 8:00.
    void SetHour(float hour) { Clock().SetTime(hour * kMinutesPerHour); }
    /// Waits for her to be taken as the clock passes half past seven.
    void TakeHer() {
        // Stops at 7:27, short of the limit, so that the jump to 7.51 is what carries the clock
        // across it.
        SkipTo(7.45f);
        SetHour(7.51f);
        ASSERT_TRUE(RunUntil([&] { return Event().EventActive; }, 3));
    }
};

TEST_F(PhoneEventTest, ItIsArmedOnlyOnMondayWithTheProtagonistOnTimeAndTheShellsPutTheirThingsAway) {
    // Armed and Kept differ on the other weekdays: there the script stays enabled without its
    // check, while a late Monday switches it off altogether.
    struct Case {
        DayOfWeek Day;
        bool Late, Armed, Kept, MondayShell, FridayShell;
    };
    for (const Case& c : {Case{DayOfWeek::Monday, false, true, true, true, false},
                          Case{DayOfWeek::Monday, true, false, false, true, false},
                          Case{DayOfWeek::Tuesday, false, false, true, false, false},
                          Case{DayOfWeek::Friday, false, false, true, false, true}}) {
        // Cleared for each case, so that the late Monday cannot make the following Tuesday late as
        // well.
        HomeGlobals::LateForSchool = false;
        EnterOn(c.Day, c.Late);
        const int day = static_cast<int>(c.Day);
        EXPECT_EQ(Event().EventCheck && Event().IsEnabled(), c.Armed) << day << c.Late;
        EXPECT_EQ(Event().IsEnabled(), c.Kept) << day << c.Late;
        // Called off for a late arrival, it is over, not waiting.
        EXPECT_EQ(Event().Status() == EventStatus::Armed, c.Armed) << day << c.Late;
        const auto& monday = The<RinakaMondayBeforeClassEventScript>();
        const auto& friday = The<RinakaFridayBeforeClassEvent1Script>();
        EXPECT_EQ(monday.IsEnabled(), c.MondayShell) << day;
        EXPECT_EQ(friday.IsEnabled(), c.FridayShell) << day;
        EXPECT_FALSE(monday.Bentos[1]->IsActive()) << day;
        EXPECT_FALSE(monday.Bentos[2]->IsActive()) << day;
        EXPECT_FALSE(friday.Voreze->IsActive()) << day;
        EXPECT_EQ(monday.EventSubtitle->GetNode().LocalScale().x, 0) << day;
        if (c.Armed) continue;
        // She keeps to her day.
        SkipTo(7.45f);
        // 7:36 lies inside the hours of the call, so only the day or the late arrival can be what
        // keeps her free.
        SetHour(7.6f);
        RunSeconds(1);
        EXPECT_FALSE(Facet<StudentDay>(Rival()).InEvent) << day;
    }
}

TEST_F(PhoneEventTest, ABusyRivalIsTakenOnceFreeAndTheCallIsDroppedAtEight) {
    EnterOn(DayOfWeek::Monday);
    SkipTo(7.45f);
    Facet<StudentTalk>(Rival()).Talking = true;
    SetHour(7.51f);
    RunSeconds(1);
    EXPECT_FALSE(Event().EventActive) << "she is talking";
    Facet<StudentTalk>(Rival()).Talking = false;
    ASSERT_TRUE(RunUntil([&] { return Event().EventActive; }, 2));
    const StudentDay& day = Facet<StudentDay>(Rival());
    EXPECT_TRUE(day.InEvent && day.Private);
    EXPECT_FALSE(day.CanTalk);
    EXPECT_EQ(day.PhoneEvent.Get(), &Event());
    EXPECT_EQ(day.CurrentDestination, day.Destinations[day.Phase]) << "she answers where her day takes her";
    const Node& phone = *Facet<StudentBody>(Rival()).Phone;
    ASSERT_TRUE(RunUntil([&] { return phone.IsActive(); }, 3));
    RunFrames(1);
    // Climbs from the phone to the nearest ancestor with a pose source. Without one the walk ends
    // at null, which the assertion below catches.
    const Node* hand = phone.Parent();
    while (hand && !hand->GetPoseSource()) hand = hand->Parent();
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->GetPoseSource()->IsStale()) << "a charm that nobody looks at leaves her hand unposed";
    // A dot product above 0.999 allows the charm a lean of roughly two and a half degrees from
    // straight down.
    EXPECT_GT(glm::dot(phone.Find("PhoneCharm")->Forward(), -kUp), 0.999f) << "its charm hangs straight down";

    SetHour(8.01f);
    RunFrames(2);
    EXPECT_FALSE(Event().EventActive || Event().EventCheck);
    EXPECT_FALSE(day.InEvent || day.Private);
    EXPECT_TRUE(day.CanTalk);
    EXPECT_FALSE(day.PhoneEvent);
    EXPECT_FALSE(Facet<StudentBody>(Rival()).Phone->IsActive());
    EXPECT_FALSE(Event().DumpPoint->IsEnabled());
    // The clock is turned back into the hours of the call with the rival free, so nothing but the
    // finished event itself prevents a second one.
    SetHour(7.6f);
    RunSeconds(1);
    EXPECT_FALSE(day.InEvent) << "once a day";
}

TEST_F(PhoneEventTest, TheCallWaitsForHerCookingToLetHerGoAndThenKeepsHer) {
    EnterOn(DayOfWeek::Monday);
    // EnterOn switched the cooking off; here it has to be running, so that the call finds her
    // already held by another event.
    The<CookingEventScript>().SetEnabled(true);
    SkipTo(7.45f);
    ASSERT_TRUE(The<CookingEventScript>().EventActive);
    SetHour(7.51f);
    ASSERT_TRUE(RunUntil([&] { return Event().EventActive; }, 2));
    // A few more frames give the cooking event the chance to take her back or to clear what the
    // call has just set.
    RunFrames(3);
    const StudentDay& day = Facet<StudentDay>(Rival());
    EXPECT_FALSE(The<CookingEventScript>().EventActive);
    EXPECT_TRUE(day.InEvent);
    EXPECT_EQ(day.PhoneEvent.Get(), &Event());
    EXPECT_FALSE(day.CookingEvent);
}

TEST_F(PhoneEventTest, ARivalStillBusyAtEightIsNeverTaken) {
    EnterOn(DayOfWeek::Monday);
    SkipTo(7.45f);
    Facet<StudentDay>(Rival()).Distracted = true;
    SetHour(7.9f);
    RunSeconds(1);
    SetHour(8.01f);
    RunFrames(2);
    // She is released only after eight, so a call that was still waiting for her would take her
    // now.
    Facet<StudentDay>(Rival()).Distracted = false;
    RunSeconds(1);
    EXPECT_FALSE(Event().IsEnabled());
    EXPECT_EQ(Event().Status(), EventStatus::Over);
    EXPECT_FALSE(Facet<StudentDay>(Rival()).InEvent);
}

TEST_F(PhoneEventTest, HerOpinionIsLearnedOnlyWithinFiveMetresBetweenTheCallsSeventhAndEighthLines) {
    EnterOn(DayOfWeek::Monday);
    TakeHer();
    Node& her = Facet<Behaviour>(Rival()).GetNode();
    Node& zelvire = Facet<Behaviour>(Zelvire()).GetNode();
    // Standing still, she keeps the distance that the loop sets up.
    Facet<StudentMethods>(Rival()).StopMover();
    struct Case {
        int Phase;
        float Away;
        bool Learns;
    };
    // The case that learns comes last, because what is learned stays in the globals and would
    // spoil a later false. The others miss by one condition each: phase 10 is too early, phase 12
    // too late, and 6 metres too far.
    for (const Case& c : {Case{10, 2, false}, Case{12, 2, false}, Case{11, 6, false}, Case{11, 4.5f, true}}) {
        Event().EventPhase = c.Phase;
        zelvire.SetPosition(her.Position() + her.Forward() * c.Away);
        RunFrames(2);
        EXPECT_EQ(EventGlobals::Event2, c.Learns) << c.Phase << " " << c.Away;
        EXPECT_EQ(ConversationGlobals::GetTopicLearnedByStudent(kMoney, kVivedaID), c.Learns) << c.Phase;
        EXPECT_EQ(ConversationGlobals::GetTopicDiscovered(kMoney), c.Learns) << c.Phase;
    }
}

}  // namespace
}  // namespace zv
