/*
 * Builds the two things that the task window script shows: the offer, with a portrait, an icon and
 * a description, and the banner spelled out in separate letters. Both start hidden. AddTaskWindow
 * puts the script on the shared windows node, lets the two helpers fill in its parts, then loads
 * descriptions and icons by task number.
 */
#include "content/day/school_day.h"
#include "content/tasks/task_parts.h"
#include "content/tasks/task_rows.h"
#include "content/ui/interface.h"
#include "engine/audio/audio_source.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "social/talk/dialogue_wheel_script.h"
#include "social/tasks/grow_shrink_script.h"
#include "social/tasks/task_rules.h"
#include "social/tasks/task_window_script.h"

namespace zv {
namespace {

constexpr std::string_view kBanner = "TASK COMPLETE";
constexpr float kLetterWidth = 86, kBannerHeight = 160;

void AddOffer(TaskWindowScript& script, const Ui& windows) {
    Panel& window = windows.Window("New Task", {0, 60}, {1080, 560});
    window.GetNode().SetName("TaskWindow");
    const Ui ui = window;
    ui.Tile({-320, -10}, {340, 340}, palette::kSky);
    script.Portrait = ui.Picture("", {-320, -10}, {320, 320});

    const Ui about = ui.Group("Description", {190, -10});
    about.Tile({0, 140}, {150, 150}, palette::kPaper);
    // The icon and the empty description are placeholders; the texts and icon names by task are
    // stored in AddTaskWindow.
    script.Icon = about.Sprite("TaskRecipe", {0, 140}, Vec2(120));
    script.TaskDescLabel = about.Text("", {0, -80}, text::kBody.Wrapped(560, 280));
    script.Window = window.GetNode();
    window.GetNode().SetActive(false);
}

void AddBanner(TaskWindowScript& script, const Ui& overlay) {
    const Ui banner = overlay.Group("TaskComplete", {0, kBannerHeight});
    // Centres the row on the middle of its letters. The banner has 13 characters, so the first
    // stands at -86 * 12 / 2 = -516 and the last at 516.
    const float first = -kLetterWidth * static_cast<float>(kBanner.size() - 1) / 2;
    for (size_t n = 0; n < kBanner.size(); ++n) {
        Label& letter = banner.Text(std::string(1, kBanner[n]), {first + kLetterWidth * static_cast<float>(n), 0},
                                    text::kBanner.Sized(120).Colored(palette::kGold));
        letter.GetNode().SetName("TaskCompleteLetter");
        // The space gets a label too, so an index into the letters is also an index into the
        // banner's text.
        script.TaskCompleteLetters.Add(letter.GetNode().Add<GrowShrinkScript>());
        letter.GetNode().SetActive(false);
    }
}

}  // namespace

TaskWindowScript& AddTaskWindow(SchoolDay& day) {
    const Interface& screen = InterfaceOf(day.GetScene());
    auto& script = screen.Windows->Add<TaskWindowScript>();
    script.PromptBar = screen.PromptBar;
    script.Sound = screen.Windows->Add<AudioSource>("task_complete");
    AddOffer(script, screen.Windows);
    AddBanner(script, day.Hud());

    // Sized before the loop, since the rows are written by index and not appended.
    script.Descriptions.Resize(kTaskSlots);
    script.Icons.Resize(kTaskSlots);
    for (const TaskRow& row : TaskRows()) {
        script.Descriptions[row.ID] = row.Description;
        script.Icons[row.ID] = row.Icon;
    }
    day.Link(script.DialogueWheel, script.Zelvire);
    return script;
}

}  // namespace zv
