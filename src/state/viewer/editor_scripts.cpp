/*
 * Runs a menu of viewer panels and the panel that lists student records. The manager and the
 * panels hand over to each other by switching nodes on and off: A activates the chosen panel and
 * hides the main one, and B does the reverse. The student panel reads its table once in Start,
 * builds one label per record, and from then on only moves the cursor, slides the list and
 * rewrites the body text. An empty record list marks a failed read as well as an empty table, and
 * both Start and Update check for it before showing a record.
 */
#include "state/viewer/editor_scripts.h"

#include "engine/scripting.h"
#include "engine/storage/assets.h"
#include "engine/ui/label.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "state/tables/json_data.h"

namespace zv {
namespace {

/// A table put here is shown in place of the game's own.
constexpr std::string_view kViewerTable = "JSON/Students.json";
// Distance between menu entries: index 0 puts the cursor at y 100, index 1 at 0 and index 2 at
// -100.
constexpr float kEntryStep = 100;

Array<StudentEditorScript::StudentData> ReadRecords() {
    Array<StudentEditorScript::StudentData> records;
    JsonData::ForEachRow(Assets::Exists(kViewerTable) ? kViewerTable : StudentJson::FilePath, [&](TFUtils::Value row) {
        // A row is what the game reads as one: an id in range, and none after id 0.
        const int id = JsonData::LoadId(row);
        if (id == 0) return false;
        // The viewer does not show the eye type, so it does not ask for one.
        row["EyeType"] = "";
        records.Add({id, JsonData::DeserializeStudent(row)});
        return true;
    });
    // The sort is stable, so rows that share an id stay in file order.
    std::ranges::stable_sort(records, {}, &StudentEditorScript::StudentData::ID);
    return records;
}

}  // namespace

void EditorManagerScript::OnEnable() {
    PromptBar->Open({.A = "Select", .B = "Exit", .UpDown = "Choose"});
}

void EditorManagerScript::Update() {
    if (Input::Pressed(Button::B)) Scenes::Load("TitleScene");
    if (InputManager->StepVertical(ButtonIndex, 0, EditorPanels.Size() - 1))
        Cursor->SetLocalY(kEntryStep * (1 - ButtonIndex));
    if (Input::Pressed(Button::A)) {
        EditorPanels[ButtonIndex]->SetActive(true);
        MainPanel->SetActive(false);
    }
}

void EditorPanelScript::OnEnable() {
    PromptBar->Open({.B = "Back"});
}

void EditorPanelScript::Update() {
    // B is handled here for derived panels too, so an override of Update has to call this one to
    // keep the way back.
    if (!Input::Pressed(Button::B)) return;
    MainPanel->SetActive(true);
    GetNode().SetActive(false);
}

void StudentEditorScript::OnEnable() {
    PromptBar->Open({.B = "Back", .UpDown = "Choose"});
}

void StudentEditorScript::Start() {
    try {
        // If reading throws, Students stays empty and the error text takes the record's place; B
        // still works.
        Students = ReadRecords();
    } catch (const Error& error) {
        LogError("{}", error.what());
        BodyLabel->Text = error.what();
        return;
    }
    for (int i = 0; i < Students.Size(); ++i) {
        Node& entry = Instantiate(StudentLabelTemplate->GetNode(), ListLabelsOrigin);
        Label& label = *entry.Get<Label>();
        label.Text = fmt::format("({}) {}", Students[i].ID, Students[i].Row.Name);
        // Moves the label right by half its width, cut to a whole number, and down by one label
        // height per row.
        entry.SetLocalPosition(entry.LocalPosition() + Vec3(std::trunc(label.Size.x / 2), -label.Size.y * i, 0));
        entry.SetActive(true);
    }
    if (!Students.IsEmpty()) ShowRecord();
}

void StudentEditorScript::Update() {
    EditorPanelScript::Update();
    if (!Students.IsEmpty() && InputManager->StepVertical(StudentIndex, 0, Students.Size() - 1)) ShowRecord();
}

void StudentEditorScript::ShowRecord() {
    BodyLabel->Text = GetStudentText(Students[StudentIndex]);
    const float step = StudentLabelTemplate->Size.y;
    // Keeps the chosen row near the middle without running past either end. With 30 records and 10
    // visible rows, index 3 gives 0, index 15 gives 10 and index 28 gives 20. A list shorter than
    // the window gives a negative bound, which max turns into 0.
    const int first_row = std::max(0, std::min(StudentIndex - VisibleRows / 2, Students.Size() - VisibleRows));
    ListLabelsOrigin->SetLocalY(step * first_row);
    ListCursor->SetActive(true).SetLocalY(-step * StudentIndex);
}

std::string StudentEditorScript::GetStudentText(const StudentData& data) {
    const StudentJson& row = data.Row;
    std::string blocks;
    // Blocks are joined without a separator, and a student with none gets empty text.
    for (const ScheduleBlock& block : row.ScheduleBlocks)
        blocks += fmt::format("[{}, {}, {}]", block.Time, block.Destination, block.Action);
    return fmt::format(
        "{} ({}):\n- Gender: {}\n- Class: {}\n- Seat: {}\n- Club: {}\n- Persona: {}\n- Crush: {}\n- Hair volume: {}\n"
        "- Strength: {}\n- Hairstyle: {}\n- Color: {}\n- Eyes: {}\n- Stockings: {}\n- Accessory: {}\n"
        "- Schedule blocks: {}\n- Daro: \"{}\"\n",
        row.Name, data.ID, row.Gender == 1 ? "Male" : "Female", row.Class, row.Seat, static_cast<int>(row.Club),
        EnumName(row.Persona), row.Crush, row.HairVolume, row.Strength, row.Hairstyle, row.Color, row.Eyes,
        row.Stockings, row.Accessory, blocks, row.Daro);
}

}  // namespace zv
