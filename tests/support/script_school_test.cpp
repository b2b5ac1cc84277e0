/*
 * Runs cutscene text through the school's own editor. The text is written as an asset and started
 * by name, and the interpreter that this puts on the protagonist's node is handed back for the
 * test to watch.
 */
#include "support/script_school_test.h"

#include "engine/scene/behaviour.h"
#include "engine/storage/assets.h"
#include "player/zelvire/zelvire_basics.h"

namespace zv {
namespace {

constexpr std::string_view kScriptName = "table";
// Must belong to the same script as kScriptName: this one is written, that one started.
constexpr std::string_view kScriptPath = "PoseMode/Cutscenes/table.txt";

}  // namespace

void ScriptSchoolTest::EnterSchoolWithEditor() {
    EnterSchool();
    ASSERT_TRUE(Editor().BoundProtagonist()) << "the school's editor bound no shrine";
}

qz_CutsceneModule& ScriptSchoolTest::RunScript(std::string_view text, int frames) {
    EXPECT_TRUE(Assets::Write(kScriptPath, text));
    EXPECT_TRUE(Editor().StartCutscene(kScriptName, false));
    // The newest interpreter on her node is the one just started.
    auto modules = ZelvireNode().GetAll<qz_CutsceneModule>();
    EXPECT_FALSE(modules.empty());
    qz_CutsceneModule& module = *modules.back();
    RunFrames(frames);
    return module;
}

Node& ScriptSchoolTest::ZelvireNode() {
    return Facet<Behaviour>(Zelvire()).GetNode();
}

bool ScriptSchoolTest::Completed(const qz_CutsceneModule& module) {
    // A script that stopped early has CurrentCommand below the line count.
    return !module.CutsceneStarted && module.CurrentCommand >= module.FileLines.size();
}

}  // namespace zv
