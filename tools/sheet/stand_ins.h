#pragma once

#include <string>
#include <string_view>

#include "content/figures/student_figure.h"

namespace zv {

/// Shows one of a student's own props, or else adds a rough one to the right hand, or furniture where clips expect it.
void AddStandIn(const StudentFigure& figure, std::string_view name);
std::string StandInNames();

}  // namespace zv
