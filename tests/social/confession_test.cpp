/*
 * Runs the staged confession with either answer and checks its timing, music and tears. Play
 * stages the two students, fixes the answer and enables the script; AwaitPhase then follows the
 * script's Phase while Space skips ahead. Within the answer phase the checks are tied to the
 * script's own Timer, so they hold wherever frames happen to fall.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input_state.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "school/student/student_basics.h"
#include "social/confession/confession_manager_script.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

using Confession = ConfessionManagerScript;

class ConfessionTest : public StagedSchoolTest {
protected:
    // Reject is set before the script is enabled, so the whole run sees a single answer.
    Confession& Play(bool reject) {
        Stage({kRavozaID, kVivedaID});
        Confession& confession = The<Confession>();
        confession.Reject = reject;
        confession.SetEnabled(true);
        return confession;
    }
    bool AwaitPhase(Confession& confession, int phase, float seconds) {
        return RunUntil([&] { return confession.Phase == phase; }, seconds);
    }
    // The key stays down while the frames run, so the script can see it; the release is noticed
    // only when frames run again.
    void Space() {
        InputState::Current().SetKey(Key::Space, true);
        RunFrames();
        InputState::Current().SetKey(Key::Space, false);
    }
    static float Tear(const Confession& confession, int material) {
        return confession.Tears->Materials[material].TearReveal;
    }
};

TEST_F(ConfessionTest, SpaceLandsEitherAnswerWithinASecondAndTheRejectionThenJumpsToHerTears) {
    for (const bool reject : {false, true}) {
        Confession& confession = Play(reject);
        ASSERT_TRUE(AwaitPhase(confession, Confession::kConfession, 16));
        RunSeconds(1);
        Space();
        EXPECT_TRUE(AwaitPhase(confession, Confession::kAnswer, 1.1f)) << reject;
        EXPECT_EQ(confession.MyAudio->Clip, reject ? confession.ConfessionRejected : confession.ConfessionAccepted);
        if (!reject) continue;
        Space();
        // The second press moves Timer to about 41; the tolerance covers the frames that Space
        // itself runs.
        EXPECT_NEAR(confession.Timer, 41, 0.05f);
        RunSeconds(1);
        EXPECT_GT(Tear(confession, 0), 0);
        EXPECT_EQ(Tear(confession, 0), Tear(confession, 1));
    }
}

TEST_F(ConfessionTest, TheAcceptedAnswersMusicSwellsAndHerTearsDryThriceThenOnlyOneSideMoves) {
    Confession& confession = Play(false);
    ASSERT_TRUE(AwaitPhase(confession, Confession::kConfession, 16));
    Space();
    ASSERT_TRUE(AwaitPhase(confession, Confession::kAnswer, 1.1f));
    ASSERT_TRUE(RunUntil([&] { return confession.Timer > 10.1f; }, 11));
    EXPECT_TRUE(confession.Jukebox->IsPlaying());
    // Playing but almost silent at 10.1 s and at exactly 0.05 by 15.2 s, so the swell lies between
    // those two readings.
    EXPECT_LT(confession.Jukebox->Volume, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return confession.Timer > 15.2f; }, 6));
    EXPECT_EQ(confession.Jukebox->Volume, 0.05f);

    // Grown by 26 s, dried at speed 5 within a fraction of a second, and growing back.
    ASSERT_TRUE(RunUntil([&] { return confession.Timer > 25.9f; }, 12));
    EXPECT_EQ(Tear(confession, 0), 1);
    ASSERT_TRUE(RunUntil([&] { return confession.TearTimer == 0; }, 0.5f));
    EXPECT_LT(confession.Timer, 26.4f);
    RunSeconds(1);
    // One second of growth at a TearSpeed of 0.2 gives about 0.2; the margin allows for whole
    // frames.
    EXPECT_NEAR(confession.TearTimer, 0.2f, 0.03f);
    EXPECT_EQ(confession.TearSpeed, 0.2f);

    ASSERT_TRUE(RunUntil([&] { return confession.TearPhase == 4; }, 16));
    const float left = Tear(confession, 0), right = Tear(confession, 1);
    RunSeconds(1);
    // Exact equality is meant here: from TearPhase 4 the first material must not change at all,
    // while the second still does.
    EXPECT_EQ(Tear(confession, 0), left);
    EXPECT_NE(Tear(confession, 1), right);
    ASSERT_TRUE(AwaitPhase(confession, Confession::kToHer, 5));
    const float last = Tear(confession, 1);
    // Once the phase is kToHer the second material has to stand still as well.
    RunSeconds(1);
    EXPECT_EQ(Tear(confession, 1), last);
}

}  // namespace
}  // namespace zv
