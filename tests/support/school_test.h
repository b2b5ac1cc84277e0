#pragma once

#include "crime/police/police_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/time/clock_script.h"
#include "support/engine_test.h"

namespace zv {

/// A test in the real school. Write the store first, then call EnterSchool.
class SchoolTest : public EngineTest {
protected:
    /// Loads the school and runs the frames in which everyone sets up.
    void EnterSchool();
    /// The same at 8:00, with everyone indoors at the spots of their morning.
    void EnterSchoolLate();
    /// Jumps the clock and puts everyone at the spot of the block that it has reached.
    void SkipTo(float hour);

    template <class T>
    T& The() {
        return *GetScene().FindFirst<T>(Search::All);
    }
    StudentManagerScript& Manager() { return The<StudentManagerScript>(); }
    StudentScript& Student(int id);
    ZelvireScript& Zelvire();
    ClockScript& Clock() { return The<ClockScript>(); }
    PoliceScript& Police() { return The<PoliceScript>(); }
};

}  // namespace zv
