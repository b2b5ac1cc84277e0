/*
 * Merging two textures is checked on bare images, while a key trigger, a clock trigger and a sound
 * monitor are checked in a running school. The trigger tests add a component to Zelvire's node,
 * change a key or an hour, run frames and count the qz_CutsceneModule components on that node.
 * They compare with a count taken beforehand, so scripts that are there already do not matter. The
 * sound test goes through the editor's PlaySound and watches the audio source near the end of its
 * clip.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input_state.h"
#include "engine/storage/assets.h"
#include "modding/components/script_triggers.h"
#include "modding/components/sound_monitor.h"
#include "modding/components/texture_manager_script.h"
#include "school/time/clock_script.h"
#include "support/script_school_test.h"

namespace zv {
namespace {

constexpr int kSide = TextureManagerScript::kMergeSide;

TexturePtr Filled(int width, int height, Pixel pixel) {
    return Texture::From(Image(width, height, pixel));
}

TEST(MergeTexturesTest, OpaqueTopPixelsReplaceTheBackgroundByIndexAndWrongSizesGiveNothing) {
    const Pixel paper{246, 239, 224, 255};
    // An alpha of 1 is the least that is not clear, yet the ink is expected back unchanged, so the
    // merge replaces pixels and does not blend them.
    const Pixel ink{35, 38, 58, 1};
    const TexturePtr background = Filled(kSide, kSide, paper);

    const TexturePtr clear = TextureManagerScript::MergeTextures(*background, *Filled(kSide, kSide, {9, 9, 9, 0}));
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->Read().At(kSide - 1, kSide - 1), paper);

    // A smaller top covers only the first pixels by index: the top row's start, not a corner square.
    const TexturePtr small = TextureManagerScript::MergeTextures(*background, *Filled(16, 16, ink));
    ASSERT_TRUE(small);
    // The top has 16 * 16 = 256 pixels, which fill indexes 0 to 255. That is x 0 to 255 of row 0,
    // so (256, 0) and (0, 1) keep the paper. A copy by rows and columns would have put ink at (0,
    // 1).
    EXPECT_EQ(small->Read().At(255, 0), ink);
    EXPECT_EQ(small->Read().At(256, 0), paper);
    EXPECT_EQ(small->Read().At(0, 1), paper);
    EXPECT_EQ(background->Read().At(0, 0), paper) << "the background itself changed";

    // The 16 by 16 top was accepted above, so here the background's size must be the reason for
    // the refusal. In the next call it is the top, one row too tall.
    EXPECT_FALSE(TextureManagerScript::MergeTextures(*Filled(512, 512, paper), *Filled(16, 16, ink)));
    EXPECT_FALSE(TextureManagerScript::MergeTextures(*background, *Filled(kSide, kSide + 1, ink)));
}

class ScriptComponentsTest : public ScriptSchoolTest {
protected:
    /// The interpreters that the scene's scripts run on.
    size_t Scripts() { return ZelvireNode().GetAll<qz_CutsceneModule>().size(); }
    // Frames run after each change, so a press and its release are never folded into one frame. A
    // full keystroke takes two calls.
    void HoldKey(Key key, bool down) {
        InputState::Current().SetKey(key, down);
        RunFrames();
    }
};

TEST_F(ScriptComponentsTest, AKeyStartsItsScriptOnEachReleaseAndOnlyOnceWhenToldSo) {
    EnterSchoolWithEditor();
    // The script only waits, so starting it leaves nothing but its interpreter to count.
    ASSERT_TRUE(Assets::Write("PoseMode/Cutscenes/keyed.txt", "Wait:100\n"));
    auto& every = ZelvireNode().Add<qz_Key>();
    every.Key = "k";
    every.Cutscene = "keyed";
    auto& once = ZelvireNode().Add<qz_Key>();
    once.Key = "j";
    once.Cutscene = "keyed";
    once.Once = true;
    RunFrames();
    const size_t before = Scripts();

    HoldKey(Key::K, true);
    RunFrames(5);
    EXPECT_EQ(Scripts(), before) << "a held key started a script";
    HoldKey(Key::K, false);
    HoldKey(Key::K, true);
    HoldKey(Key::K, false);
    // K was released twice since the count, which gives two scripts. The two releases of J below
    // add just one more, making three.
    EXPECT_EQ(Scripts(), before + 2);
    for (int release = 0; release < 2; ++release) {
        HoldKey(Key::J, true);
        HoldKey(Key::J, false);
    }
    EXPECT_EQ(Scripts(), before + 3);
    EXPECT_FALSE(once.IsEnabled());
}

TEST_F(ScriptComponentsTest, AClockTriggerWhoseHourHasPassedFiresOnTheNextFrameAndOnce) {
    EnterSchoolWithEditor();
    ASSERT_TRUE(Assets::Write("PoseMode/Cutscenes/timed.txt", "Wait:100\n"));
    const size_t before = Scripts();
    auto& event = ZelvireNode().Add<qz_CustomEvent>();
    RunFrames();
    // An hour already behind the clock is due at once, while the hour ahead used below must leave
    // its component enabled and waiting.
    event.StartEvent(Clock().HourTime - 1, "timed");
    RunFrames();
    EXPECT_EQ(Scripts(), before + 1);
    EXPECT_FALSE(event.IsEnabled());
    RunFrames(3);
    EXPECT_EQ(Scripts(), before + 1);

    auto& later = ZelvireNode().Add<qz_CustomEvent>();
    RunFrames();
    later.StartEvent(Clock().HourTime + 1, "timed");
    RunFrames(3);
    EXPECT_TRUE(later.IsEnabled());
    EXPECT_EQ(Scripts(), before + 1);
}

TEST_F(ScriptComponentsTest, APlayersSoundIsSwitchedOffWhenItEndsUnlessItLoops) {
    EnterSchoolWithEditor();
    const std::optional<std::string> jingle = Assets::Read("music/zelvania_jingle.ogg");
    ASSERT_TRUE(jingle);
    ASSERT_TRUE(Assets::Write("PoseMode/Sounds/jingle.ogg", *jingle));
    Node& once = GetScene().NewNode("Once");
    Node& looped = GetScene().NewNode("Looped");
    Editor().PlaySound("jingle.ogg", false, &once, 1);
    Editor().PlaySound("jingle.ogg", true, &looped, 1);
    RunFrames();
    ASSERT_TRUE(once.Get<AudioSource>());
    AudioSource& source = *once.Get<AudioSource>();
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_TRUE(source.IsEnabled());
    // Both sources jump to 0.1 seconds before the end and then run for 0.4, so both pass the end
    // without playing the whole clip.
    source.SetTime(source.Clip.Length() - 0.1f);
    looped.Get<AudioSource>()->SetTime(source.Clip.Length() - 0.1f);
    RunSeconds(0.4f);
    EXPECT_FALSE(once.Get<AudioSource>()->IsEnabled());
    // The source loses its clip as well as being disabled, and the monitor switches itself off
    // once its work is done.
    EXPECT_FALSE(once.Get<AudioSource>()->Clip);
    EXPECT_FALSE(once.Get<qz_SoundMonitor>()->IsEnabled());
    EXPECT_TRUE(looped.Get<AudioSource>()->IsPlaying());
    EXPECT_TRUE(looped.Get<qz_SoundMonitor>()->IsEnabled());
}

}  // namespace
}  // namespace zv
