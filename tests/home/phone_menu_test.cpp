/*
 * Works the phone's pause screen at school, at home and on a mission, and checks what its pages
 * show, store and apply. Open presses Start, walks the icons to the wanted page and accepts it;
 * whether the page opened is left to the caller, since some pages are refused. Settings are
 * changed by key and then read back from the quality manager, the camera, the environment and the
 * stored options. Opening the phone at school slows time, so several checks look at the time scale
 * as well.
 */
#include "crime/police/police_script.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/widgets.h"
#include "home/phone/pass_time_script.h"
#include "home/phone/pause_screen_script.h"
#include "home/phone/quality_manager_script.h"
#include "home/phone/settings_script.h"
#include "home/phone/stats_script.h"
#include "home/scene_test.h"
#include "modes/mission/mission_mode_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/audio/jukebox_script.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/time/clock_script.h"
#include "state/globals/mission_mode_globals.h"
#include "state/save/save_data.h"

namespace zv {
namespace {

class PhoneMenuTest : public SceneTest {
protected:
    PauseScreenScript& Phone() { return The<PauseScreenScript>(); }
    void Open(PhonePage page) {
        Press(Button::Start);
        // Pages count from 1 and lie three to a row; rows count from 0 and columns from 1. The
        // sixth page gives place 5, so row 5 / 3 = 1 and column 5 % 3 + 1 = 3. The loops below tap
        // in one direction and rely on the selection wrapping round; they stop if the phone isn't
        // showing.
        const int place = static_cast<int>(page) - 1;
        while (Phone().Show && Phone().Row != place / 3) Tap(Key::Down);
        while (Phone().Show && Phone().Column != place % 3 + 1) Tap(Key::Left);
        Press(Button::A);
        RunSeconds(0.5f);
    }
};

TEST_F(PhoneMenuTest, TimeComesBackExactlyHoweverSoonItIsClosed) {
    Enter("SchoolScene", 0.2f);
    // A full second lets time slow down completely, while zero frames closes the phone when the
    // slowing has barely begun.
    for (const int frames_open : {60, 0}) {
        Press(Button::Start);
        RunFrames(frames_open);
        EXPECT_LT(Time::Scale(), 0.9f);
        // Starting above 1 makes the correction come down from the other side, and it must still
        // end on exactly 1.
        if (frames_open == 0) Time::SetScale(1.15f);
        Press(Button::B);
        RunSeconds(1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Phone().CorrectingTime || Phone().Panel->IsEnabled());
    }

    Tap(Key::Escape);
    RunSeconds(0.3f);
    EXPECT_TRUE(Shows("Return to the title screen?"));
    Press(Button::B);
    EXPECT_FALSE(Phone().Show);
    RunSeconds(1);
    Open(PhonePage::Quit);
    // Opening the quit page just asks; it takes another A to leave the scene.
    EXPECT_EQ(GetScene().Name(), "SchoolScene");
    Press(Button::A);
    EXPECT_EQ(GetScene().Name(), "TitleScene");
}

TEST_F(PhoneMenuTest, PassedTimeLiesBetweenNowAndClosingTime) {
    Enter("SchoolScene");
    The<ClockScript>().SetTime(12 * 60 + 45);
    // With a corpse about, the page is refused and the main menu stays in front.
    The<PoliceScript>().Corpses = 1;
    Open(PhonePage::PassTime);
    EXPECT_TRUE(Phone().MainMenu->IsActive());
    Press(Button::B);
    The<PoliceScript>().Corpses = 0;
    // The phone needs a moment to finish closing before Start can open it again.
    RunFrames(2);
    Open(PhonePage::PassTime);

    // The hours stop at both ends: Down stays at 12:45, the present, and nine Ups reach 5 PM and
    // no further. Left goes from the hours to the last digit, then the tens, then back to the
    // hours. The digits wrap: six Downs from 5 pass 4, 3, 2, 1, 0 and arrive at 9, and three Ups
    // from 4 pass 5 and 0 and arrive at 1.
    const struct {
        Key Tapped;
        int Times;
        const char* Shown;
    } steps[] = {{Key::Down, 1, "12:45 PM"}, {Key::Up, 9, "05:45 PM"},   {Key::Left, 1, "05:45 PM"},
                 {Key::Down, 6, "05:49 PM"}, {Key::Left, 1, "05:49 PM"}, {Key::Up, 3, "05:19 PM"},
                 {Key::Left, 1, "05:19 PM"}, {Key::Down, 9, "12:49 PM"}};
    for (const auto& [key, times, shown] : steps) {
        Tap(key, times);
        EXPECT_EQ(The<PassTimeScript>().TimeDisplay->Text, shown);
    }
    Press(Button::A);
    EXPECT_TRUE(The<ClockScript>().TimeSkip);
    // The skip runs the clock forward over several frames, so its end is awaited before the time
    // is compared.
    ASSERT_TRUE(RunUntil([&] { return !The<ClockScript>().TimeSkip; }, 20));
    EXPECT_NEAR(The<ClockScript>().PresentTime, 12 * 60 + 49, 0.5f);
    RunSeconds(1);
    EXPECT_TRUE(Facet<ZelvireActions>(The<ZelvireScript>()).CanMove);
    EXPECT_EQ(Phone().PromptParent->LocalScale(), kOne);
}

TEST_F(PhoneMenuTest, EachSettingIsStoredWrappedAndApplied) {
    Enter("SchoolScene", 0.2f);
    Open(PhonePage::Settings);
    // One step Right on each row moves every setting away from its stored value; the checks below
    // look for the effect in the scene itself, not just in the labels.
    for (int row = 1; row <= 11; ++row) {
        Tap(Key::Right);
        Tap(Key::Down);
    }
    const QualityManagerScript& quality = The<QualityManagerScript>();
    EXPECT_FALSE(quality.Emitters[0].System->EmissionEnabled);
    EXPECT_EQ(Facet<ZelvireRig>(quality.Zelvire).MyRenderer->GetMaterial().Shader, Shader::Toon);
    EXPECT_FALSE(quality.PostAliasing->IsEnabled() || quality.BloomEffect->IsEnabled() || quality.Sun->Shadows);
    // The draw distance wraps: Right leads to 10, and the Left of the second pass leads from 10
    // back to 350.
    EXPECT_EQ(Facet<ZelvireScreen>(quality.Zelvire).MainCamera->FarClip, 10);
    EXPECT_EQ(Facet<ZelvireScreen>(quality.Zelvire).MainCamera->Clear, ClearMode::SolidColor);
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    EXPECT_TRUE(Shows("None") && Shows("2x") && Shows("100m"));
    EXPECT_TRUE(OptionGlobals::DisableFarAnimations);

    for (int row = 1; row <= 11; ++row) {
        Tap(Key::Left);
        Tap(Key::Down);
    }
    EXPECT_TRUE(quality.PostAliasing->IsEnabled());
    EXPECT_TRUE(Shows("High") && Shows("350m") && Shows("Unlimited"));
    // Screen keeps its state outside the scene, so the value is reset here for the tests that
    // follow.
    Screen::SetAntiAliasing(0);

    Press(Button::B);
    EXPECT_TRUE(Phone().Show && Phone().MainMenu->IsActive());
}

TEST_F(PhoneMenuTest, StoredOptionsHoldFromTheStartAndFogOffGivesBackTheScenesOwn) {
    // The option is stored before the scene is entered, so the toon shader must be in place
    // without the settings page being opened.
    OptionGlobals::DisableOutlines = true;
    Enter("SchoolScene", 0.2f);
    const QualityManagerScript& quality = The<QualityManagerScript>();
    EXPECT_EQ(Facet<ZelvireRig>(quality.Zelvire).MyRenderer->GetMaterial().Shader, Shader::Toon);
    EXPECT_EQ(Facet<StudentBody>(quality.StudentManager->Students[2]).Cosmetic->MyRenderer->GetMaterial().Shader,
              Shader::Toon);

    const Environment& environment = Environment::Of(GetScene());
    // The scene's own fog is noted before the setting touches it; turning the setting off must
    // restore this value and not simply clear the fog.
    const bool own_fog = environment.Fog;
    Open(PhonePage::Settings);
    Tap(Key::Down, 7);
    Tap(Key::Right);
    EXPECT_TRUE(environment.Fog);
    Tap(Key::Left);
    EXPECT_EQ(environment.Fog, own_fog);

    // The cap's row keeps to the store while it is selected.
    Tap(Key::Down, 3);
    OptionGlobals::FPSIndex = 2;
    RunFrames(1);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    EXPECT_TRUE(Shows("60"));
    // The cap also outlives the scene, so the stored index is put back and given one frame to take
    // effect.
    OptionGlobals::FPSIndex = 0;
    RunFrames(1);
}

TEST_F(PhoneMenuTest, AtHomeItShowsHerStatsButNeitherSettingsNorPassTime) {
    // With grade 2 and a bonus of 1, the first two bars are white, the third is red for the bonus,
    // and the fourth stays half transparent.
    ClassGlobals::BiologyGrade = 2;
    ClassGlobals::BiologyBonus = 1;
    ClubGlobals::Club = ClubType::LightMusic;
    Enter("HomeScene");
    for (const PhonePage page : {PhonePage::Settings, PhonePage::PassTime}) {
        Open(page);
        EXPECT_TRUE(Phone().MainMenu->IsActive());
        Press(Button::B);
    }
    Open(PhonePage::Stats);
    EXPECT_TRUE(Shows("Rank: 2") && Shows("Club: Light Music"));
    const auto& bars = The<StatsScript>().Rows[0].Bars;
    EXPECT_EQ(bars[1]->Tint, kWhite);
    EXPECT_EQ(bars[2]->Tint, kRed);
    EXPECT_EQ(bars[3]->Alpha(), 0.5f);
    // Unlike at school, time keeps its full pace at home while the phone is open.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PhoneMenuTest, TheKeyBSwapsTheDrawDistanceWithTheTownAndTheClouds) {
    Enter("SchoolScene", 0.2f);
    Open(PhonePage::Settings);
    const SettingsScript& settings = The<SettingsScript>();
    // The first tap brings the near view and the second the far one, so both directions of the
    // swap are covered.
    for (const auto& [far, distance, clouds] : {std::tuple(false, 350, 500.0f), std::tuple(true, 500, 1000.0f)}) {
        Tap(Key::B);
        EXPECT_EQ(settings.Background->IsActive(), far);
        EXPECT_EQ(OptionGlobals::DrawDistance, distance);
        // The limit moves together with the distance, so the draw distance always sits at the top
        // of its range after a swap.
        EXPECT_EQ(OptionGlobals::DrawDistanceLimit, distance);
        EXPECT_EQ(settings.CloudSystem->LocalScale(), Vec3(clouds));
        EXPECT_EQ(Facet<ZelvireScreen>(The<QualityManagerScript>().Zelvire).MainCamera->FarClip, distance);
    }
    EXPECT_TRUE(Phone().Show);
}

TEST_F(PhoneMenuTest, OnAMissionTheMusicIconStepsItsMusicAndOnlyTheSchoolShowsTheMission) {
    MissionModeGlobals::MissionMode = true;
    Enter("HomeScene");
    EXPECT_FALSE(Phone().MissionModeIcons->IsActive());

    Enter("SchoolScene", 0.2f);
    EXPECT_TRUE(Phone().MissionModeIcons->IsActive());
    // The mission's fly-in keeps the phone shut until it is skipped.
    Press(Button::A);
    RunFrames(2);
    Open(PhonePage::Music);
    // The music icon acts at once instead of opening a page, so the main menu remains in front.
    EXPECT_TRUE(Phone().MainMenu->IsActive());
    const MissionModeScript& referee = *GetScene().FindFirst<MissionModeScript>(Search::All);
    EXPECT_EQ(referee.MusicID, 2);
    // The player must have received the very clip that the new number stands for, not just a new
    // number.
    EXPECT_EQ(referee.Jukebox->MissionMode->Clip.Name(), referee.StealthMusic[2].Name());
}

}  // namespace
}  // namespace zv
