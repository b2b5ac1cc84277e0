// What is declared but not built yet.

#include "engine/core/diagnostics.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {

// clang-format off
void ZelvireScript::UpdatePoisoning() { Pending("ZelvireScript::UpdatePoisoning"); }

// clang-format on

}  // namespace zv
