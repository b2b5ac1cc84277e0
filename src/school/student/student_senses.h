/*
 * Holds what one student sees and how alarmed it is, as plain state that the alarm code reads and
 * writes.
 */
#pragma once

#include "school/student/student_basics.h"

namespace zv {

/// A student's senses.
struct StudentSenses {
    // Paranoia multiplies the reputation she loses: a loss of 10 at a Paranoia of 1.5 costs her
    // 15.
    float VisionFOV = 0, VisionDistance = 0, Paranoia = 1, Perception = 1, DistanceToPlayer = 0;
    float Alarm = 0, PreviousAlarm = 0, AlarmTimer = 0, IgnoreTimer = 0, Hesitation = 0, WalkBackTimer = 0;
    // An alarm sets DiscCheck if she is out of sight, or if she is seen but nothing is found wrong
    // with her.
    bool Alarmed = false, DiscCheck = false, ZelvireVisible = false, WalkBack = false;
    Array<int> VisibleCorpses;
    Ref<RagdollScript> Corpse;
    Vec3 LastKnownCorpse, DistractionSpot;
};

}  // namespace zv
