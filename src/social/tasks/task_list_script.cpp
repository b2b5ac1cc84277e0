/*
 * Fills the phone's task page and follows the cursor through it. `UpdateTaskList` refreshes the
 * names and checkmarks, while each cursor move starts a routine that describes the new entry once
 * its portrait is read. Several such routines may wait at once, and `ID` decides which one may
 * still write.
 */
#include "social/tasks/task_list_script.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/phone/pause_screen_script.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "social/tasks/portrait_request.h"
#include "social/tasks/task_rules.h"
#include "state/globals/task_globals.h"

namespace zv {
namespace {

constexpr float kTopY = 200, kEntryHeight = 25;
constexpr const char* kUnknownName = "?????";

}  // namespace

void TaskListScript::UpdateTaskList() {
    // Slot 0 is skipped. The labels and checkmarks must reach as far as `TaskNames`.
    for (int id = 1; id < TaskNames.Size(); ++id) {
        const int status = TaskGlobals::GetTaskStatus(id);
        TaskNameLabels[id]->Text = status != kTaskOffered ? TaskNames[id] : kUnknownName;
        Checkmarks[id]->GetNode().SetActive(status == kTaskReported);
    }
}

Routine TaskListScript::UpdateTaskDaro() {
    // Kept because `ID` can change during the wait below.
    const int id = ID;
    const Vec3 at = Highlight->LocalPosition();
    // Entry 1 lies at 175 and entry 16 at -200.
    Highlight->SetLocalPosition({at.x, kTopY - kEntryHeight * static_cast<float>(id), at.z});
    if (TaskGlobals::GetTaskStatus(id) == kTaskOffered) {
        StudentIcon->Texture = Silhouette;
        TaskIcon->SetSpriteName(QuestionMark);
        TaskDesc->Text = kUndiscovered;
        co_return;
    }
    // Lives in the routine's own frame, so the reference that the wait holds stays valid.
    const PortraitRequest portrait(id);
    co_await WaitUntil([&portrait] { return portrait.IsDone(); });
    // A load that the cursor has left behind shows nothing: its texts would not be its own.
    if (ID != id) co_return;
    StudentIcon->Texture = portrait.Picture();
    TaskIcon->SetSpriteName(TaskIcons[ID]);
    TaskDesc->Text = TaskDescs[ID];
}

void TaskListScript::Update() {
    if (InputManager->TappedUp || InputManager->TappedDown) {
        ID = WrapCursor(ID + (InputManager->TappedUp ? -1 : 1), 1, kEntries);
        StartRoutine(UpdateTaskDaro());
    }
    if (!Input::Pressed(Button::B)) return;
    PauseScreen->ReturnFrom(GetNode());
    PauseScreen->PromptBar->Open({.A = "Accept", .B = "Back", .UpDown = "Choose", .LeftRight = "Choose"});
}

}  // namespace zv
