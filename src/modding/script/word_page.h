#pragma once

#include <string>

namespace zv {

/// The players' page of every command word, family by family, in table order: docs/script-words.md is this text.
std::string ScriptWordsPage();

}  // namespace zv
