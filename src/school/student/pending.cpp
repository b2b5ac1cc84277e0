// What is declared but not built yet.

#include "engine/core/diagnostics.h"
#include "school/student/student_script.h"

namespace zv {

// clang-format off
void StudentScript::UpdateHunting() { Pending("StudentScript::UpdateHunting"); }

void StudentScript::UpdateSuicide() { Pending("StudentScript::UpdateSuicide"); }

void StudentScript::GoCommitMurder() { Pending("StudentScript::GoCommitMurder"); }

// clang-format on

}  // namespace zv
