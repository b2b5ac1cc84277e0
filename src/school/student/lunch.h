#pragma once

#include "school/fwd.h"

namespace zv {

/// One step of eating from a lunch box, and of what follows if it has been tampered with.
void EatLunch(StudentScript& student);

}  // namespace zv
