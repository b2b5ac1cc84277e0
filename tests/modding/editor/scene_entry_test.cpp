/*
 * Checks what the pose editor does each time a scene is entered: which script files it starts, in
 * what order and on which object, and what it binds. The tests write the scripts first, then load
 * a scene and read back the running qz_CutsceneModule components. Without a shrine the scripts run
 * on the editor's own object; in the school they run on her. Setting LevelRestarted makes the
 * editor enter the same scene again.
 */
#include "content/modding/mod_editor.h"
#include "crime/shrine/pray_script.h"
#include "engine/input/input_state.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/assets.h"
#include "engine/ui/label.h"
#include "modding/editor/pose_mod.h"
#include "modding/script/cutscene_module.h"
#include "support/school_test.h"

namespace zv {
namespace {

// Holds the editor and nothing else, so there is no shrine to bind.
void BuildPlainScene(Scene& scene) {
    AddModEditor(scene);
}

class SceneEntryTest : public SchoolTest {
protected:
    void Enter(std::string_view scene) {
        GetRuntime().LoadScene(scene);
        RunFrames();
    }
    qz_PoseMod& Editor() { return The<qz_PoseMod>(); }
    /// The first line of each script started so far, in the order they started, and where each runs.
    std::vector<std::string> Started() {
        std::vector<std::string> started;
        for (const qz_CutsceneModule* script : GetScene().FindAll<qz_CutsceneModule>(Search::All)) {
            // The tests make each file's first line its own name, which is how a script is
            // recognised here. FileLines must not be empty.
            started.push_back(script->FileLines.front() + " on " + script->GetNode().Name());
        }
        return started;
    }
    void Release(Key key) {
        // One round with the key down and one with it up, so the editor sees a real release.
        for (const bool down : {true, false}) {
            InputState::Current().SetKey(key, down);
            RunFrames();
        }
    }
};

// The leading line break ends the name put before it, so that name alone is the first line.
const std::string kWait = "\r\nWait:30\r\n";

TEST_F(SceneEntryTest, WithoutAShrineTheScenesScriptRunsOnTheEditorOnceAnEntryAndTheWelcomeOnceARun) {
    for (const char* name : {"welcome", "PlainScene", "home"}) {
        ASSERT_TRUE(Assets::Write(fmt::format("PoseMode/Cutscenes/ModScript/{}.txt", name), std::string(name) + kWait));
    }
    // The files must exist before this new run begins, because the welcome script is started only
    // once in a run.
    Restart({{"PlainScene", BuildPlainScene}});
    Enter("PlainScene");
    EXPECT_EQ(Started(), (std::vector<std::string>{"welcome on PoseMod", "PlainScene on PoseMod"}));
    EXPECT_TRUE(Editor().Added);
    EXPECT_FALSE(Editor().Turtle);

    // Restarting the level enters once more, and only once.
    Editor().LevelRestarted = true;
    // Several frames, to show that one flag gives one entry. Only the scene's own script is added,
    // taking the count from 2 to 3.
    RunFrames(5);
    EXPECT_FALSE(Editor().LevelRestarted);
    EXPECT_EQ(Started().size(), 3u);
    Release(Key::BackQuote);
    RunFrames(5);
    EXPECT_EQ(Started().size(), 4u);

    // Another scene of the same run has no welcome; the home script is tried once an entry.
    Enter("HomeScene");
    // The list starts over with the new scene's objects. The welcome file still exists but isn't
    // run again.
    EXPECT_EQ(Started(), (std::vector<std::string>{"home on PoseMod"}));
    RunFrames(5);
    EXPECT_EQ(Started().size(), 1u);
}

TEST_F(SceneEntryTest, LInTheWelcomeSceneSkipsToLoadingUntilTheScenesOwnScriptHasStarted) {
    // No script file for this scene exists yet, so L is still free to skip ahead.
    Enter("WelcomeScene");
    Release(Key::L);
    RunFrames();
    EXPECT_EQ(GetScene().Name(), "LoadingScene");

    ASSERT_TRUE(Assets::Write("PoseMode/Cutscenes/ModScript/WelcomeScene.txt", "WelcomeScene" + kWait));
    Enter("WelcomeScene");
    EXPECT_TRUE(Editor().Added);
    // The same key must now do nothing, because the scene's own script has started and Added is
    // set.
    Release(Key::L);
    RunFrames();
    EXPECT_EQ(GetScene().Name(), "WelcomeScene");
}

TEST_F(SceneEntryTest, TheSchoolBindsItsShrineAndStartsZelBeforeItsOwnScriptOnHer) {
    for (const char* name : {"zel", "SchoolScene"}) {
        ASSERT_TRUE(Assets::Write(fmt::format("PoseMode/Cutscenes/ModScript/{}.txt", name), std::string(name) + kWait));
    }
    EnterSchool();
    qz_PoseMod& editor = Editor();
    EXPECT_EQ(Started(), (std::vector<std::string>{"zel on ZelvireChan", "SchoolScene on ZelvireChan"}));
    // An ASSERT, since the next line dereferences it.
    ASSERT_TRUE(editor.Turtle);
    EXPECT_EQ(editor.Turtle->GetNode().Name(), "AquariumMesh");
    EXPECT_EQ(editor.Zel.Get(), &Zelvire());
    EXPECT_EQ(editor.BoundProtagonist().Get(), &Zelvire());
    std::vector<std::string> lines;
    for (const Ref<Label>& label :
         {editor.Label1, editor.Label2, editor.Label3, editor.Label4, editor.Label5, editor.Label6}) {
        lines.push_back(label->Text);
    }
    const std::vector<std::string> rows{"Disable Sanity Anims", "Lose 50 Sanity", "Summon Victim",
                                        "Gather Weapons",       "Purify",         "Leave"};
    EXPECT_EQ(lines, rows);
    EXPECT_EQ(std::vector<std::string>(editor.LabelNames.begin(), editor.LabelNames.end()), rows);

    EXPECT_EQ(editor.Bones.Size(), 29);
    EXPECT_EQ(editor.Bones[28], "eye_Right");
    EXPECT_EQ(editor.EditStudents.Size(), qz_PoseMod::kEditableStudents);
    EXPECT_EQ(editor.Specials[3], "Kitten");
    // Specials and SpecialsRefs run in parallel: index 3 in one names the object referred to at
    // index 3 in the other.
    ASSERT_EQ(editor.SpecialsRefs.Size(), 17);
    EXPECT_EQ(editor.SpecialsRefs[3].Get(), GetScene().Find("Kitten").Get());
    // The comparison above would also pass if both sides were null, so the reference itself is
    // checked too.
    EXPECT_TRUE(editor.SpecialsRefs[3]);
    // The laptop's video figure is the school's one "SCP".
    EXPECT_TRUE(editor.SpecialsRefs[16]);
    EXPECT_EQ(editor.SpecialsRefs[16].Get(), GetScene().Find("SCP").Get());
    // The name listed here differs from the object's own, so this entry can't be found in the
    // scene by its listed name.
    EXPECT_EQ(editor.Specials[16], "Rudeze");
    EXPECT_EQ(editor.Tex0i, -1);
    EXPECT_FLOAT_EQ(editor.Amount, 0.005f);
    EXPECT_TRUE(editor.PoseMenuEnabled);

    // A restart binds and starts afresh. Here the back-quote key also has the school reloaded, so set the flag.
    editor.Amount = 1;
    editor.LevelRestarted = true;
    RunFrames(2);
    EXPECT_FLOAT_EQ(editor.Amount, 0.005f);
    EXPECT_EQ(Started().size(), 4u);
}

}  // namespace
}  // namespace zv
