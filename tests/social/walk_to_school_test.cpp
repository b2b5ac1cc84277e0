/*
 * Plays the walk to school from the first typed line to the loading screen. Pressing A finishes or
 * advances the dialogue, X skips it, and both ways lead to the same ending: the window shrinks, a
 * pause follows, the screen darkens and the next scene loads. Other tests look at what runs beside
 * the talk, namely the opening colour, mouths and heads, the scrolling street and the time keys.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/widgets.h"
#include "home/scene_test.h"
#include "player/prompts/prompt_bar_script.h"
#include "social/events/walk_to_school_manager_script.h"
#include "state/globals/game_globals.h"
#include "state/globals/school_globals.h"

namespace zv {
namespace {

class WalkToSchoolTest : public SceneTest {
protected:
    WalkToSchoolManagerScript& Walk() { return The<WalkToSchoolManagerScript>(); }
    /// Into the scene until the first line is being typed.
    void Arrive() {
        // Talk turns true before the typing is under way, so further frames run to let the first
        // line begin.
        Enter("WalkToSchoolScene");
        ASSERT_TRUE(RunUntil([&] { return Walk().Talk; }, 4));
        RunFrames();
    }
};

TEST_F(WalkToSchoolTest, TheFirstPressFinishesTheLineAndTheSecondMovesOn) {
    Arrive();
    const WalkToSchoolManagerScript& walk = Walk();
    ASSERT_GE(walk.Lines.Size(), 2);
    EXPECT_TRUE(walk.Typewriter->IsTyping());
    EXPECT_FALSE(Shows(walk.Lines[0]));
    // A true entry in Speakers means the rival is talking, a false one Ravoza.
    EXPECT_EQ(walk.NameLabel->Text, walk.Speakers[0] ? "Rinaka-chan" : "Ravoza-kun");

    Press(Button::A);
    EXPECT_EQ(walk.ID, 0);
    EXPECT_TRUE(Shows(walk.Lines[0]));
    Press(Button::A);
    EXPECT_EQ(walk.ID, 1);
    EXPECT_EQ(walk.NameLabel->Text, walk.Speakers[1] ? "Rinaka-chan" : "Ravoza-kun");
    // The first two lines have different speakers, so the name checked above really had to change.
    EXPECT_NE(walk.Speakers[0], walk.Speakers[1]);
    EXPECT_TRUE(walk.MyAudio->IsPlaying());
}

TEST_F(WalkToSchoolTest, TheLastLineOrSkipClosesTheWindowAndGoesToSchool) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "read to the end");
        Arrive();
        WalkToSchoolManagerScript& walk = Walk();
        if (skip) {
            Press(Button::X);
        } else {
            // A line takes at most two presses, one to finish the typing and one to move on, so
            // twice the number of lines is enough. The bound keeps a walk that does not end from
            // looping for ever.
            for (int press = 0; press < 2 * walk.Lines.Size() && !walk.Ending; ++press) Press(Button::A);
            EXPECT_EQ(walk.ID, walk.Lines.Size() - 1);
        }
        EXPECT_TRUE(walk.Ending);
        EXPECT_FALSE(walk.ShowWindow);
        EXPECT_FALSE(walk.PromptBar->Show);
        ASSERT_TRUE(RunUntil([&] { return walk.Window->LocalScale().x < 0.01f; }, 1));
        // The pause between the closed window and the darkness is about one second: still no fade
        // after 0.9, but one within the next 0.2.
        RunSeconds(0.9f);
        EXPECT_FALSE(walk.FadeOut);
        ASSERT_TRUE(RunUntil([&] { return walk.FadeOut; }, 0.2f));
        // The darkness takes a second to cover the screen.
        EXPECT_TRUE(Reaches("LoadingScene", 1.2f));
    }
}

TEST_F(WalkToSchoolTest, DebuggingStaysBlackAtTheEnd) {
    Arrive();
    Walk().Debugging = true;
    Press(Button::X);
    // Well past the closing, the pause and the fade, which take little more than three seconds
    // together, so a scene change would have happened by now.
    RunSeconds(4);
    EXPECT_EQ(GetScene().Name(), "WalkToSchoolScene");
    EXPECT_EQ(Walk().Darkness->Alpha(), 1);
    EXPECT_EQ(Walk().MyAudio->Volume, 0);
}

TEST_F(WalkToSchoolTest, TheScreenOpensFromWhiteOnlyOnABrightSaneMorning) {
    struct Case {
        float Atmosphere;
        bool LoveSick;
        Color From;
    };
    // An atmosphere of 0.5 is just bright enough for white and 0.49 is not, while LoveSick gives
    // black even at 1.
    for (const Case& c : {Case{0.5f, false, kWhite}, Case{0.49f, false, kBlack}, Case{1, true, kBlack}}) {
        SCOPED_TRACE(c.Atmosphere);
        SchoolGlobals::SchoolAtmosphere = c.Atmosphere;
        GameGlobals::LoveSick = c.LoveSick;
        Enter("WalkToSchoolScene");
        // The fade has already begun to thin the colour, so alpha is set to 1 for the comparison
        // and checked on its own below.
        EXPECT_EQ(Walk().Darkness->Tint.WithAlpha(1), c.From);
        EXPECT_GT(Walk().Darkness->Alpha(), 0.9f);
    }
}

TEST_F(WalkToSchoolTest, TheSpeakersMouthMovesAndTheHeadsTurnToEachOther) {
    Arrive();
    WalkToSchoolManagerScript& walk = Walk();
    Node& jaw = walk.Speakers[0] ? *walk.RivalJaw : *walk.RavozaJaw;
    Node& quiet = walk.Speakers[0] ? *walk.RavozaJaw : *walk.RivalJaw;
    float widest = 0, narrowest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        // DeltaAngle gives a signed angle, so a jaw turned to 350 degrees would count as -10 and
        // show up in narrowest.
        widest = std::max(widest, DeltaAngle(0, jaw.LocalEulerAngles().x));
        narrowest = std::min(narrowest, DeltaAngle(0, jaw.LocalEulerAngles().x));
    }
    EXPECT_GT(widest, 1);
    EXPECT_EQ(narrowest, 0);
    EXPECT_LE(widest, walk.MouthExtent);
    EXPECT_EQ(DeltaAngle(0, quiet.LocalEulerAngles().x), 0);

    RunSeconds(2);
    EXPECT_NEAR(DeltaAngle(0, walk.RivalHead->LocalEulerAngles().y), 15, 0.5f);
    EXPECT_NEAR(DeltaAngle(0, walk.RavozaNeck->LocalEulerAngles().y), -15, 0.5f);
    EXPECT_NEAR(DeltaAngle(0, walk.ZelvireHead->LocalEulerAngles().y), 7.5f, 0.5f);
    Press(Button::X);
    RunSeconds(2);
    EXPECT_NEAR(DeltaAngle(0, walk.RivalHead->LocalEulerAngles().y), 0, 0.5f);
}

TEST_F(WalkToSchoolTest, TheStreetScrollsWithoutEndingOrGap) {
    Enter("WalkToSchoolScene");
    const auto& strips = Walk().Neighborhood;
    ASSERT_EQ(strips.Size(), 2);
    Walk().ScrollSpeed = 100;
    for (int second = 0; second < 5; ++second) {
        RunSeconds(1);
        const float a = strips[0]->LocalPosition().x, b = strips[1]->LocalPosition().x;
        // The strips stay 160 apart, for instance at -30 and 130, where the nearer is 30 away. The
        // worst case is -80 and 80, hence the limit of 80.
        EXPECT_NEAR(std::abs(a - b), 160, 2);
        // One of them always covers the walkers.
        EXPECT_LE(std::min(std::abs(a), std::abs(b)), 80);
    }
}

TEST_F(WalkToSchoolTest, TheDeveloperKeysStepTheTimeScaleByTen) {
    Enter("WalkToSchoolScene");
    Tap(Key::Equals, 2);
    // Two steps up from the normal scale of 1 give 21, and one step down gives 11.
    EXPECT_EQ(Time::Scale(), 21);
    Tap(Key::Minus);
    EXPECT_EQ(Time::Scale(), 11);
}

}  // namespace
}  // namespace zv
