/*
 * Decides by fixed lists of task ids how a stored status moves a giver's phase and when a task's
 * object shows; nothing is kept between calls.
 */
#include "social/tasks/task_rules.h"

#include <algorithm>
#include <iterator>

namespace zv {
namespace {

constexpr int kKittenTask = 13;
constexpr int kFetchedThings[] = {6, 15, 33};
// Tasks whose status alone says what they are at; 32's follows what she carries instead.
constexpr int kPhasedByStatus[] = {6, 7, 14, 15, 33};

bool Among(const auto& tasks, int task) {
    return std::ranges::find(tasks, task) != std::end(tasks);
}

}  // namespace

int PhaseFromStatus(int task, int status, int phase, bool kitten_photographed) {
    if (task == kKittenTask) {
        if (status != kTaskAccepted) return phase;
        return kitten_photographed ? kPhaseDone : kPhaseAccepted;
    }
    if (!Among(kPhasedByStatus, task)) return phase;
    // Accepting lifts only a giver at phase 0, so one at 3 stays there. Status 2 gives 5 from any
    // phase, and status 3 leaves the phase alone.
    if (status == kTaskAccepted && phase == kPhaseNone) return kPhaseAccepted;
    return status == kTaskDone ? kPhaseDone : phase;
}

bool ShowsTaskObject(int task, int status) {
    return IsDoneAtItsObject(task) && status == kTaskAccepted;
}

bool IsDoneAtItsObject(int task) {
    return Among(kFetchedThings, task);
}

}  // namespace zv
