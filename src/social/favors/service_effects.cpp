/*
 * Holds two effects that act in the first Update after they are enabled and then disable
 * themselves, so enabling one again repeats it.
 */
#include "social/favors/service_effects.h"

#include "school/manager/student_manager_script.h"
#include "school/time/reputation_script.h"
#include "state/globals/student_globals.h"

namespace zv {

void GoodWordScript::Update() {
    Reputation->PendingRep += kReputation;
    SetEnabled(false);
}

void ProfileLeakScript::Update() {
    const auto& students = StudentManager->Students;
    // Ids count from 1, and empty places are skipped.
    for (int id = 1; id < students.Size(); ++id) {
        if (students[id]) StudentGlobals::SetStudentPhotographed(id, true);
    }
    SetEnabled(false);
}

}  // namespace zv
