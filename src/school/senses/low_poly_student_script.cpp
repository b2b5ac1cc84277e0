#include "school/senses/low_poly_student_script.h"

#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_script.h"

namespace zv {

void LowPolyStudentScript::Update() {
    const int threshold = Student->StudentManager->LowDetailThreshold;
    if (std::exchange(threshold_, threshold) == threshold) return;
    for (Renderer* part : Student->Character->GetAllInChildren<Renderer>(Search::All)) {
        part->SimplestBeyond = threshold > 0 ? static_cast<float>(threshold) : std::numeric_limits<float>::max();
    }
}

}  // namespace zv
