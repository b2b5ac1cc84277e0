/*
 * Steps scripts through the cutscene interpreter frame by frame and checks where its line pointer
 * stands. Each script is written to a file, loaded by a module on a fresh node and advanced by
 * running frames, so timing is part of what is tested. CurrentCommand counts lines from 0,
 * comments and blank lines included. A line that can't complete keeps the pointer where it is,
 * while a finished script clears CutsceneStarted.
 */
#include "modding/script/cutscene_module.h"

#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "modding/script/command_table.h"
#include "support/engine_test.h"

namespace zv {
namespace {

class CutsceneModuleTest : public EngineTest {
protected:
    /// Starts that text as a script; nothing has run yet.
    qz_CutsceneModule& Play(std::string_view text) {
        // Each call overwrites the same file and adds another host, so a test that plays several
        // scripts destroys the earlier host itself.
        EXPECT_TRUE(Assets::Write("PoseMode/Cutscenes/test.txt", text));
        auto& module = GetScene().NewNode("Host").Add<qz_CutsceneModule>();
        // Loading succeeds even for an empty text; that such a script runs nothing shows only in
        // CutsceneStarted.
        EXPECT_TRUE(module.PlayCutscene("PoseMode/Cutscenes/test.txt"));
        return module;
    }
    /// The line pointer after each of the next frames.
    std::vector<uint32_t> Pointers(qz_CutsceneModule& module, int frames) {
        std::vector<uint32_t> seen;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            seen.push_back(module.CurrentCommand);
        }
        return seen;
    }
};

TEST_F(CutsceneModuleTest, EveryLineCostsAFrameUntilBatchModeRunsThemTogether) {
    auto& module =
        Play("# a comment\n\nlabel:top\r\nOneFrame:true\nIntRange:3:3\nSkip\nFloatRange:1:1\nOneFrame:false\nx\n");
    // One a frame up to "OneFrame:true"; then the batch runs to "Skip", which ends the frame's run without leaving
    // batch mode; the next batch ends at "OneFrame:false".
    EXPECT_EQ(Pointers(module, 5), (std::vector<uint32_t>{1, 2, 3, 6, 8}));
    // The pointer jumped over these two range lines within a frame, so their stored values prove
    // that the batches ran them.
    EXPECT_EQ(module.IntRangeMin, 3);
    EXPECT_EQ(module.FloatRangeMax, 1);
    EXPECT_FALSE(module.OneFrame);
    RunFrames();
    EXPECT_FALSE(module.CutsceneStarted);
    EXPECT_FALSE(module.IsEnabled());
}

TEST_F(CutsceneModuleTest, AnEmptyOrUnreadableScriptRunsNothing) {
    auto& empty = Play("");
    RunFrames();
    EXPECT_FALSE(empty.CutsceneStarted);
    auto& other = GetScene().NewNode("Other").Add<qz_CutsceneModule>();
    EXPECT_FALSE(other.PlayCutscene("PoseMode/Cutscenes/none.txt"));
    EXPECT_FALSE(other.PlayCutscene("../outside.txt"));
    EXPECT_FALSE(other.CutsceneStarted);
}

TEST_F(CutsceneModuleTest, JumpsGoToTheFirstExactLabelOrPastTheEnd) {
    auto& module = Play("jmp:b\nlabel:b \nlbl:b\njmp:a\nlabel:a\njmp:nowhere\n");
    EXPECT_EQ(Pointers(module, 5), (std::vector<uint32_t>{2, 3, 4, 5, 6}));
    RunFrames();
    EXPECT_FALSE(module.CutsceneStarted);
}

TEST_F(CutsceneModuleTest, ConditionsSkipTheNextLineWhenTheyHold) {
    // With 4 stored, ppInt holds for 4 and fails for 5, while pInt holds for 5. Likewise pString
    // fails on the very name that ppString accepts.
    Prefs::SetInt("Score", 4);
    Prefs::SetString("Name", "Mina");
    // Each "if" is followed by a line it skips when it holds; "end" after it stops the script if it did not.
    for (const auto& [condition, skips] : std::vector<std::pair<std::string, bool>>{
             {"if:ppInt:Score:4", true},
             {"if:ppInt:Score:5", false},
             {"if:pInt:Score:5", true},
             {"if:ppString:Name:Mina", true},
             {"if:pString:Name:Mina", false},
             {"if:ppFloat:Missing:0", true},
             {"if:Atmosphere:-1", true},
             {"if:NoSuchForm:1", false},
         }) {
        auto& module = Play(condition + "\nend\nlabel:passed\nWait:10\n");
        RunFrames();
        // The first frame decides the condition; the second runs either "end" or the label, after
        // which "Wait:10" keeps a passing script alive.
        RunFrames();
        EXPECT_EQ(module.CutsceneStarted, skips) << condition;
        // A passing script would otherwise still be waiting its ten seconds while the next cases
        // run.
        module.GetNode().Destroy();
        RunFrames();
    }
}

TEST_F(CutsceneModuleTest, SwitchJumpsByTheStoredValueUpToItsLimit) {
    for (const auto& [stored, line] : std::vector<std::pair<int, uint32_t>>{{0, 1}, {2, 3}, {5, 4}}) {
        Prefs::SetInt("Branch", stored);
        auto& module = Play("switch:Branch:3\na\nb\nc\nd\n");
        RunFrames();
        EXPECT_EQ(module.CurrentCommand, line) << stored;
        module.GetNode().Destroy();
    }
    // A negative value is not raised to 0: the switch stays on its own line and the script remains
    // started.
    Prefs::SetInt("Branch", -1);
    auto& waiting = Play("switch:Branch:3\n");
    RunSeconds(0.5f);
    EXPECT_EQ(waiting.CurrentCommand, 0u);
    EXPECT_TRUE(waiting.CutsceneStarted);
}

TEST_F(CutsceneModuleTest, WaitHoldsItsLineAndAFailingLineWaitsWithoutComplaint) {
    auto& module = Play("OneFrame:true\nWait:0.5\nWait:0\nWait\n");
    RunFrames(2);
    EXPECT_EQ(module.CurrentCommand, 1u);
    // Waiting has turned batch mode off, so the lines after it take a frame each again.
    EXPECT_FALSE(module.OneFrame);
    RunSeconds(0.4f);
    EXPECT_EQ(module.CurrentCommand, 1u);
    // Past the half second, and "Wait:0" done in the frame after.
    RunSeconds(0.2f);
    EXPECT_EQ(module.CurrentCommand, 3u);
    RunSeconds(1);
    EXPECT_EQ(module.CurrentCommand, 3u);
    EXPECT_TRUE(module.CutsceneStarted);
    EXPECT_TRUE(TakeProblems(Problem::Failure).empty());
}

TEST_F(CutsceneModuleTest, RandomFieldsDrawFromTheScriptsRanges) {
    auto& module = Play("");
    module.IntRangeMin = module.IntRangeMax = 6;
    EXPECT_EQ(module.ReadInt("?"), 6);
    // The upper bound is left out of the draw, so 6 to 8 yields 6 or 7. Equal bounds, as above,
    // still yield that one number.
    module.IntRangeMax = 8;
    for (int i = 0; i < 20; ++i) {
        const int drawn = module.ReadInt("?");
        EXPECT_TRUE(drawn == 6 || drawn == 7) << drawn;
    }
    EXPECT_EQ(module.ReadFloat("2.5"), 2.5f);
    // Words are matched with their case, so a script line must spell them exactly.
    EXPECT_EQ(FindScriptWord("wait"), nullptr);
    EXPECT_NE(FindScriptWord("Wait"), nullptr);
}

}  // namespace
}  // namespace zv
