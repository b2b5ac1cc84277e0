#include "modding/script/command_table.h"
#include "modding/script/script_line.h"

namespace zv {

std::span<const ScriptWord> SoundWords() {
    return {};
}

}  // namespace zv
