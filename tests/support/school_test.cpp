/*
 * Loads the real school for a test and moves its day along. The accessors search the loaded scene
 * anew at each call and keep nothing, so the school must be entered before SkipTo or an accessor
 * is used.
 */
#include "support/school_test.h"

#include "crime/police/police_script.h"
#include "engine/scene/behaviour.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_day.h"
#include "school/student/student_methods.h"
#include "school/time/clock_script.h"
#include "state/globals/home_globals.h"

namespace zv {

void SchoolTest::EnterSchool() {
    GetRuntime().LoadScene("SchoolScene");
    RunFrames(4);
}

void SchoolTest::EnterSchoolLate() {
    // Set ahead of EnterSchool, so that it is in place while the scene loads and everyone sets up.
    HomeGlobals::LateForSchool = true;
    EnterSchool();
}

void SchoolTest::SkipTo(float hour) {
    // The clock counts in minutes: hour 13.5 becomes 810.
    Clock().SetTime(hour * kMinutesPerHour);
    Clock().AnnouncePeriod();
    Manager().AttendClass();
    Manager().ResumeMovement();
    RunSeconds(0.3f);
    Manager().ForEachStudent(1, [](StudentScript& student) {
        // The dead, and students without a destination, stay where they are.
        if (Facet<StudentMethods>(student).Alive() && Facet<StudentDay>(student).CurrentDestination)
            Facet<Behaviour>(student).GetNode().PlaceAt(*Facet<StudentDay>(student).CurrentDestination);
    });
    RunFrames(3);
}

}  // namespace zv

namespace zv {

StudentManagerScript& SchoolTest::Manager() {
    return The<StudentManagerScript>();
}

ClockScript& SchoolTest::Clock() {
    return The<ClockScript>();
}

PoliceScript& SchoolTest::Police() {
    return The<PoliceScript>();
}

StudentScript& SchoolTest::Student(int id) {
    return *Manager().Students[id];
}

ZelvireScript& SchoolTest::Zelvire() {
    return The<ZelvireScript>();
}

}  // namespace zv
