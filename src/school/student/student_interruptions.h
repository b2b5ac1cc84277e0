/*
 * Tracks the brief breaks in a student's routine through flags, phases and timers.
 */
#pragma once

#include "school/student/student_basics.h"

namespace zv {

/// Short interruptions.
struct StudentInterruptions {
    bool CameraReacting = false, Investigating = false, ZelvireInnocent = false, TurnOffRadio = false,
         Confessing = false;
    // The radio and confession phases start at 1, the other two at 0.
    int CameraReactPhase = 0, InvestigationPhase = 0, RadioPhase = 1, ConfessPhase = 1;
    float CameraPoseTimer = 0, InvestigationTimer = 0, RadioTimer = 0;
    Ref<Node> Giggle;
    Ref<RadioScript> Radio;
};

}  // namespace zv
