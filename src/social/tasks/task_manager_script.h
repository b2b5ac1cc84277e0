#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "social/tasks/task_rules.h"

namespace zv {

/// Turns the stored task status into the givers' phases, and notices when a task is done.
class TaskManagerScript : public Behaviour {
public:
    WIRED(StudentManagerScript, StudentManager);
    WIRED(ZelvireScript, Zelvire);
    /// By task id: what a task is about. Entries may be empty.
    Array<Ref<Node>> TaskObjects = Array<Ref<Node>>(kTaskSlots);
    /// By task id: the prompt that takes it.
    Array<Ref<PromptScript>> Prompts = Array<Ref<PromptScript>>(kTaskSlots);

    void Start() override;
    void Update() override;

    /// Called when anything that a task depends on may have changed.
    void UpdateTaskStatus();

private:
    /// Null if the giver is not at school.
    StudentScript* Giver(int task) const;
    void SetPhase(int task, int phase) const;
    void UpdateCigarettes() const;
};

}  // namespace zv
