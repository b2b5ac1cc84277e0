#pragma once

#include "school/fwd.h"

namespace zv {

/// One step of a wet student at the light switch: the light comes on, unless the wires have been laid bare.
void TryLightSwitch(StudentScript& student);

}  // namespace zv
