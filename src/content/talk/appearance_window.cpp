/*
 * Lays out the checklist of his looks, hides it, and hands its script to the dialogue wheel.
 * Labels, boxes and checks come from one table of rows, so the row numbers here have to agree with
 * those the script uses.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/manager/student_manager_script.h"
#include "social/love/appearance_window_script.h"
#include "social/talk/dialogue_wheel_script.h"

namespace zv {
namespace {

constexpr Vec2 kWindowAt{540, -30};
constexpr Vec2 kWindowSize{600, 640};
// Row 0 would lie at kTopY, so row 1 is at 300 - 50 = 250 and row 11 at 300 - 550 = -250.
constexpr float kRowWidth = 540, kRowStep = 50, kTopY = 300;

/// By row, from 1; row 10 is a gap before the last.
constexpr const char* kRows[] = {
    "",          "Slicked-back hair", "Tied-back hair", "Ear studs", "Bandana", "Blond hair", "Round glasses",
    "Bracelets", "Gym whistle",       "Sun tan",        "",          "Done",
};

}  // namespace

void AddAppearanceWindow(SchoolDay& day) {
    const Interface& screen = InterfaceOf(day.GetScene());
    Node& root = screen.Windows.Group("AppearanceWindow").GetNode();
    auto& window = root.Add<AppearanceWindowScript>();
    const Ui panel = screen.Windows.Window("His New Look", kWindowAt, kWindowSize);
    window.Window = panel.GetNode();
    window.Highlight = panel.Cursor({0, kTopY - kRowStep}, {kRowWidth, 44});
    // An empty entry at 0 lets a check be found under its row's own number, from 1.
    window.Checks.Add({});
    for (int row = 1; row < std::ssize(kRows); ++row) {
        if (!*kRows[row]) continue;
        const float y = kTopY - kRowStep * row;
        panel.Text(kRows[row], {-kRowWidth / 2 + 20, y}, text::kEntry.Sized(32).Left());
        // The limit is the script's kRows, not the table of the same name above; rows past it get
        // a label but neither box nor check.
        if (row > AppearanceWindowScript::kRows) continue;
        panel.Tile({kRowWidth / 2 - 30, y}, Vec2(34));
        window.Checks.Add(panel.Sprite("Check", {kRowWidth / 2 - 30, y}, Vec2(30), palette::kLeaf).GetNode());
    }
    // The panel was not made under the script's node, so hiding it leaves that node active.
    window.Window->SetActive(false);
    window.PromptBar = screen.PromptBar;
    window.InputManager = screen.InputManager;
    day.Link(window.StudentManager, window.Zelvire);
    day.The<DialogueWheelScript>().AppearanceWindow = window;
}

}  // namespace zv
