// What is declared but not built yet.

#include "engine/core/diagnostics.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {

// clang-format off
void SubtitleScript::UpdateLabel(SubtitleType, int, float) { Pending("SubtitleScript::UpdateLabel"); }

// clang-format on

}  // namespace zv
