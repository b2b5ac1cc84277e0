#pragma once

#include "player/fwd.h"

namespace zv {

/// Starts the action, `Dumping` or `Chipping`, in which she feeds a machine the body that she drags or carries.
/// Tells whose body it is.
int BeginFeeding(ZelvireScript& zelvire, bool& action);
/// Takes a destroyed body out of the ledger, and stores the student as missing.
void VanishWithoutTrace(ZelvireScript& zelvire, int student_id);

}  // namespace zv
