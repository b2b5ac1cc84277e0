// What is declared but not built yet.

#include "engine/core/diagnostics.h"
#include "player/prompts/prompt_script.h"

namespace zv {

// clang-format off
bool PromptScript::Fired(int) { Pending("PromptScript::Fired"); return false; }

bool PromptScript::IsEmptied(int) const { Pending("PromptScript::IsEmptied"); return false; }

void PromptScript::Refill(int) { Pending("PromptScript::Refill"); }

void PromptScript::SetLabel(int, std::string_view) { Pending("PromptScript::SetLabel"); }

void PromptScript::Withdraw() { Pending("PromptScript::Withdraw"); }

// clang-format on

}  // namespace zv
