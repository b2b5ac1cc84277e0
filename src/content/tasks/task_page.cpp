/*
 * Lays out the phone's task page, a numbered list on the left and a description card on the right,
 * and fills the task list script with the texts of TaskRows. The script's arrays are indexed by
 * task number from 1, so slot 0 is left empty throughout. The layout and texts are set once here,
 * while the callback given to OfferPage refreshes the list when the page is opened.
 */
#include "content/tasks/task_page.h"
#include "content/phone/phone_menu.h"
#include "content/tasks/task_rows.h"
#include "engine/render/texture.h"
#include "player/prompts/prompt_bar_script.h"
#include "social/tasks/task_list_script.h"

namespace zv {
namespace {

/// The list's own units are those that its logic places the highlight in.
constexpr float kListScale = 1.9f, kTopY = 200, kEntryHeight = 25;

void AddEntries(TaskListScript& tasks, const Ui& page) {
    page.Card({-380, -20}, {600, 830});
    const Ui list = page.Group("Entries", {-380, -20});
    list->SetLocalScale(kListScale);
    tasks.Highlight = list.Cursor({22, kTopY - kEntryHeight}, {248, 24});
    // An empty slot 0 lets the label and the checkmark of task 1 be found at index 1.
    tasks.TaskNameLabels = {nullptr};
    tasks.Checkmarks = {nullptr};
    for (int id = 1; id <= TaskListScript::kEntries; ++id) {
        // Entry 1 comes at 200 - 25 = 175, the height at which the highlight starts, and entry 2
        // at 150.
        const float y = kTopY - kEntryHeight * static_cast<float>(id);
        list.Text(std::to_string(id), {-128, y}, text::kEntry.Sized(14).Colored(palette::kTeal).Right());
        tasks.TaskNameLabels.Add(list.Text("?????", {-94, y}, text::kEntry.Sized(15).Left().Within(210)));
        tasks.Checkmarks.Add(list.Sprite("Check", {126, y}, Vec2(18), palette::kLeaf));
    }
}

void AddDescription(TaskListScript& tasks, const Ui& page) {
    const Ui card = page.Group("Description", {330, -20});
    card.Card({}, {720, 830});
    card.Tile({-150, 190}, {330, 330}, palette::kSky);
    tasks.StudentIcon = card.Picture("", {-150, 190}, {320, 320});
    card.Tile({200, 190}, {190, 190}, palette::kPaper);
    tasks.TaskIcon = card.Sprite("QuestionMark", {200, 190}, Vec2(150));
    tasks.TaskDesc = card.Text("", {0, -10}, text::kBody.Top().Wrapped(640, 330));
}

}  // namespace

void AddTaskPage(PauseScreenScript& phone) {
    const Ui page = AddSidewaysPage(phone, "Tasks");
    auto& tasks = page->Add<TaskListScript>();
    page.Ribbon("Tasks", {0, 425}, 360);
    AddEntries(tasks, page);
    AddDescription(tasks, page);

    tasks.QuestionMark = "QuestionMark";
    tasks.Silhouette = Texture::Named("tasks/silhouette");
    tasks.TaskNames.Resize(TaskListScript::kEntries + 1);
    tasks.TaskDescs.Resize(TaskListScript::kEntries + 1);
    tasks.TaskIcons.Resize(TaskListScript::kEntries + 1);
    for (const TaskRow& row : TaskRows()) {
        // A row numbered past the end of the list has no slot here, and writing it would run off
        // the arrays.
        if (row.ID > TaskListScript::kEntries) continue;
        tasks.TaskNames[row.ID] = row.Name;
        tasks.TaskDescs[row.ID] = row.Description;
        tasks.TaskIcons[row.ID] = row.Icon;
    }
    tasks.InputManager = phone.InputManager;
    tasks.PauseScreen = phone;
    // The phone and the script are captured by reference, so both must last as long as the page is
    // on offer.
    OfferPage(phone, PhonePage::Tasks, [&phone, &tasks] {
        phone.OpenPage(tasks.GetNode(), true);
        phone.PromptBar->Open({.B = "Back", .UpDown = "Choose", .LeftRight = "Choose"});
        tasks.UpdateTaskList();
        tasks.StartRoutine(tasks.UpdateTaskDaro());
    });
}

}  // namespace zv
