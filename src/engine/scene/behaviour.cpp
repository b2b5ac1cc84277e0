/*
 * Passes a behaviour's routines to its scene's scheduler; has_routines_ spares the scheduler a
 * call when there is nothing to stop.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace zv {

void Behaviour::StartRoutine(Routine routine) {
    has_routines_ = true;
    GetScene().GetScheduler().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutines() {
    if (std::exchange(has_routines_, false)) GetScene().GetScheduler().StopRoutines(*this);
}

}  // namespace zv
