#pragma once

namespace zv {

class MissionModeMenuScript;

/// The condition texts and icons and the names of the requirements, which the menu and the school's objective list
/// both show.
void FillMissionTables(MissionModeMenuScript& menu);

}  // namespace zv
