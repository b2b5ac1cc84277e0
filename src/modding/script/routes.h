#pragma once

#include "modding/script/fwd.h"

namespace zv {

class ZelvireScript;

/// The protagonist held by the shrine that the editor has bound; the line fails where none is bound.
ZelvireScript& BoundZelvire(const ScriptLine& line);
/// The scene's one protagonist, wherever she exists.
ZelvireScript& FoundZelvire(const ScriptLine& line);

}  // namespace zv
