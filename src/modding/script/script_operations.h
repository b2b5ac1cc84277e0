#pragma once

#include <span>
#include <string_view>

#include "engine/scene/fwd.h"

namespace zv {

/// An operation of the game that scripts may call by its type and name, with no arguments ("InvokeMethodEx2").
/// Nothing else of the game can be reached that way.
struct ScriptOperation {
    std::string_view Type;
    std::string_view Operation;
    void (*Run)(Scene& scene);
};

std::span<const ScriptOperation> ScriptOperations();
/// Exactly that type and name; nothing for any other.
const ScriptOperation* FindScriptOperation(std::string_view type, std::string_view operation);

}  // namespace zv
