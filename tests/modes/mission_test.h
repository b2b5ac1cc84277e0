#pragma once

#include <vector>

#include "crime/police/police_script.h"
#include "modes/mission/mission_mode_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_fate.h"
#include "state/globals/mission_mode_globals.h"
#include "support/staged_school_test.h"

namespace zv {

inline constexpr int kTarget = 6, kBystander = 16;

/// A mission in the school, started as the mission menu starts one.
class MissionTest : public StagedSchoolTest {
protected:
    /// Stores the mission as the mission menu does, enters the school and skips the fly-in.
    void StartMission(std::vector<int> codes, int nemesis = 0) {
        MissionModeGlobals::MissionMode = true;
        MissionModeGlobals::MissionTarget = kTarget;
        MissionModeGlobals::MissionDifficulty = static_cast<int>(codes.size()) + 1;
        MissionModeGlobals::NemesisDifficulty = nemesis;
        for (size_t n = 0; n < codes.size(); ++n)
            MissionModeGlobals::SetMissionCondition(static_cast<int>(n) + kFirstObjectiveSlot, codes[n]);
        Stage({kTarget, kBystander});
        Press(Button::A);
        RunFrames(2);
        ASSERT_EQ(Referee().Phase, MissionModeScript::kPlay);
    }
    MissionModeScript& Referee() { return The<MissionModeScript>(); }
    void Kill(int id, int cause = 0) {
        Facet<StudentFate>(Student(id)).DeathType = DeathType::Poison;
        Facet<StudentFate>(Student(id)).DeathCause = cause;
    }
    Node& NewPool() { return Police().BloodParent->AddChild("BloodPool"); }
};

}  // namespace zv
