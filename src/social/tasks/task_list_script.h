#pragma once

#include <memory>
#include <string>

#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "engine/ui/fwd.h"
#include "player/input/fwd.h"

namespace zv {

class PauseScreenScript;

/// The phone's page of tasks: one entry for each id, the known ones named, and the highlighted one described.
class TaskListScript : public Behaviour {
public:
    static constexpr int kEntries = 16;
    static constexpr const char* kUndiscovered = "This task has not been discovered yet.";

    WIRED(InputManagerScript, InputManager);
    WIRED(PauseScreenScript, PauseScreen);
    WIRED(Picture, StudentIcon);
    WIRED(Sprite, TaskIcon);
    WIRED(Label, TaskDesc);
    // For a task not yet known.
    std::string QuestionMark;
    std::shared_ptr<Texture> Silhouette;
    WIRED(Node, Highlight);
    /// By task id, from 1.
    Array<Ref<Label>> TaskNameLabels;
    Array<Ref<Sprite>> Checkmarks;
    Array<std::string> TaskIcons, TaskDescs, TaskNames;
    /// The entry highlighted, 1 to 16.
    int ID = 1;

    void Update() override;

    void UpdateTaskList();
    Routine UpdateTaskDaro();
};

}  // namespace zv
