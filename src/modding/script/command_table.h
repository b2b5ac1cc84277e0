#pragma once

#include <span>
#include <string_view>

#include "modding/script/fwd.h"

namespace zv {

/// The command words, a family to a file.
std::span<const ScriptWord> ControlWords();
std::span<const ScriptWord> GameWords();
std::span<const ScriptWord> ProtagonistWords();
std::span<const ScriptWord> StudentWords();
std::span<const ScriptWord> ObjectWords();
std::span<const ScriptWord> ScreenWords();
std::span<const ScriptWord> SoundWords();
std::span<const ScriptWord> DumpWords();

/// Exactly that word, case and all; nothing for any other text.
const ScriptWord* FindScriptWord(std::string_view word);
/// Every word, for the tests.
size_t ScriptWordCount();

}  // namespace zv
