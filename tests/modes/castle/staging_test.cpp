/*
 * Runs the staged parts of the castle level in the real scene: the opening card, the camera, the
 * music, the dialogue before the boss and the window after her death. Number keys jump ahead to a
 * stage, and conditions with a time limit wait for what follows. The dialogue tests go through
 * EnterArena first, which returns when the text box becomes active; from there the box hands over
 * to the jukebox, the lord and finally her own controls.
 */
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/widgets.h"
#include "modes/castle/camera_script.h"
#include "modes/castle/castle_level_test.h"
#include "modes/castle/dracula_script.h"
#include "modes/castle/jukebox_script.h"
#include "modes/castle/text_box_script.h"
#include "modes/castle/try_again_script.h"
#include "modes/castle/zombie_script.h"

namespace zv {
namespace {

class StagingTest : public CastleLevelTest {
protected:
    ZelvaniaTextBoxScript& Box() { return The<ZelvaniaTextBoxScript>(); }
    /// Into the arena, through the trigger, and on to the end of her walk.
    void EnterArena() {
        Key(Key::Digit2);
        // A failed ASSERT leaves only this helper, so the calling test still runs on to its own
        // checks.
        ASSERT_TRUE(RunUntil([&] { return Box().GetNode().IsActive(); }, 5));
    }
};

TEST_F(StagingTest, TheCardStartsPlayAndTheCameraFollowsHerUpToTheEastEnd) {
    EXPECT_TRUE(Her().CanMove);
    EXPECT_TRUE(The<ZelvaniaZombieSpawnerScript>().IsEnabled());
    EXPECT_TRUE(The<ZelvaniaJukeboxScript>().GetNode().IsActive());
    const Node& camera = The<ZelvaniaCameraScript>().GetNode();
    EXPECT_EQ(camera.Position().x, 47.9f);
    // 47.9 is as far east as the camera goes: with her at 50 it stays there, while at 30 it stands
    // level with her.
    Place({50, 0, 0});
    EXPECT_EQ(camera.Position().x, 47.9f);
    Place({30, 0, 0});
    EXPECT_NEAR(camera.Position().x, 30, 0.001f);
    EXPECT_NEAR(camera.Position().y, 1.5f, 0.001f);
    EXPECT_NEAR(camera.Position().z, -5.85f, 0.001f);
}

TEST_F(StagingTest, KeyOneEndsTheCardAtOnce) {
    // Enters the scene afresh, because SetUp has already run past the card, and half a second in
    // it is still showing.
    Enter("ZelvaniaScene", 0.5f);
    EXPECT_FALSE(Her().CanMove);
    EXPECT_TRUE(GetScene().Find("IntroCard"));
    Key(Key::Digit1);
    EXPECT_TRUE(Her().CanMove);
    EXPECT_TRUE(The<ZelvaniaZombieSpawnerScript>().IsEnabled());
    RunFrames();
    EXPECT_FALSE(GetScene().Find("IntroCard"));
}

// The camera fades the music only once it holds the arena.
TEST_F(StagingTest, ADeathInTheCorridorLeavesTheApproachPlaying) {
    Her().TakeDamage(500);
    // Gives a fade time to show in the volume, which has to remain exactly 1.
    RunSeconds(3);
    const AudioSource& music = *The<ZelvaniaJukeboxScript>().GetNode().Get<AudioSource>();
    EXPECT_EQ(music.Volume, 1);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(StagingTest, EachThemePlaysItsOpeningOnceAndThenLoops) {
    ZelvaniaJukeboxScript& jukebox = The<ZelvaniaJukeboxScript>();
    const AudioSource& music = *jukebox.GetNode().Get<AudioSource>();
    EXPECT_EQ(music.Clip, jukebox.ApproachIntro);
    ASSERT_TRUE(RunUntil([&] { return music.Clip == jukebox.ApproachMain; }, jukebox.ApproachIntro.Length()));
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.Loop);

    jukebox.BossBattle();
    EXPECT_EQ(music.Clip, jukebox.BossIntro);
    // The approach theme has just left Loop on, so the switch has to turn it off again or the boss
    // opening would repeat.
    EXPECT_FALSE(music.Loop);
    EXPECT_EQ(music.Volume, 0.25f);
    // This opening starts with the call above, so the limit is its full length plus a little slack
    // for the frame that swaps the clip.
    ASSERT_TRUE(RunUntil([&] { return music.Clip == jukebox.BossMain; }, jukebox.BossIntro.Length() + 0.1f));
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.Loop);
}

TEST_F(StagingTest, TheTriggerShutsTheArenaAndHerWalkOpensTheDialogue) {
    // Checked beforehand, so that finding the wall afterwards proves that entering the arena put
    // it there.
    EXPECT_FALSE(GetScene().Find("BossBattleWall"));
    EnterArena();
    EXPECT_TRUE(GetScene().Find("BossBattleWall"));
    EXPECT_EQ(HerNode().Position().x, -34);
    // Her script stays off during the dialogue, which is why later tests wait for it to be enabled
    // again as the sign that the fight has begun.
    EXPECT_FALSE(Her().IsEnabled());
    const ZelvaniaCameraScript& camera = The<ZelvaniaCameraScript>();
    EXPECT_TRUE(camera.Cutscene);
    RunSeconds(2);
    EXPECT_NEAR(camera.GetNode().Position().x, -34.675f, 0.001f);
    EXPECT_EQ(camera.GetNode().Position().y, 8);
    // The fade of the approach music is under way by now, as the camera holds the arena.
    EXPECT_LT(camera.Jukebox->Get<AudioSource>()->Volume, 1);
}

TEST_F(StagingTest, AEndsALineEarlyAndTheLinesAlternateSpeakers) {
    EnterArena();
    ZelvaniaTextBoxScript& box = Box();
    // Waits for the label as well as the line number, because the number alone can change before
    // the line is on show.
    ASSERT_TRUE(RunUntil([&] { return box.LineID == 1 && box.Display && box.NewLabelScript->IsEnabled(); }, 5));
    EXPECT_EQ(box.SpeakerLabel->Text, box.SpeakerNames[2]);
    Press(Button::A);
    ASSERT_TRUE(RunUntil([&] { return box.LineID == 2; }, 2));
    EXPECT_EQ(box.PortraitID, 1);
    ASSERT_TRUE(RunUntil([&] { return box.NewLabelScript->IsEnabled(); }, 1));
    EXPECT_EQ(box.SpeakerLabel->Text, box.SpeakerNames[1]);
    // Without A a line lasts its voice and half a second more.
    const float voice = box.Voices[2].Length();
    RunSeconds(voice);
    EXPECT_EQ(box.LineID, 2);
    ASSERT_TRUE(RunUntil([&] { return box.LineID == 3; }, 1.5f));
}

// The key may come while the wipe still runs, before any line has a label.
TEST_F(StagingTest, KeyThreeSkipsTheDialogueEvenBeforeItsFirstLine) {
    EnterArena();
    // Guards the case under test: with a label already made, the key would only skip an ordinary
    // line.
    ASSERT_FALSE(Box().NewLabel);
    Key(Key::Digit3);
    EXPECT_TRUE(Box().Leave);
    EXPECT_TRUE(The<ZelvaniaJukeboxScript>().Boss);
    EXPECT_TRUE(The<ZelvaniaDraculaScript>().IsEnabled());
    // The boss music and the lord start with the key itself, but her controls come back a little
    // later, so they are waited for.
    ASSERT_TRUE(RunUntil([&] { return Her().IsEnabled(); }, 2));
    EXPECT_FALSE(Her().Cutscene);
    EXPECT_FALSE(Her().EnterCutscene);
}

TEST_F(StagingTest, TheDialoguePlaysThroughToTheFight) {
    EnterArena();
    ZelvaniaTextBoxScript& box = Box();
    // No button is pressed, so the limit has to cover the voices of all the lines.
    ASSERT_TRUE(RunUntil([&] { return box.Leave; }, 60));
    EXPECT_EQ(box.LineID, 6);
    EXPECT_TRUE(The<ZelvaniaJukeboxScript>().Boss);
    EXPECT_TRUE(The<ZelvaniaDraculaScript>().IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return Her().IsEnabled(); }, 2));
}

TEST_F(StagingTest, TheTryAgainWindowWaitsUntilItHasGrownThenRetriesOrLeaves) {
    struct Choice {
        bool Right;
        const char* Scene;
    };
    for (const Choice choice : {Choice{false, "ZelvaniaScene"}, Choice{true, "ZelvaniaTitleScene"}}) {
        // The previous choice ended in a newly loaded scene, so each pass starts over, and the
        // references to her and the window are fetched only after this.
        Enter("ZelvaniaScene", 4.2f);
        ZelvaniaZelmontScript& her = Her();
        her.TakeDamage(200);
        ZelvaniaTryAgainScript& window = The<ZelvaniaTryAgainScript>();
        RunSeconds(9);
        // Nine seconds after her death the window has not grown enough, so this press must be
        // ignored and not remembered for later.
        Press(Button::A);
        EXPECT_FALSE(window.FadeOut);
        ASSERT_TRUE(RunUntil([&] { return window.GetNode().LocalScale().x > 0.9f; }, 3));
        // The selection starts at 1, and one step right makes it 2.
        if (choice.Right) Tap(Key::Right);
        Press(Button::A);
        EXPECT_TRUE(window.FadeOut);
        EXPECT_EQ(window.Selected, choice.Right ? 2 : 1);
        // Retrying loads a scene of the same name as the current one, so only a rising load count
        // can show that a load took place.
        const int loads = GetRuntime().LoadCount();
        ASSERT_TRUE(RunUntil([&] { return GetRuntime().LoadCount() > loads; }, 2));
        EXPECT_EQ(GetScene().Name(), choice.Scene);
    }
}

}  // namespace
}  // namespace zv
