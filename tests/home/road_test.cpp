/*
 * Follows the scenes around the school days, from launch, title and customisation through intro,
 * phone calls, calendar and loading screen to the credits. Each test sets the globals that a scene
 * depends on, enters it, and lets simulated time or scripted input carry it forward. The outcome
 * is judged by the scene reached, the texts shown and the globals left behind. Many waits stop
 * just before or just after an expected moment, so changing a duration can change what a test
 * proves.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/ui/widgets.h"
#include "home/road/calendar_script.h"
#include "home/road/customization_script.h"
#include "home/road/intro_script.h"
#include "home/road/scene_loader.h"
#include "home/road/title_menu_script.h"
#include "home/scene_test.h"
#include "player/zelvire/zelvire_wardrobe.h"
#include "school/looks/stored_uniform_script.h"
#include "state/globals/date_globals.h"
#include "state/save/save_data.h"

namespace zv {
namespace {

using RoadTest = SceneTest;

TEST_F(RoadTest, OnlyAnotherVersionsGameIsErasedAtLaunch) {
    PlayerGlobals::Kills = 3;
    Enter("WelcomeScene");
    // Kills written before any launch belong to a game this version did not start, so the welcome
    // scene clears them.
    EXPECT_EQ(PlayerGlobals::Kills, 0);

    GameGlobals::LoveSick = true;
    Enter("TitleScene", 1.1f);
    // Nothing to continue yet, so the cursor starts on New Game.
    Press(Button::A);
    ASSERT_TRUE(Reaches("RavozaScene", 2));
    PlayerGlobals::Kills = 2;
    Restart();
    Enter("WelcomeScene");
    // The scene that wiped 3 kills above must now leave these 2 alone, because this game was begun
    // through New Game.
    EXPECT_EQ(PlayerGlobals::Kills, 2);
    EXPECT_TRUE(GameGlobals::LoveSick);
}

TEST_F(RoadTest, EachSponsorSlidePlaysOnceAndAlone) {
    Enter("SponsorScene", 1);
    for (const char* heading : {"the stage", "the sound", "the words"}) {
        // Exactly one thanks may show at each look, so two slides overlapping would fail. The
        // looks fall at about 1, 6.25 and 11.5 seconds, and by 16.75 the title has taken over.
        const auto texts = ShownTexts(GetScene());
        EXPECT_EQ(std::ranges::count_if(texts, [](const std::string& text) { return text.starts_with("Thanks for"); }),
                  1);
        EXPECT_TRUE(Shows(heading));
        RunSeconds(5.25f);
    }
    EXPECT_EQ(GetScene().Name(), "TitleScene");
}

TEST_F(RoadTest, TheTitleStartsOnNewGameUntilADayHasBegun) {
    Enter("TitleScene", 1.1f);
    EXPECT_EQ(The<TitleMenuScript>().Selected, TitleMenuScript::kNewGame);
    DateGlobals::Weekday = DayOfWeek::Monday;
    Enter("TitleScene", 1.1f);
    EXPECT_EQ(The<TitleMenuScript>().Selected, TitleMenuScript::kContinue);
}

TEST_F(RoadTest, TheTitleIgnoresDimmedEntriesAndFlashesDark) {
    // From Continue, one down is the dimmed Load Game.
    DateGlobals::Weekday = DayOfWeek::Monday;
    Enter("TitleScene", 1.1f);
    Tap(Key::Down);
    Press(Button::A);
    // With the 1.1 seconds of Enter this is about 10.9 seconds into the scene, just before the
    // flash. The knife shows at about 11.4 and is gone again by 12.4. Still being in TitleScene
    // also proves that the dimmed entry did nothing.
    RunSeconds(9.8f);
    ASSERT_EQ(GetScene().Name(), "TitleScene");
    EXPECT_FALSE(The<TitleMenuScript>().Knife->IsActive());
    RunSeconds(0.5f);
    EXPECT_TRUE(The<TitleMenuScript>().Knife->IsActive());
    RunSeconds(1);
    EXPECT_FALSE(The<TitleMenuScript>().Knife->IsActive());

    // Three taps must bring the time scale to exactly 0. Nothing after this may wait on scaled
    // time.
    Tap(Key::Minus, 3);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(RoadTest, TheWeekEndsAfterFridayWithAFreshSunnyOne) {
    DateGlobals::Weekday = DayOfWeek::Thursday;
    SchoolGlobals::SchoolAtmosphereSet = true;
    SchoolGlobals::SchoolAtmosphere = 0.4f;
    // Entering the calendar moves the day on by itself: Thursday becomes Friday, and the 0.4 is
    // kept and shown as 40%.
    Enter("CalendarScene", 1.1f);
    EXPECT_EQ(DateGlobals::Weekday, DayOfWeek::Friday);
    EXPECT_TRUE(Shows("40%"));

    // From Friday the week starts over on Monday, and the atmosphere returns from 40% to 100%.
    Enter("CalendarScene", 1.1f);
    EXPECT_EQ(DateGlobals::Weekday, DayOfWeek::Monday);
    EXPECT_TRUE(Shows("100%"));
    EXPECT_TRUE(SchoolGlobals::SchoolAtmosphereSet);
}

TEST_F(RoadTest, AResetKeepsTheLoveSickModeAndTheWeekEndDoesNot) {
    GameGlobals::LoveSick = true;
    DateGlobals::Weekday = DayOfWeek::Tuesday;
    Enter("CalendarScene", 2.1f);
    // B asks for the reset, which goes back to Monday but leaves LoveSick on. In that mode the
    // atmosphere ends at 0.
    Press(Button::B);
    RunSeconds(2.5f);
    EXPECT_EQ(DateGlobals::Weekday, DayOfWeek::Monday);
    EXPECT_TRUE(GameGlobals::LoveSick);
    EXPECT_EQ(SchoolGlobals::SchoolAtmosphere, 0.0f);
    // Among the red days, the marker of this one still shows.
    const Widget& marker = *The<CalendarScript>().Highlight->GetInChildren<Sprite>();
    // Only the colour is compared, so the marker's alpha is free to vary.
    EXPECT_EQ(marker.Tint.Rgb(), kWhite.Rgb());

    DateGlobals::Weekday = DayOfWeek::Friday;
    // No extra seconds are needed: the end of the week clears LoveSick within the first frame.
    Enter("CalendarScene");
    EXPECT_FALSE(GameGlobals::LoveSick);
}

TEST_F(RoadTest, CustomisationWrapsGoesBackAndStoresOnlyAtTheEnd) {
    // Waits 1.2 seconds after each press so that the next page is ready for input before the
    // following tap.
    const auto choose = [&](Button button) {
        Press(button);
        RunSeconds(1.2f);
    };
    Enter("RavozaScene", 1.7f);
    choose(Button::A);
    Tap(Key::Right, 3);
    Tap(Key::Down, 2);
    Tap(Key::Left);
    choose(Button::A);
    // Goes back from the page just opened, so the next taps alter a page that was already left
    // once.
    choose(Button::B);
    Tap(Key::Up, 2);
    Tap(Key::Left);
    choose(Button::A);
    choose(Button::A);
    Tap(Key::Down);
    // A single step left has to wrap round to reach kLastZelvireUniform, as expected below.
    Tap(Key::Left);
    choose(Button::A);
    // Everything is chosen by now, yet nothing may be stored until the final A.
    EXPECT_FALSE(RavozaGlobals::CustomRavoza);
    Press(Button::A);
    ASSERT_TRUE(Reaches("IntroScene", 2));

    EXPECT_EQ(RavozaGlobals::RavozaSkinColor, 1);
    EXPECT_EQ(RavozaGlobals::RavozaHairColor.Get(), "White");
    EXPECT_EQ(RavozaGlobals::RavozaEyeColor.Get(), "Black");
    EXPECT_EQ(RavozaGlobals::RavozaEyeWear, 5);
    EXPECT_EQ(StudentGlobals::MaleUniform, 1);
    EXPECT_EQ(StudentGlobals::FemaleUniform, kLastZelvireUniform);

    // The intro shows her in the uniform just chosen.
    RunSeconds(0.1f);
    const StoredUniformScript& dress = The<StoredUniformScript>();
    EXPECT_EQ(dress.MyRenderer->GetMesh(), dress.FemaleUniforms[kLastZelvireUniform]);
    // Without this, the check above would also pass if the last uniform shared its mesh with the
    // first.
    EXPECT_NE(dress.FemaleUniforms[kLastZelvireUniform], dress.FemaleUniforms[1]);
}

TEST_F(RoadTest, RavozasSlotsFollowTheUniformAndALaterUniformKeepsTheTextures) {
    Enter("RavozaScene", 0.1f);
    CustomizationScript& shaping = The<CustomizationScript>();
    const auto textures = [&] {
        std::vector<TexturePtr> worn;
        for (int slot = 0; slot < 3; ++slot) worn.push_back(shaping.RavozaRenderer->Materials[slot].MainTexture);
        return worn;
    };
    const int skin = shaping.Data->SkinColor.Value;
    const TexturePtr face = shaping.FaceTextures[skin], body = shaping.SkinTextures[skin];
    // Each pair gives a uniform and the slot that takes its texture; face and body follow in the
    // next two slots, counted modulo 3. For uniform 4 the first slot is 2, so the face is in (2 +
    // 1) % 3 = 0 and the body in (2 + 2) % 3 = 1.
    for (const auto& [uniform, first] : {std::pair(1, 1), std::pair(3, 0), std::pair(4, 2)}) {
        shaping.Data->MaleUniform.Value = uniform;
        shaping.UpdateMaleUniform();
        const auto worn = textures();
        EXPECT_EQ(worn[first], shaping.MaleUniformTextures[uniform]) << uniform;
        EXPECT_EQ(worn[(first + 1) % 3], face) << uniform;
        EXPECT_EQ(worn[(first + 2) % 3], body) << uniform;
    }

    // Uniform 4 is still on from the last round, so these are its textures.
    const auto before = textures();
    while (shaping.MaleUniforms.Size() < 8) shaping.MaleUniforms.Add(shaping.MaleUniforms[2]);
    // The list was filled up to 8 entries so that index 7 exists. Uniform 7 must change the mesh
    // and leave the three textures as uniform 4 had them.
    shaping.Data->MaleUniform.Value = 7;
    shaping.UpdateMaleUniform();
    EXPECT_EQ(shaping.RavozaRenderer->GetMesh(), shaping.MaleUniforms[7]);
    EXPECT_EQ(textures(), before);
}

TEST_F(RoadTest, TheIntroEndsByItselfOrFadesAwayWhenSkipped) {
    Enter("IntroScene", 1.02f);
    EXPECT_FALSE(std::isnan(The<IntroCircleScript>().Sprite->Fill()));
    // About 155 seconds in, the intro must still be running; it then has 3 more to end by itself.
    RunSeconds(154);
    EXPECT_EQ(GetScene().Name(), "IntroScene");
    EXPECT_TRUE(Reaches("PhoneScene", 3));

    Enter("IntroScene", 2);
    // X is held and not tapped. After 1.25 seconds the narration is down to about 0.75, and within
    // one more second the scene changes.
    InputState::Current().Scripted.Buttons.Set(Button::X, true);
    RunSeconds(1.25f);
    EXPECT_NEAR(The<IntroScript>().Narration->Volume, 0.75f, 0.05f);
    EXPECT_TRUE(Reaches("PhoneScene", 1));
}

TEST_F(RoadTest, TheKidnapConversationLeadsToTheBefriendingOne) {
    EventGlobals::KidnapConversation = true;
    Enter("PhoneScene", 1.5f);
    EXPECT_TRUE(Shows("did not come home"));
    Press(Button::X);
    RunSeconds(3);
    EXPECT_TRUE(Shows("The debt is gone"));
    EXPECT_TRUE(EventGlobals::LivingRoom);
    // Both conversation flags must be clear, so that neither call is played again.
    EXPECT_FALSE(EventGlobals::KidnapConversation || EventGlobals::BefriendConversation);
}

TEST_F(RoadTest, TheLoadingScreenDarkensBelowHalfTheAtmosphere) {
    SchoolGlobals::SchoolAtmosphereSet = true;
    // The limit itself is still bright: 0.5 stays light and 0.49 turns dark.
    for (const auto& [atmosphere, dark] : {std::pair(0.5f, false), std::pair(0.49f, true)}) {
        SchoolGlobals::SchoolAtmosphere = atmosphere;
        Enter("LoadingScene");
        EXPECT_EQ(The<SceneLoader>().DarkAnimation->IsActive(), dark);
    }
}

TEST_F(RoadTest, TheCreditsRollToTheirLastLineBeforeTheMusicEnds) {
    Enter("CreditsScene");
    // The last line has to appear within 68 seconds; the return to the title is then waited for
    // separately.
    EXPECT_TRUE(RunUntil([&] { return Shows("Thank you for playing."); }, 68));
    EXPECT_TRUE(Reaches("TitleScene", 20));
}

TEST_F(RoadTest, TheSideScenesLeadWhereTheyShould) {
    Enter("ChoiceScene", 0.6f);
    Tap(Key::Right);
    Press(Button::A);
    EXPECT_TRUE(Reaches("TitleScene", 1));
    EXPECT_TRUE(GameGlobals::LoveSick);

    Enter("WarningScene", 2.5f);
    EXPECT_TRUE(Shows("murder, kidnapping"));
    Press(Button::A);
    EXPECT_TRUE(Reaches("SponsorScene", 1.1f));

    Enter("AboutScene");
    Tap(Key::E, 4);
    // The panels take time to slide, so a text counts only after the wait. Two more taps must also
    // carry the earlier panel out of view.
    RunSeconds(4);
    EXPECT_TRUE(Shows("the police will find it"));
    Tap(Key::E, 2);
    RunSeconds(20);
    EXPECT_FALSE(Shows("the police will find it"));
    EXPECT_TRUE(Shows("./play"));

    Enter("TitleCardScene", 0.5f);
    EXPECT_TRUE(Shows("Begin"));
    Press(Button::A);
    EXPECT_FALSE(Shows("Begin"));
}

}  // namespace
}  // namespace zv
