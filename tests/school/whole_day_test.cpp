/*
 * Runs a school day at four times speed, once with the high population option off and once with it
 * on, and checks that the students keep to their schedule. RunTo drives the clock in bursts of ten
 * frames and hands the students to the watch after each burst, so a standstill is reported at
 * whatever hour it happens. The test body looks only at chosen hours: seated for class, at the
 * lunch spots, seated again, gone home. The population option is set before the school is entered.
 */
#include "crime/police/police_script.h"
#include "engine/navigation/mover.h"
#include "engine/scene/behaviour.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_school.h"
#include "school/time/clock_script.h"
#include "state/globals/option_globals.h"
#include "support/school_test.h"

namespace zv {
namespace {

constexpr float kStuckSeconds = 10;

/// Watches for anyone who should be walking and gets nowhere.
class StuckWatch {
public:
    // The mark moves along whenever the student is not walking or has got more than 1 away from
    // it, so Since is the time of the last real progress. Someone who jitters or circles within
    // that distance still counts as stuck.
    void Look(const StudentScript& student) {
        Mark& mark = marks_[Facet<StudentIdentity>(student).StudentID];
        // Standing within the target distance is arrival, not walking, so a student may stay in a
        // seat for a whole lesson unreported.
        const bool walking = Facet<StudentDay>(student).Routine && Facet<StudentDay>(student).DistanceToDestination >
                                                                       Facet<StudentDay>(student).TargetDistance;
        if (!walking || Distance(Facet<StudentMethods>(student).Position(), mark.Position) > 1)
            mark = {Facet<StudentMethods>(student).Position(), Time::Now()};
        if (Time::Now() - mark.Since < kStuckSeconds) return;
        ADD_FAILURE() << fmt::format("student {} is stuck at {} {} {} in block {} at {}",
                                     Facet<StudentIdentity>(student).StudentID, mark.Position.x, mark.Position.y,
                                     mark.Position.z, Facet<StudentDay>(student).Phase,
                                     Facet<StudentSchool>(student).Clock->TimeText);
        // Now minus infinity stays below the limit, so one standstill is reported once. The next
        // real move or arrival sets a finite time again, and a later standstill is reported anew.
        mark.Since = std::numeric_limits<float>::infinity();
    }

private:
    struct Mark {
        Vec3 Position;
        float Since = 0;
    };
    Array<Mark> marks_ = Array<Mark>(kStudentSlots);
};

class WholeDayTest : public SchoolTest, public testing::WithParamInterface<bool> {
protected:
    void RunTo(float hour) {
        StudentManagerScript& manager = Manager();
        // A stopped clock would never reach the hour, so it ends the loop too, and the assertion
        // below then tells that case from success.
        for (const ClockScript& clock = Clock(); clock.HourTime < hour && !clock.StopTime;) {
            RunFrames(10);
            manager.ForEachStudent(1, [&](const StudentScript& student) { watch_.Look(student); });
        }
        ASSERT_GE(Clock().HourTime, hour);
    }

    void ExpectEveryoneSeated() {
        Manager().ForEachStudent(1, [&](const StudentScript& student) {
            const Node& place = Facet<StudentIdentity>(student).Teacher ? *Facet<StudentDay>(student).CurrentDestination
                                                                        : *Facet<StudentDay>(student).Seat;
            // A teacher who is not teaching may be elsewhere; the return skips that one person,
            // not the rest.
            if (Facet<StudentIdentity>(student).Teacher &&
                Facet<StudentMethods>(student).CurrentAction() != StudentActionType::Teaching)
                return;
            EXPECT_LT(place.DistanceTo(Facet<StudentMethods>(student).Position()), 0.1f)
                << Facet<StudentIdentity>(student).StudentID << " at " << Clock().TimeText;
        });
    }

private:
    StuckWatch watch_;
};

TEST_P(WholeDayTest, EveryoneKeepsToTheScheduleAndNobodyGetsStuck) {
    OptionGlobals::HighPopulation = GetParam();
    EnterSchool();
    // Out of everyone's way and sight.
    Facet<Behaviour>(Zelvire()).GetNode().SetPosition({0, 6, 100});
    Time::SetScale(4);

    RunTo(kMorningClassHour);
    ExpectEveryoneSeated();

    RunTo(kLunchHour);
    std::set<int> still_to_lunch;
    Manager().ForEachStudent(1, [&](const StudentScript& student) {
        if (!Facet<StudentIdentity>(student).Teacher) still_to_lunch.insert(Facet<StudentIdentity>(student).StudentID);
    });
    // Without a lower bound the lunch check would pass on a nearly empty set.
    EXPECT_GE(still_to_lunch.size(), GetParam() ? 89 : 33);
    // Each student is struck off when first seen within 0.1 of their own lunch spot, so they need
    // not all be there at the same moment.
    for (float hour = kLunchHour; hour < kAfternoonClassHour; hour += 0.01f) {
        RunTo(hour);
        std::erase_if(still_to_lunch, [&](int id) {
            return Manager().LunchSpots->List[id]->DistanceTo(Facet<StudentMethods>(Student(id)).Position()) < 0.1f;
        });
    }
    EXPECT_EQ(still_to_lunch, std::set<int>());

    RunTo(13.75f);
    ExpectEveryoneSeated();

    RunTo(17.99f);
    Manager().ForEachStudent(2, [&](const StudentScript& student) {
        EXPECT_TRUE(Facet<StudentIdentity>(student).Teacher || Facet<StudentDay>(student).Leaving)
            << Facet<StudentIdentity>(student).StudentID << " has not gone home";
    });
    EXPECT_TRUE(RunUntil([&] { return Police().FadeOut; }, 5));
}

INSTANTIATE_TEST_SUITE_P(HighPopulation, WholeDayTest, testing::Bool());

}  // namespace
}  // namespace zv
