// What is declared but not built yet.

#include "engine/core/diagnostics.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {

// clang-format off
void ZelvireScript::UpdateCrimeActions() { Pending("ZelvireScript::UpdateCrimeActions"); }

void ZelvireScript::UpdatePoisoning() { Pending("ZelvireScript::UpdatePoisoning"); }

void ZelvireScript::DumpRagdoll(RagdollDumpType) { Pending("ZelvireScript::DumpRagdoll"); }

void ZelvireScript::UpdateAttacking() { Pending("ZelvireScript::UpdateAttacking"); }

// clang-format on

}  // namespace zv
