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

/// A family of words under its heading on the players' page.
struct ScriptFamily {
    std::string_view Title;
    std::span<const ScriptWord> (*Words)();
};
std::span<const ScriptFamily> ScriptFamilies();

/// Exactly that word, case and all; nothing for any other text.
const ScriptWord* FindScriptWord(std::string_view word);
/// Every word, for the tests.
size_t ScriptWordCount();

}  // namespace zv
