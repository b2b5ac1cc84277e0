/*
 * Builds the viewer of the student table: a main window listing three tables, and a hidden page
 * for each. The manager sits on the main window and must have its MainPanel set before the pages
 * are made, since AddPage copies it into each page's script. The student page is then filled with
 * a list and a text body, while the other two only say that they have no table.
 */
#include "content/state/editor_scene.h"

#include "content/road/staging.h"
#include "content/ui/interface.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "state/viewer/editor_scripts.h"

namespace zv {
namespace {

constexpr Vec2 kPageSize(1400, 880);
constexpr Vec2 kRowSize(360, 50);
constexpr int kVisibleRows = 15;

// Pages join EditorPanels in the order of the calls, which must match the main list's entries:
// Students, Rivals, Events.
template <class Script>
Script& AddPage(const Interface& screen, EditorManagerScript& manager, std::string title) {
    Node& page = screen.Windows.Window(std::move(title), {0, 30}, kPageSize).GetNode().SetActive(false);
    auto& script = page.Add<Script>();
    script.MainPanel = manager.MainPanel;
    script.PromptBar = screen.PromptBar;
    manager.EditorPanels.Add(page);
    return script;
}

void FillStudentPage(const Interface& screen, StudentEditorScript& students) {
    const Ui page = students.GetNode();
    // Fifteen rows of 50 plus a margin of 10 make the list 760 high, which fits the page's 880.
    const Ui list = page.Panel("List", {-460, -10}, {kRowSize.x + 110, kRowSize.y * kVisibleRows + 10});
    // The first row's centre lies at 50 * 14 / 2 = 350, and the fifteenth at -350. Keeping Rows in
    // a group of its own lets the rows move without losing that starting point.
    const Ui rows = list.Group("Top", {0, kRowSize.y * (kVisibleRows - 1) / 2}).Group("Rows");
    students.ListLabelsOrigin = rows.GetNode();
    students.ListCursor = rows.Cursor({}, kRowSize + Vec2(20, 0)).SetActive(false);
    students.VisibleRows = kVisibleRows;

    // This row is only a pattern, so it is hidden once its size and style are set.
    Label& row = rows.Text("", {-kRowSize.x / 2, 0}, text::kSmall);
    row.Size = kRowSize;
    students.StudentLabelTemplate = row;
    row.GetNode().SetActive(false);

    Label& body = page.Text("", {-210, 375}, text::kSmall);
    // With the pivot at the top left, the position is the text's corner: it runs from x -210 to
    // 660 and from y 375 down to -405, clear of the list, whose right edge is at -225.
    body.Pivot = pivot::kTopLeft;
    body.Size = {870, 780};
    students.BodyLabel = body;
    students.InputManager = screen.InputManager;
}

}  // namespace

void BuildEditorScene(Scene& scene) {
    const Interface& screen = InterfaceOf(scene);
    screen.Backdrop.Fade(palette::kTeal.Shaded(0.6f));
    AddDriftingPetals(screen.Backdrop);

    const Ui main = screen.Windows.Window("Tables", {0, 30}, {680, 460});
    auto& manager = main->Add<EditorManagerScript>();
    manager.MainPanel = main.GetNode();
    manager.Cursor = main.List({"Students", "Rivals", "Events"}, {.Top = 100, .Step = 100}).Cursor;
    manager.PromptBar = screen.PromptBar;
    manager.InputManager = screen.InputManager;

    FillStudentPage(screen, AddPage<StudentEditorScript>(screen, manager, "Students"));
    Ui(AddPage<RivalEditorScript>(screen, manager, "Rivals")).Text("There is no table of rivals.");
    Ui(AddPage<EventEditorScript>(screen, manager, "Events")).Text("There is no table of events.");
}

}  // namespace zv
