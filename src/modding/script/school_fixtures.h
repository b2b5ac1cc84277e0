#pragma once

#include "modding/script/script_line.h"

namespace zv {

// The words of the game family that change fixed parts of the school: its menus, the roof fence, the delinquents and
// the doors.

LineEnd RemoveDebugMenu(ScriptLine& line);
LineEnd RemoveEastereggMenu(ScriptLine& line);
LineEnd PhoneIconEnabled(ScriptLine& line);
LineEnd Fence(ScriptLine& line);
LineEnd FenceSet(ScriptLine& line);
LineEnd PrepDels(ScriptLine& line);
LineEnd OpenDoorAt(ScriptLine& line);
LineEnd LockDoorAt(ScriptLine& line);

}  // namespace zv
