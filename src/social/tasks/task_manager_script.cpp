/*
 * Keeps task statuses, the givers' phases and the task objects in step. `UpdateTaskStatus` derives
 * phases and object visibility from the saved statuses, at the start and whenever a student is
 * released from talk. `Update` goes the other way, and moves a status on when an object's prompt
 * is emptied or the cigarettes come or go.
 */
#include "social/tasks/task_manager_script.h"

#include "engine/scripting.h"
#include "player/items/inventory_script.h"
#include "player/phone/photographs.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_ids.h"
#include "school/student/student_talk.h"
#include "state/globals/task_globals.h"

namespace zv {
namespace {

bool AnyKittenPhoto() {
    for (int slot = 1; slot <= kPhotoSlots; ++slot) {
        if (TaskGlobals::GetKittenPhoto(slot)) return true;
    }
    return false;
}

}  // namespace

void TaskManagerScript::Start() {
    UpdateTaskStatus();
}

// Null when the giver is not at school; `SetPhase` then does nothing, while the status still
// changes.
StudentScript* TaskManagerScript::Giver(int task) const {
    const Ref<StudentScript>& giver = StudentManager->Students[task];
    return giver ? &*giver : nullptr;
}

void TaskManagerScript::SetPhase(int task, int phase) const {
    if (StudentScript* giver = Giver(task)) Facet<StudentTalk>(giver).TaskPhase = phase;
}

void TaskManagerScript::UpdateTaskStatus() {
    const bool kitten = AnyKittenPhoto();
    for (const int task : kTaskGiverIDs) {
        StudentScript* giver = Giver(task);
        if (!giver) continue;
        const int status = TaskGlobals::GetTaskStatus(task);
        int& phase = Facet<StudentTalk>(giver).TaskPhase;
        // The old phase goes in as well, so the rule can take it into account.
        phase = PhaseFromStatus(task, status, phase, kitten);
        if (IsDoneAtItsObject(task) && TaskObjects[task]) TaskObjects[task]->SetActive(ShowsTaskObject(task, status));
    }
}

void TaskManagerScript::Update() {
    for (const int task : kTaskGiverIDs) {
        if (!IsDoneAtItsObject(task) || TaskGlobals::GetTaskStatus(task) != kTaskAccepted) continue;
        const Ref<PromptScript>& prompt = Prompts[task];
        if (!prompt || !prompt->IsEmptied(kPromptY)) continue;
        SetPhase(task, kPhaseDone);
        // No longer accepted, so the check above passes over this task from the next frame on.
        TaskGlobals::SetTaskStatus(task, kTaskDone);
        if (TaskObjects[task]) TaskObjects[task]->Destroy();
    }
    // Held back while she talks, so the smoker's task does not change in the middle of a
    // conversation.
    if (!Facet<ZelvireActions>(Zelvire).Talking) UpdateCigarettes();
}

// Works both ways: getting the cigarettes makes an accepted task done, and losing them makes it
// accepted again. Any other status is left alone, so a reported task stays reported once they are
// gone.
void TaskManagerScript::UpdateCigarettes() const {
    const bool cigarettes = Facet<ZelvireSchool>(Zelvire).Inventory->Cigs;
    const int status = TaskGlobals::GetTaskStatus(kSmokerID);
    if (status == kTaskAccepted && cigarettes) {
        SetPhase(kSmokerID, kPhaseDone);
        TaskGlobals::SetTaskStatus(kSmokerID, kTaskDone);
    } else if (status == kTaskDone && !cigarettes) {
        SetPhase(kSmokerID, kPhaseAccepted);
        TaskGlobals::SetTaskStatus(kSmokerID, kTaskAccepted);
    }
}

}  // namespace zv
