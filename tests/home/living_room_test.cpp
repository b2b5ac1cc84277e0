/*
 * Plays the living room cutscene up to its voice track and checks what the player and the
 * developer's keys can do from there. Befriending skips the prologue with A and waits for the
 * friendship phase. The tests then follow the voice's own clock, because the moment at which X
 * works is measured against it.
 */
#include "engine/audio/audio_source.h"
#include "home/road/living_room_cutscene_script.h"
#include "home/scene_test.h"

namespace zv {
namespace {

class LivingRoomTest : public SceneTest {
protected:
    using Script = LivingRoomCutsceneScript;

    /// Past the prologue and the establishing shot, to the start of the voice track.
    Script& Befriending() {
        Enter("LivingRoomScene", 2.5f);
        Press(Button::A);
        Script& cutscene = The<Script>();
        // If the phase isn't reached within 14 seconds, the failure is recorded here, but the
        // cutscene is still returned.
        EXPECT_TRUE(RunUntil([&] { return cutscene.Phase == Script::kFriendship; }, 14));
        return cutscene;
    }
    AudioSource& Voice(Script& cutscene) { return *cutscene.GetNode().Get<AudioSource>(); }
};

TEST_F(LivingRoomTest, XSeizesHerOnlyInsideTheNineSecondWindow) {
    struct Case {
        float Time;
        bool Seized;
    };
    // The three times lie before, inside and after the window; each case starts the scene afresh,
    // since a seizure changes its phase for good.
    for (const auto& [time, seized] : {Case{44.5f, false}, Case{46, true}, Case{54.5f, false}}) {
        Script& cutscene = Befriending();
        ASSERT_TRUE(RunUntil([&] { return Voice(cutscene).Time() >= time; }, time + 1));
        Press(Button::X);
        EXPECT_EQ(cutscene.Phase == Script::kProtesting, seized) << time;
        EXPECT_EQ(Shows("Wait, what are you doing"), seized) << time;
    }
}

TEST_F(LivingRoomTest, TheDevelopersKeysSpeedTheVoiceAndSkipItAhead) {
    Script& cutscene = Befriending();
    RunSeconds(1);
    Tap(Key::Equals);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_EQ(Voice(cutscene).Pitch, 2);
    Tap(Key::Minus);
    EXPECT_EQ(Voice(cutscene).Pitch, 1);

    // Both clocks must jump by the same 10 seconds, or the picture and the voice would drift
    // apart.
    const float voice = Voice(cutscene).Time(), timer = cutscene.Timer;
    Tap(Key::Space);
    EXPECT_NEAR(Voice(cutscene).Time() - voice, 10, 0.1f);
    EXPECT_NEAR(cutscene.Timer - timer, 10, 0.1f);
}

}  // namespace
}  // namespace zv
