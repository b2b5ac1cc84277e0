#include "engine/storage/prefs.h"
#include "support/script_school_test.h"

namespace zv {
namespace {

using ControlWordsSchoolTest = ScriptSchoolTest;

// In the real school "if" reads the bound protagonist and "switch" the store; the script then holds on the line that
// the two chose.
TEST_F(ControlWordsSchoolTest, ConditionsReadTheSchoolAndItsStore) {
    EnterSchoolWithEditor();
    Prefs::SetInt("Chosen", 1);
    auto& module = RunScript(
        "OneFrame:true\nif:Sanity:50\nWait:100\nswitch:Chosen:2\njmp:a\njmp:b\nWait:100\nlabel:b\nWait:100\n", 3);
    EXPECT_EQ(module.CurrentCommand, 8u);
    EXPECT_FALSE(Completed(module));
}

}  // namespace
}  // namespace zv
