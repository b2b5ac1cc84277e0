#include "modding/script/command_table.h"

#include "engine/core/diagnostics.h"
#include "engine/core/text.h"
#include "modding/script/script_line.h"

namespace zv {
namespace {

const StringMap<const ScriptWord*>& Table() {
    static const StringMap<const ScriptWord*> table = [] {
        StringMap<const ScriptWord*> words;
        for (const auto family : {ControlWords, GameWords, ProtagonistWords, StudentWords, ObjectWords, ScreenWords,
                                  SoundWords, DumpWords}) {
            for (const ScriptWord& word : family()) {
                if (!words.emplace(std::string(word.Word), &word).second)
                    throw Error("script word {} twice", word.Word);
            }
        }
        return words;
    }();
    return table;
}

}  // namespace

const ScriptWord* FindScriptWord(std::string_view word) {
    const auto found = Table().find(word);
    return found == Table().end() ? nullptr : found->second;
}

size_t ScriptWordCount() {
    return Table().size();
}

}  // namespace zv
