/*
 * Lays out the menu's three windows and stores their labels, pictures and nodes in the menu
 * script. Most texts and pictures start empty, because they depend on the mission and are filled
 * in later through those references. Rows, rules and grid cells are numbered from 1, and the lists
 * that hold them keep slot 0 empty or unused. AddCustomGrid also reads the menu's condition
 * tables, so these must be filled before it runs.
 */
#include "content/mission/menu_windows.h"

#include "engine/ui/text_field.h"
#include "modes/mission/mission_mode_menu_script.h"

namespace zv {
namespace {

using MissionMenu = MissionModeMenuScript;

// The tiles are 6 units lower than the step and the icons 12 smaller, giving 58 and 52, so
// changing the step resizes both.
constexpr float kRowStep = 64;
/// The grid is laid out in the units of its cells' fixed places, and shrunk to fit the window.
constexpr float kGridScale = 0.6f;
// Columns stand 650 apart and rows 150, which leaves gaps of 50 across and 20 down between
// neighbouring cells.
constexpr Vec2 kCellSize{600, 130};

const TextStyle kRowText = text::kSmall.Left().Within(500);
const TextStyle kCellText = text::kEntry.Sized(46).Left().Wrapped(430, 110);

// Cells count from 1, down a column of six and then on to the next. Cell 1 lies at (-400, 300) and
// cell 7 at (250, 300). The sixth row drops a further 75, so cell 18 lies at (900, 450 - 900 - 75)
// = (900, -525).
Vec2 CellAt(int cell) {
    const int row = (cell - 1) % 6 + 1, column = (cell - 1) / 6 + 1;
    return {650.0f * column - 1050, 450.0f - 150 * row - (row == 6 ? 75 : 0)};
}

// Replaces the list with an empty slot 0 and one node per rule, so rules[1] is the mildest and
// each can be shown by itself. With a step of 95 the lines stand at 0, -95 and -190.
void AddNemesisRules(Ui place, Array<Ref<Node>>& rules, float step, const TextStyle& style) {
    rules = {{}};
    for (int rule = 0; rule < 3; ++rule) {
        const Ui line = place.Group("NemesisRule", {0, -step * static_cast<float>(rule)});
        // Text with a high pivot hangs down from its place, so the diamond drops to meet its first
        // line: 0.6 * 26 = 15.6 units for the random window. Text centred on its place needs no
        // shift.
        line.Sprite("Diamond", {-12, style.Pivot.y > 0.5f ? -style.FontSize * 0.6f : 0}, Vec2(style.FontSize * 0.7f),
                    palette::kVermilion);
        line.Text(kNemesisRules[rule], {10, 0}, style);
        rules.Add(line.GetNode());
    }
}

// The three lists are filled in step, so one row number finds a row's node, icon and text. Row 1
// is at y = 0 and row 2 at -64.
void AddObjectiveRows(Ui place, MissionMenu& menu) {
    menu.Objectives = {{}};
    menu.Icons = {{}};
    menu.Descs = {{}};
    for (int row = 1; row <= MissionMenu::kRowCount; ++row) {
        const Ui line = place.Group("Objective", {0, -kRowStep * static_cast<float>(row - 1)});
        // The tile runs from x = -50 to 550. The text starts at 36 and is held within 500, so it
        // ends by 536, inside the tile.
        line.Tile({250, 0}, {600, kRowStep - 6}, row == 1 ? palette::kBlossom.WithAlpha(0.6f) : kWhite);
        menu.Icons.Add(line.Picture("", {-10, 0}, Vec2(kRowStep - 12)));
        menu.Descs.Add(line.Text("", {36, 0}, kRowText));
        menu.Objectives.Add(line.GetNode());
    }
}

}  // namespace

void AddRandomWindow(Ui layer, MissionMenu& menu) {
    Panel& window = layer.Window("A Job at Random", {0, -8}, {1400, 760});
    const Ui page = window;
    menu.MissionWindow = window.GetNode();

    const Ui target = page.Group("Target", {-470, 140});
    target.Card({0, 95}, {270, 270});
    menu.TargetPortrait = target.Picture("", {0, 95}, Vec2(246));
    menu.DescriptionLabel = target.Text("", {0, -50}, text::kSmall.Sized(25).Top().Wrapped(400));

    // From here the rows' tiles span -210 to 390 in the window, just short of the nemesis card,
    // whose left edge is at 520 - 125 = 395.
    const Ui rows = page.Group("Objectives", {-160, 290});
    AddObjectiveRows(rows, menu);

    const Ui nemesis = page.Group("Nemesis", {520, 150});
    const Ui frame = nemesis.Group("NemesisFrame");
    frame.DarkCard({0, 0}, {250, 250});
    menu.NemesisPortrait = frame.Picture("", {}, Vec2(226));
    AddNemesisRules(nemesis.Group("Rules", {-110, -150}), menu.NemesisObjectives, 95,
                    text::kSmall.Sized(26).TopLeft().Wrapped(230));

    const Ui status = page.Group("Status", {0, -330});
    menu.DifficultyLabel = status.Text("", {-470, 0}, text::kEntry.Sized(32));
    menu.NemesisLabel = status.Text("", {10, 0}, text::kEntry.Sized(32));
    menu.PopulationLabel = status.Text("", {450, 0}, text::kEntry.Sized(30).Within(460));
}

constexpr float kIdX = 360;

void AddCustomGrid(Ui layer, MissionMenu& menu) {
    Panel& window = layer.Window("A Job of Your Own", {0, -8}, {1400, 780});
    const Ui page = window;
    menu.CustomMissionWindow = window.GetNode();

    const Ui top = page.Group("Top", {0, 290});
    menu.CustomDifficultyLabel = top.Text("", {-620, 25}, text::kEntry.Sized(36).Left());
    menu.CustomPopulationLabel = top.Text("", {-620, -25}, text::kSmall.Left());
    // Right of the title's ribbon, so that its heading does not run into it.
    top.Text("Mission ID", {kIdX, 42}, text::kEntry.Sized(30));
    TextField& code = top.Field({kIdX, -10}, 560);
    // This field displays the ID of the job being built; typing one in belongs to the load window.
    code.ReadOnly = true;
    code.MaxLetters = kMissionIDLength;
    menu.MissionIDLabel = code.GetNode().Get<Label>();
    top.Text("Ctrl+C copies it", {kIdX, -66}, text::kSmall.Sized(24));

    // Its first row stands just below the top strip.
    const Ui grid = page.Group("Grid", {-250 * kGridScale, -19});
    // The columns' middle is x = 250 in grid units, so the offset of -250 * 0.6 = -150 brings the
    // second column to the window's centre: -150 + 0.6 * 250 = 0.
    grid->SetLocalScale(kGridScale);
    // Two cells are special and leave the loop early: the start button and the nemesis level.
    // Neither gets an entry in CustomObjectives or CustomDescs.
    for (int cell = 1; cell < MissionMenu::kCellCount; ++cell) {
        if (cell == MissionMenu::kStartCell) {
            const Ui start = grid.Group("Start", CellAt(cell));
            start.Sprite("Pill", {}, kCellSize - Vec2(40, 20), palette::kVermilion);
            start.Text("Start the job", {}, text::kLightHeading.Sized(56));
            continue;
        }
        if (cell == MissionMenu::kNemesisCell) {
            const Ui level = grid.Group("NemesisLevel", CellAt(cell));
            level.Tile({}, kCellSize, palette::kPaper);
            // The nemesis's own dark portrait in a vermilion ring, as the other cells have their pictures.
            level.Picture("mission/nemesis", {-240, 0}, Vec2(66));
            level.Sprite("Ring", {-240, 0}, Vec2(96), palette::kVermilion);
            menu.CustomNemesisLabel = level.Text("", {-170, 0}, kCellText);
            // The three lines fall at 42, -2 and -46 around the cell's middle, and begin 100 units
            // beyond its right edge.
            const Ui rules = grid.Group("Rules", CellAt(cell) + Vec2(400, 42));
            AddNemesisRules(rules, menu.CustomNemesisObjectives, 44, text::kSmall.Sized(42).Left().Within(560));
            continue;
        }
        // The target's cell is never off, so it has no panel to dim.
        Panel& panel = grid.Panel("Cell", CellAt(cell));
        const Ui cell_ui = panel;
        cell_ui.Tile({}, kCellSize);
        Picture& icon = cell_ui.Picture("", {-240, 0}, Vec2(100));
        const int code = GridCellCode(cell);
        if (cell == MissionMenu::kTargetCell) {
            menu.CustomTargetPortrait = icon;
        } else {
            icon.Texture = menu.ConditionIcons[code];
        }
        // The target's and the requirements' texts are the menu's to write.
        menu.CustomDescs[cell] = cell_ui.Text(
            code > MissionCondition::RequiredDisposal ? menu.ConditionDescs[code] : "", {-170, 0}, kCellText);
        // Stored by cell number rather than appended, so the start, nemesis and target cells leave
        // their slots here unset.
        if (cell != MissionMenu::kTargetCell) menu.CustomObjectives[cell] = panel;
    }
    // The cursor starts on cell 1 and reaches 7 units past the cell on each side, which fits
    // within the 20 between rows.
    menu.ObjectiveHighlight = grid.Cursor(CellAt(1), kCellSize + Vec2(14));
}

void AddLoadWindow(Ui layer, MissionMenu& menu) {
    Panel& window = layer.Window("Load a Mission ID", {0, 40}, {1000, 470});
    const Ui page = window;
    menu.LoadMissionWindow = window.GetNode();
    page.Text("Type or paste the nineteen numbers that somebody gave you.", {0, 115}, text::kBody.Within(900));
    TextField& field = page.Field({0, 15}, 760);
    // Longer than the nineteen numbers asked for, so the field's limit does not vouch for an ID's
    // length; whoever reads the label must check it.
    field.MaxLetters = 32;
    menu.LoadMissionLabel = field.GetNode().Get<Label>();
    menu.ErrorLabel = page.Text("", {0, -90}, text::kEntry.Sized(32).Within(900));
    page.Rule({0, -140}, 700);
    page.Text("Ctrl+V pastes, Enter confirms, Esc goes back.", {0, -180}, text::kSmall);
}

}  // namespace zv
