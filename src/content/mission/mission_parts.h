#pragma once

#include "engine/scene/fwd.h"

namespace zv {

class MissionModeScript;
class SchoolDay;

// The pieces that AddMissionMode puts together, each in a file of its own.

/// The lines of the result screen, by the failure's number.
void AddGameOverTexts(MissionModeScript& referee);
/// The result screen, the time limit, the dark cover of the fly-in and the objective list's place.
void AddMissionScreens(SchoolDay& day, MissionModeScript& referee);
/// The tracks and the broker's remarks.
void AddMissionSound(SchoolDay& day, MissionModeScript& referee);
/// The way out by the gate.
void AddExitPortal(SchoolDay& day, MissionModeScript& referee);
/// The cameras, the gates and the safe, each group off until a mission asks for it.
void AddMissionProps(SchoolDay& day, MissionModeScript& referee);
/// The hunter, off until a mission asks for one.
void AddNemesis(SchoolDay& day, MissionModeScript& referee);

}  // namespace zv
