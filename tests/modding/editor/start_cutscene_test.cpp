#include "engine/storage/assets.h"
#include "modding/editor/pose_mod.h"
#include "modding/script/cutscene_module.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using StartCutsceneTest = EngineTest;

TEST_F(StartCutsceneTest, AScriptStartsOnlyFromInsideItsFolderAndLeavesNothingWhenItCannot) {
    ASSERT_TRUE(Assets::Write("PoseMode/Cutscenes/ModScript/welcome.txt", "Wait:1\n"));
    ASSERT_TRUE(Assets::Write("PoseMode/secret.txt", "Wait:1\n"));
    auto& editor = GetScene().NewNode("Editor").Add<qz_PoseMod>();
    const auto interpreters = [&] { return editor.GetNode().GetAll<qz_CutsceneModule>().size(); };

    // A scene-entry name begins with a slash; the doubled one reads as one.
    EXPECT_TRUE(editor.StartCutscene("/ModScript/welcome", true));
    EXPECT_TRUE(editor.StartCutscene("ModScript/welcome", true));
    EXPECT_EQ(interpreters(), 2u);
    for (const char* refused : {"../secret", "ModScript/../../secret", "missing"}) {
        EXPECT_FALSE(editor.StartCutscene(refused, true)) << refused;
    }
    // Without a bound shrine there is no protagonist to carry it.
    EXPECT_FALSE(editor.StartCutscene("ModScript/welcome", false));
    EXPECT_EQ(interpreters(), 2u);

    const auto first = editor.GetNode().GetAll<qz_CutsceneModule>()[0];
    EXPECT_TRUE(first->CutsceneStarted);
    EXPECT_EQ(first->mPoseMode.Get(), &editor);
}

}  // namespace
}  // namespace zv
