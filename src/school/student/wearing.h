#pragma once

#include "school/fwd.h"

namespace zv {

struct StudentOutfit;

/// Puts on a whole body's clothes: its mesh, its texture on the clothes and the student's skin on face and hands.
void Wear(const StudentScript& student, const StudentOutfit& outfit);

}  // namespace zv
