/*
 * Passes the manager's distance on to the renderers of the student's character, and walks through
 * them only when that number has changed.
 */
#include "school/senses/low_poly_student_script.h"

#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_school.h"

namespace zv {

void LowPolyStudentScript::Update() {
    const int threshold = Facet<StudentSchool>(Student).StudentManager->LowDetailThreshold;
    // `threshold_` starts at zero, so nothing is touched until a threshold is set.
    if (std::exchange(threshold_, threshold) == threshold) return;
    for (Renderer* part : Facet<StudentBody>(Student).Character->GetAllInChildren<Renderer>(Search::All)) {
        // With none set, the distance is too great to be reached.
        part->SimplestBeyond = threshold > 0 ? static_cast<float>(threshold) : std::numeric_limits<float>::max();
    }
}

}  // namespace zv
