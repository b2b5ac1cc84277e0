#pragma once

#include "player/fwd.h"
#include "school/fwd.h"
#include "school/senses/detection_marker_script.h"

namespace zv {

/// What about her would alarm this student if it saw her, if anything.
AlarmCause SuspicionOf(const StudentScript& student);
/// Whether seeing her now would make a witness of murder.
bool LooksLikeMurder(const ZelvireScript& zelvire);
bool IsStealing(const ZelvireScript& zelvire);

/// The meter is full: the student stops, makes up its mind about what it saw, and holds that against her.
void BecomeAlarmed(StudentScript& student);
/// Takes the student's `RepLoss`, less what her standing excuses, off her reputation.
void ChargeReputation(StudentScript& student);

}  // namespace zv
