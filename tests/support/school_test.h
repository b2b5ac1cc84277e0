#pragma once

#include "crime/fwd.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/fwd.h"
#include "school/student/student_basics.h"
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
    StudentManagerScript& Manager();
    StudentScript& Student(int id);
    ZelvireScript& Zelvire();
    ClockScript& Clock();
    PoliceScript& Police();
};

}  // namespace zv
