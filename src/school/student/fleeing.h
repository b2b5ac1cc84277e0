#pragma once

// What fleeing students do where they have run to, step by step.

#include "school/fwd.h"

namespace zv {

void ReportToTeacher(StudentScript& pet);
void LookIntoReport(StudentScript& teacher);
void HideAndPhone(StudentScript& student);
void TellRavoza(StudentScript& student);
void Wrestle(StudentScript& hero);
void Apprehend(StudentScript& teacher);

}  // namespace zv
