#pragma once

#include <array>

#include "engine/scene/ref.h"

namespace zv {

class Label;
class qz_PoseMod;

namespace editor {

inline constexpr int kCrashPage = 200;
inline constexpr int kUnusedPage = 40;
inline constexpr int kBackLine = 7;

/// Lines 1 to 5 of the window.
std::array<Label*, 5> EntryLabels(const qz_PoseMod& editor);
/// Writes the texts of a page; throws when something they show is missing.
void WritePage(qz_PoseMod& editor, int page);
/// Writes "Crash!" on lines 1 to 5.
void WriteCrash(qz_PoseMod& editor);
/// What "A" on a line does; false when the page is not to be shown again.
bool Choose(qz_PoseMod& editor, int page, int line);
/// What a held "Y" (+1) or "X" (-1) changes on a value page this frame.
void Hold(qz_PoseMod& editor, int page, int line, float sign);
/// The pages whose values the held buttons change.
bool IsValuePage(int page);

}  // namespace editor
}  // namespace zv
