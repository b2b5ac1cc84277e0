/*
 * Plays the bath event with a single student and follows it by its phase and status: she is taken,
 * sent to the change spot, comes out in a robe, and then either misses her phone or goes back to
 * her day. The fixture brings the weekday, her place and the event time together so that the event
 * falls due as soon as the clock runs. The tests part ways at a stolen phone, an untouched one, an
 * alarm, a follower and being outdoors. Those that play it to its end share one check of her
 * return to routine.
 */
#include "engine/navigation/mover.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_motion.h"
#include "school/lockers/tall_locker_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_body.h"
#include "school/student/student_clothes.h"
#include "school/student/student_day.h"
#include "school/student/student_ids.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_senses.h"
#include "school/student/student_talk.h"
#include "school/time/clock_script.h"
#include "social/events/bathe_event_script.h"
#include "social/schemes/rival_phone_script.h"
#include "state/globals/date_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

using Step = BatheEventScript::EventStep;
constexpr const char* kMissingLine =
    "Not on the shelf, not under the towels... Someone took it while I was in the bath!";

/// Viveda alone at school on a Thursday, by the changing room, sent to the bath now instead of after class.
class BatheEvent : public StagedSchoolTest {
protected:
    BatheEvent() {
        DateGlobals::Weekday = DayOfWeek::Thursday;
        Stage({kVivedaID});
        Stand(kVivedaID, {47.5f, 0, 12.6f}, kEast);
        // The event time is the hour the clock shows now, and the clock is started only after
        // that, so the event is due from the first frames.
        Event().EventTime = Clock().HourTime;
        Clock().StopTime = false;
    }

    BatheEventScript& Event() { return The<BatheEventScript>(); }
    StudentScript& Viveda() { return Student(kVivedaID); }
    RivalPhoneScript& Phone() { return *Event().RivalPhone->Get<RivalPhoneScript>(); }
    bool Over() { return Event().Status() == EventStatus::Over; }
    // The destination is compared with the one listed for her current phase, so the check holds
    // whatever phase the clock has reached by then.
    void ExpectBackToHerDay() {
        const StudentDay& day = Facet<StudentDay>(Viveda());
        EXPECT_FALSE(Event().IsEnabled());
        EXPECT_FALSE(day.InEvent);
        EXPECT_FALSE(day.Private);
        EXPECT_TRUE(day.Routine);
        EXPECT_EQ(day.CurrentDestination, day.Destinations[day.Phase]);
        EXPECT_TRUE(Facet<StudentBody>(Viveda()).Pathfinding->CanMove);
        EXPECT_TRUE(Facet<StudentBody>(Viveda()).Prompt->IsEnabled());
    }
};

TEST_F(BatheEvent, SheMissesAStolenPhoneAtTheOpenLockerForTheLineAndASecond) {
    ASSERT_TRUE(Await([&] { return Event().EventActive; }, 5));
    EXPECT_FALSE(Event().RivalPhone->IsActive());
    EXPECT_TRUE(Facet<StudentDay>(Viveda()).InEvent);
    EXPECT_TRUE(Facet<StudentDay>(Viveda()).Private);
    EXPECT_EQ(Facet<StudentDay>(Viveda()).CurrentDestination, Manager().ChangeSpot);

    ASSERT_TRUE(Await([&] { return Event().EventPhase == Step::kComesOut; }, 120));
    EXPECT_EQ(Facet<StudentClothes>(Viveda()).Schoolwear, SchoolwearType::Robe);
    // The phone was inactive when the event began and is out only now, so the theft has to wait
    // for this phase.
    EXPECT_TRUE(Event().RivalPhone->IsActive());
    // An emptied fill counts as the prompt carried out, and the phone gets one frame to notice it.
    Phone().Prompt->SetFill(kPromptA, 0);
    RunFrames(1);
    ASSERT_TRUE(Phone().Stolen);

    ASSERT_TRUE(Await([&] { return Event().EventPhase == Step::kMissesPhone; }, 300));
    EXPECT_EQ(Facet<StudentClothes>(Viveda()).Schoolwear, SchoolwearType::Uniform);
    EXPECT_EQ(Event().EventSubtitle->Text, kMissingLine);
    EXPECT_TRUE(Manager().CommunalLocker->Open);
    EXPECT_FALSE(Facet<StudentDay>(Viveda()).Routine);
    EXPECT_FALSE(Facet<StudentBody>(Viveda()).Pathfinding->CanMove);

    // Counting single frames measures how long the phase lasts. The limit of 1200 frames, 20
    // seconds at 60 a second, keeps an event that does not end from hanging the test.
    int frames = 0;
    while (!Over() && frames < 1200) {
        RunFrames(1);
        ++frames;
    }
    // The line's length plus one second, to within a frame and a half: a clip of 4 seconds would
    // give about 300 frames. The clip length is read after the event is over, so the event must
    // not clear it on ending.
    EXPECT_NEAR(static_cast<float>(frames) / 60, Event().CurrentClipLength + 1, 1.5f / 60);
    ExpectBackToHerDay();
    EXPECT_TRUE(Event().EventSubtitle->Text.empty());
}

TEST_F(BatheEvent, APhoneLeftInTheLockerIsNotMissed) {
    ASSERT_TRUE(Await([&] { return Event().EventPhase == Step::kComesOut; }, 120));
    ASSERT_TRUE(Await([&] { return Over(); }, 300));
    // The phase is still the one in which she came out, so the event ended from there without
    // passing through the missing phone.
    EXPECT_EQ(Event().EventPhase, Step::kComesOut);
    EXPECT_TRUE(Event().EventSubtitle->Text.empty());
    EXPECT_FALSE(Facet<StudentMishaps>(Viveda()).Wet);
    ExpectBackToHerDay();
}

TEST_F(BatheEvent, AnAlarmOnTheWaySendsHerBackAtOnce) {
    ASSERT_TRUE(Await([&] { return Event().EventActive; }, 5));
    RunSeconds(0.3f);
    Facet<StudentSenses>(Viveda()).Alarmed = true;
    // One frame has to be enough: the event may not wait for her to reach the changing room.
    RunFrames(1);
    EXPECT_TRUE(Over());
    EXPECT_FALSE(Event().IsEnabled());
    EXPECT_FALSE(Facet<StudentDay>(Viveda()).InEvent);
    EXPECT_EQ(Facet<StudentDay>(Viveda()).CurrentDestination,
              Facet<StudentDay>(Viveda()).Destinations[Facet<StudentDay>(Viveda()).Phase]);
}

TEST_F(BatheEvent, AFollowerStopsFollowingApologisesAndGoes) {
    // Following is kept in three places: her own flag, her routine being off, and the count on
    // Zelvire. The event has to undo all three, or the count would still claim a follower who has
    // left.
    Facet<StudentTalk>(Viveda()).Following = true;
    Facet<StudentDay>(Viveda()).Routine = false;
    Facet<ZelvireMotion>(Zelvire()).Followers = 1;
    ASSERT_TRUE(Await([&] { return Event().EventActive; }, 5));
    EXPECT_FALSE(Facet<StudentTalk>(Viveda()).Following);
    EXPECT_TRUE(Facet<StudentDay>(Viveda()).Routine);
    EXPECT_EQ(Facet<ZelvireMotion>(Zelvire()).Followers, 0);
    EXPECT_EQ(Facet<StudentBody>(Viveda()).Prompt->LabelText(kPromptA), "     Talk");
    EXPECT_TRUE(Facet<StudentBody>(Viveda()).Pathfinding->CanMove);
    EXPECT_EQ(Facet<StudentDay>(Viveda()).CurrentDestination, Manager().ChangeSpot);
}

TEST_F(BatheEvent, OutdoorsSheIsTakenOnlyOnceSheComesIn) {
    // Slightly in the past, so the hour is no obstacle. Update is called directly and no frames
    // run between the two calls, which leaves Indoors as the only thing the test changes.
    Event().EventTime = Clock().HourTime - 0.01f;
    Facet<StudentDay>(Viveda()).Indoors = false;
    Event().Update();
    EXPECT_FALSE(Event().EventActive);
    Facet<StudentDay>(Viveda()).Indoors = true;
    Event().Update();
    EXPECT_TRUE(Event().EventActive);
}

}  // namespace
}  // namespace zv
