/*
 * Drives two screens with scripted input, as a player would: the panel of save slots on the title
 * and the viewer of student records. The panel's effects are checked through the slot files and
 * the current slot number, the viewer's through the text of its label. `OpenViewer` writes a
 * student table, loads the scene and opens the viewer on it, so each test chooses its own records.
 */
#include "content/state/save_slots.h"
#include "engine/storage/assets.h"
#include "engine/ui/label.h"
#include "state/save/save_file.h"
#include "state/viewer/editor_scripts.h"
#include "support/engine_test.h"

namespace zv {
namespace {

class StateScreensTest : public EngineTest {
protected:
    // Pushes the axis for one frame and rests it for one, so that no push is held over into the
    // next step.
    void Tap(float way) {
        for (const float value : {way, 0.0f}) {
            Input::SetOnScreen(Axis::DpadY, value);
            RunFrames();
        }
    }

    StudentEditorScript& OpenViewer(std::string_view table) {
        // The table is written before the scene loads, so that the viewer is built from it.
        EXPECT_TRUE(Assets::Write("JSON/Students.json", table));
        GetRuntime().LoadScene("EditorScene");
        RunFrames();
        Press(Button::A);
        return *GetScene().FindFirst<StudentEditorScript>();
    }
};

TEST_F(StateScreensTest, TheSlotPanelCreatesChoosesAndDeletes) {
    SaveFile(2).Save();
    TitleSaveFilesScript& panel = AddSaveSlots(GetScene());
    int chosen = 0;
    panel.Chosen = [&] { ++chosen; };
    RunFrames();
    // The panel is not shown yet, so this press must not create a file in the first slot.
    Press(Button::A);
    EXPECT_FALSE(SaveFile::Exists(1));

    panel.Show = true;
    // From the first slot this wraps round to slot 3, which is still empty.
    Tap(1);
    Press(Button::A);
    EXPECT_EQ(SaveFile::Load(3).value().Data.SchoolData.SchoolAtmosphere, 1);
    // The slot still shows as the title was built, so another A writes the file afresh.
    SaveFile changed = SaveFile::Load(3).value();
    // Differs from the 1 of a new file, so the rewrite by the next A can be seen.
    changed.Data.SchoolData.SchoolAtmosphere = 0.5f;
    changed.Save();
    Press(Button::A);
    EXPECT_EQ(SaveFile::Load(3).value().Data.SchoolData.SchoolAtmosphere, 1);
    EXPECT_EQ(chosen, 0);
    Press(Button::X);
    EXPECT_TRUE(panel.IsSlotEmpty() && !SaveFile::Exists(3));

    // Moves from slot 3 to slot 2, which was filled before the panel was built. A therefore
    // chooses it instead of creating a file, and its number becomes the current one.
    Tap(1);
    Press(Button::A);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(SaveFileGlobals::CurrentSaveFile.Get(), 2);
}

TEST_F(StateScreensTest, TheViewerSortsRecordsAndWraps) {
    const auto record = [](int id) {
        return fmt::format(
            R"({{"ID": {}, "Name": "Ada", "Gender": 1, "Class": 11, "Seat": 2, "Club": 6, "Persona": 8, "Crush": 0,
            "HairVolume": 1.5, "Strength": 3, "Hairstyle": "2", "Color": "Red", "Eyes": "Blue", "Stockings": "",
            "Accessory": "0", "Daro": "", "ScheduleTime": "7_8.5", "ScheduleDestination": "A_B", "ScheduleAction": "C_D"}})",
            id);
    };
    // The rows come as 9 and 4, yet 4 is shown first, so the viewer orders them by id. The tap
    // below then wraps from the first record to the last.
    const StudentEditorScript& viewer = OpenViewer(fmt::format("[{}, {}]", record(9), record(4)));
    EXPECT_EQ(viewer.BodyLabel->Text,
              "Ada (4):\n- Gender: Male\n- Class: 11\n- Seat: 2\n- Club: 6\n- Persona: 8\n- Crush: 0\n"
              "- Hair volume: 1.5\n- Strength: 3\n- Hairstyle: 2\n- Color: Red\n- Eyes: Blue\n- Stockings: \n"
              "- Accessory: 0\n- Schedule blocks: [7, A, C][8.5, B, D]\n- Daro: \"\"\n");
    Tap(1);
    EXPECT_TRUE(viewer.BodyLabel->Text.starts_with("Ada (9):"));
    Press(Button::B);
    EXPECT_TRUE(viewer.MainPanel->IsActive());
}

TEST_F(StateScreensTest, TheViewerReadsRowsAsTheGameDoes) {
    const auto row = [](int id, int crush) {
        return fmt::format(
            R"({{"ID": {}, "Name": "Ada", "Gender": 1, "Class": 11, "Seat": 2, "Club": 6, "Persona": 3, "Crush": {},
            "HairVolume": 1.5, "Strength": 3, "Hairstyle": "2", "Color": "Red", "Eyes": "Blue", "Stockings": "",
            "Accessory": "0", "Daro": "", "ScheduleTime": "7", "ScheduleDestination": "A", "ScheduleAction": "C"}})",
            id, crush);
    };
    EXPECT_EQ(OpenViewer(fmt::format("[{}, {}, {}]", row(9, 0), row(0, 0), row(4, 0))).Students.Size(), 1)
        << "the table ends at id 0";
    // Rows are counted from 1 in the messages. One bad row rejects the whole table, including the
    // good row 9 before it.
    for (const auto& [table, message] : {
             std::pair{fmt::format("[{}, {}]", row(9, 0), row(-1, 0)), "row 2: 'ID' is -1"},
             std::pair{fmt::format("[{}]", row(9, 150)), "row 1: 'Crush' is 150"},
         }) {
        const StudentEditorScript& viewer = OpenViewer(table);
        EXPECT_TRUE(viewer.Students.IsEmpty());
        EXPECT_NE(viewer.BodyLabel->Text.find(message), std::string::npos) << viewer.BodyLabel->Text;
    }
}

TEST_F(StateScreensTest, TheViewerShowsNothingForAnEmptyTable) {
    const StudentEditorScript& viewer = OpenViewer("[]");
    // With no records there is no index to wrap to, and moving must leave the label empty.
    Tap(-1);
    EXPECT_EQ(viewer.BodyLabel->Text, "");
}

}  // namespace
}  // namespace zv
