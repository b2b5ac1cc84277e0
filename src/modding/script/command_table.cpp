/*
 * Gathers the command words of the eight families into one lookup by exact text. The map is built
 * on the first lookup or count and holds pointers into the families' own arrays, so those arrays
 * must last as long as the program runs.
 */
#include "modding/script/command_table.h"

#include <array>

#include "engine/core/diagnostics.h"
#include "engine/core/text.h"
#include "modding/script/script_line.h"

namespace zv {
namespace {

constexpr std::array kFamilies{
    ScriptFamily{"Control", ControlWords},
    ScriptFamily{"Scripts, stored values, clock, atmosphere and scenes", GameWords},
    ScriptFamily{"The protagonist", ProtagonistWords},
    ScriptFamily{"Students", StudentWords},
    ScriptFamily{"Scene objects and transforms", ObjectWords},
    ScriptFamily{"Subtitles, pictures, screen effects and textures", ScreenWords},
    ScriptFamily{"Sound, downloads and packed assets", SoundWords},
    ScriptFamily{"Listing dumps and plug-ins", DumpWords},
};

const StringMap<const ScriptWord*>& Table() {
    static const StringMap<const ScriptWord*> table = [] {
        StringMap<const ScriptWord*> words;
        for (const ScriptFamily& family : kFamilies) {
            for (const ScriptWord& word : family.Words()) {
                // A word may stand only once in all families together. The throw leaves the static
                // unset, so the next call builds the map again.
                if (!words.emplace(std::string(word.Word), &word).second)
                    throw Error("script word {} twice", word.Word);
            }
        }
        return words;
    }();
    return table;
}

}  // namespace

std::span<const ScriptFamily> ScriptFamilies() {
    return kFamilies;
}

const ScriptWord* FindScriptWord(std::string_view word) {
    // RunLine takes a null result as a line to pass over, not as a failure.
    const auto found = Table().find(word);
    return found == Table().end() ? nullptr : found->second;
}

size_t ScriptWordCount() {
    return Table().size();
}

}  // namespace zv
