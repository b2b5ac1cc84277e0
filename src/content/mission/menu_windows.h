#pragma once

#include "content/ui/ui.h"

namespace zv {

class MissionModeMenuScript;

/// The random mission's window: its target, objective rows, requirements and nemesis.
void AddRandomWindow(Ui layer, MissionModeMenuScript& menu);
/// The custom mission's grid of eighteen cells, with its Mission ID.
void AddCustomGrid(Ui layer, MissionModeMenuScript& menu);
/// The window into which a Mission ID is typed or pasted.
void AddLoadWindow(Ui layer, MissionModeMenuScript& menu);

/// The three rules of the nemesis, from the mildest level.
inline constexpr const char* kNemesisRules[] = {
    "A nemesis hunts you down.",
    "It cannot be killed.",
    "It is disguised as a girl.",
};

}  // namespace zv
