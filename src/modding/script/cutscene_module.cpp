/*
 * Runs a script's lines frame by frame. PlayCutscene or Begin sets the lines, then Update runs the
 * one at CurrentCommand and steps on, staying in the same frame while OneFrame is set. RunLine
 * turns both a failed line and an EndRun into false, which ends the frame's run without moving the
 * pointer; words that move it do so themselves.
 */
#include "modding/script/cutscene_module.h"

#include "engine/core/text.h"
#include "engine/storage/assets.h"
#include "modding/script/command_table.h"
#include "modding/script/script_line.h"

namespace zv {
namespace {

/// Any of the usual line ends.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        // CR LF is one line end; without this step it would add an empty line and shift what "if"
        // and "switch" count.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace

std::optional<std::vector<std::string>> qz_CutsceneModule::ReadScript(std::string_view path) {
    const std::optional<std::string> text = Assets::Read(path);
    if (!text) return std::nullopt;
    return SplitLines(*text);
}

bool qz_CutsceneModule::PlayCutscene(std::string_view CutsceneToload) {
    std::optional<std::vector<std::string>> lines = ReadScript(CutsceneToload);
    if (!lines) return false;
    Begin(std::move(*lines));
    return true;
}

void qz_CutsceneModule::Begin(std::vector<std::string> lines) {
    FileLines = std::move(lines);
    CurrentCommand = 0;
    CutsceneStarted = true;
    OneFrame = false;
    Timer = 0;
}

void qz_CutsceneModule::Stop() {
    CutsceneStarted = false;
    SetEnabled(false);
}

void qz_CutsceneModule::Update() {
    if (!CutsceneStarted) return;
    while (true) {
        // Catches an empty script and a jump past the end.
        if (CurrentCommand >= FileLines.size()) return Stop();
        if (!RunLine() || !CutsceneStarted) return;
        ++CurrentCommand;
        if (CurrentCommand >= FileLines.size()) return Stop();
        if (!OneFrame) return;
    }
}

bool qz_CutsceneModule::RunLine() {
    Commands = Split(FileLines[CurrentCommand], ':');
    const ScriptWord* word = FindScriptWord(Commands[0]);
    // A line whose first field is no known word is passed over, at the cost of a frame outside
    // batch mode.
    if (word == nullptr) return true;
    ScriptLine line(*this, Commands);
    try {
        // A failed line starts over next frame, so a word should find everything it needs before
        // it changes anything.
        return word->Run(line) == LineEnd::Advance;
    } catch (const Error&) {
        // A missing object, field or file, or a bad index: the line waits. Other scripts and the game go on.
        return false;
    }
}

}  // namespace zv
