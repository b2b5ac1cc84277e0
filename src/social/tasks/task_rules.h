#pragma once

namespace zv {

// Stored task status, by the id of the giver.
inline constexpr int kTaskOffered = 0, kTaskAccepted = 1, kTaskDone = 2, kTaskReported = 3;
// A giver's progress through its lines.
inline constexpr int kPhaseNone = 0, kPhaseOffer = 3, kPhaseAccepted = 4, kPhaseDone = 5;
/// Task ids reach this far.
inline constexpr int kTaskSlots = 34;
inline constexpr int kTaskGiverIDs[] = {6, 7, 13, 14, 15, 32, 33};

/// The phase that a giver of that task comes to from its stored status, from the phase it has now. A done task waits to
/// be reported, so that it isn't offered afresh and the accepting doesn't overwrite the done.
int PhaseFromStatus(int task, int status, int phase, bool kitten_photographed);
/// Whether the thing that the task is about lies in the school.
bool ShowsTaskObject(int task, int status);
/// The task is done when the fourth button of its object's prompt has been held.
bool IsDoneAtItsObject(int task);

}  // namespace zv
