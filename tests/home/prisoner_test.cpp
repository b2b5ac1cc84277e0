/*
 * Checks what the basement menu lets the player do with the prisoner, first as plain rules and
 * then in the running home scene. The rule tests call the option functions directly with hand-made
 * days. The scene tests write the global state, load HomeScene, and drive it with scripted buttons
 * and simulated seconds. Results are read from the scene's scripts or, once another scene has
 * taken over, from the globals that outlive it.
 */
#include "engine/input/input_state.h"
#include "engine/ui/widgets.h"
#include "home/house/home_camera_script.h"
#include "home/house/home_hub.h"
#include "home/house/home_prisoner_chan_script.h"
#include "home/house/home_prisoner_script.h"
#include "home/house/home_video_camera_script.h"
#include "home/house/home_zelvire_script.h"
#include "home/house/prisoner_options.h"
#include "home/scene_test.h"
#include "state/globals/home_globals.h"
#include "state/globals/scheme_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr std::string_view kNight = "This option is unavailable at nighttime.";
constexpr std::string_view kLate = "This option is unavailable if you are late for school.";
constexpr std::string_view kDay = "This option is unavailable in the daytime.";
constexpr std::string_view kFriday = "This option is unavailable on Friday.";
constexpr std::string_view kUnbroken = "This option is unavailable until your prisoner's Sanity has reached zero.";

TEST(PrisonerOptionsTest, TheDayAndHerSanityDecideWhatIsLitAndWhatIsSaid) {
    struct Case {
        PrisonerDay Day;
        std::array<bool, 5> Usable;
        std::array<std::string_view, 5> Refusals;
    };
    // Options count from 1 and these columns from 0, hence the option - 1 below. Night outranks
    // Sanity: at night with Sanity 40 the fifth option is refused for the hour, not because she is
    // unbroken. By day with Sanity 0, the first, third and fourth options are dimmed without a
    // word, except that Friday still gives its reason for the third and fourth.
    const Case kCases[] = {
        {{}, {true, false, true, true, false}, {"", kDay, "", "", kUnbroken}},
        {{.LateForSchool = true}, {false, false, true, true, false}, {kLate, kDay, "", "", kUnbroken}},
        {{.Friday = true}, {true, false, false, false, false}, {"", kDay, kFriday, kFriday, kUnbroken}},
        {{.Night = true, .Sanity = 40}, {false, true, false, false, false}, {kNight, "", kNight, kNight, kNight}},
        {{.Sanity = 0}, {false, false, false, false, true}, {"", kDay, "", "", ""}},
        {{.Friday = true, .Sanity = 0}, {false, false, false, false, true}, {"", kDay, kFriday, kFriday, ""}},
        {{.Night = true, .Sanity = 0}, {false, false, false, false, false}, {kNight, "", kNight, kNight, kNight}},
    };
    for (int c = 0; c < std::ssize(kCases); ++c) {
        for (int option = kQuestion; option <= kBringToSchool; ++option) {
            EXPECT_EQ(IsUsable(kCases[c].Day, option), kCases[c].Usable[option - 1]) << c << " " << option;
            EXPECT_EQ(Refusal(kCases[c].Day, option), kCases[c].Refusals[option - 1]) << c << " " << option;
        }
    }
}

TEST(PrisonerOptionsTest, SanityNeverFallsBelowZeroAndTakingHerToSchoolCostsNone) {
    // Questioning costs 2.5, so 100 becomes 97.5. A threat takes at least 40 and the lamp at least
    // 5, so both must stop at exactly 0.
    EXPECT_FLOAT_EQ(SanityAfter(100, kQuestion), 97.5f);
    EXPECT_FLOAT_EQ(SanityAfter(40, kThreat), 0);
    EXPECT_FLOAT_EQ(SanityAfter(5, kLamp), 0);
    EXPECT_FLOAT_EQ(SanityAfter(0, kBringToSchool), 0);
    // The options end at 5, so 6 must throw rather than yield some outcome.
    EXPECT_THROW(OutcomeOf(6), Error);
}

class PrisonerTest : public SceneTest {
protected:
    // Ends with the prisoner's menu open. The globals are written before Enter so that the scene
    // finds them as it starts. The player is then set on the trigger and given 0.2 seconds there
    // before A is pressed.
    void Visit(float sanity, bool night = false) {
        SchoolGlobals::KidnapVictim = kVictim;
        StudentGlobals::SetStudentKidnapped(kVictim, true);
        StudentGlobals::SetStudentSanity(kVictim, sanity);
        HomeGlobals::Night = night;
        HomeGlobals::StartInBasement = true;
        Enter("HomeScene", 1.1f);
        HomeCameraScript& hub = The<HomeCameraScript>();
        The<HomeZelvireScript>().GetNode().SetPosition(hub.Triggers[kPrisoner]->GetNode().Position());
        RunSeconds(0.2f);
        Press(Button::A);
        RunSeconds(0.5f);
    }
    HomePrisonerScript& Menu() { return The<HomePrisonerScript>(); }

    static constexpr int kVictim = 2;
};

TEST_F(PrisonerTest, TheAcceptedOptionStandsWhateverIsPressedAfterIt) {
    Visit(100);
    ASSERT_TRUE(Shows("Sanity: 100%"));
    // A accepts the option under the cursor, which starts on kQuestion. The keys after it would
    // move the choice or close the menu if it were still listening.
    Press(Button::A);
    Tap(Key::Down, 2);
    Press(Button::B);
    Tap(Key::X);
    EXPECT_EQ(Menu().ID, kQuestion);
    EXPECT_FALSE(The<HomeZelvireScript>().CanMove);
    EXPECT_TRUE(The<HomePrisonerChanScript>().Tortured);
    ASSERT_TRUE(Reaches("SchoolScene", 16));
    EXPECT_FLOAT_EQ(StudentGlobals::GetStudentSanity(kVictim), 97.5f);
    EXPECT_TRUE(HomeGlobals::LateForSchool);
}

TEST_F(PrisonerTest, OnceBrokenSheIsTakenToSchoolEvenIfTheTriggerIsLeftDuringTheFade) {
    Visit(0);
    EXPECT_TRUE(Shows("Bring to School"));
    // One step up from the first option wraps round to the fifth, the only one lit by day at
    // Sanity 0.
    Tap(Key::Up);
    Press(Button::A);
    Press(Button::B);
    // Changing the camera's ID by hand stands for walking off the trigger while the fade is still
    // running.
    The<HomeCameraScript>().ID = kWalkingAtHome;
    ASSERT_TRUE(Reaches("LoadingScene", 3));
    EXPECT_TRUE(StudentGlobals::GetStudentSlave(kVictim));
    EXPECT_FALSE(StudentGlobals::GetStudentKidnapped(kVictim));
}

TEST_F(PrisonerTest, ADimmedOptionIsIgnoredAndBLetsHerWalkAgain) {
    Visit(100, true);
    // At night the first option is dimmed, so A must not start the zoom and Sanity has to stay at
    // 100.
    Press(Button::A);
    EXPECT_FALSE(Menu().ZoomIn);
    Press(Button::B);
    RunSeconds(0.2f);
    EXPECT_TRUE(The<HomeZelvireScript>().CanMove);
    EXPECT_TRUE(The<HomeZelvireScript>().GetNode().IsActiveSelf());
    EXPECT_FLOAT_EQ(StudentGlobals::GetStudentSanity(kVictim), 100);
}

TEST_F(PrisonerTest, SheTwitchesWhileHerMindFraysAndIsStillOnceItHasGone) {
    for (const float sanity : {100.0f, 50.0f, 0.0f}) {
        Visit(sanity);
        Press(Button::B);
        // Fetched again in each round, because Visit loads the scene anew.
        const HomePrisonerChanScript& prisoner = The<HomePrisonerChanScript>();
        // The largest twitch of 120 frames is kept, since a single frame might catch her at rest.
        float twitch = 0;
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames();
            twitch = std::max(twitch, Length(prisoner.Twitch));
        }
        EXPECT_EQ(twitch > 0, sanity == 50) << sanity;
        EXPECT_EQ(prisoner.RightMindbrokenEye->IsActiveSelf(), sanity == 0) << sanity;
        EXPECT_EQ(prisoner.BrightEyes[0]->IsActiveSelf(), sanity != 0) << sanity;
    }
}

TEST_F(PrisonerTest, ThePrisonerSpeaksOnlyToSomeoneStandingNear) {
    Visit(60);
    Press(Button::B);
    const Node& prisoner = The<HomePrisonerChanScript>().GetNode();
    Node& her = The<HomeZelvireScript>().GetNode();
    // Six times the distance along the same line puts the player out of earshot without changing
    // the direction.
    her.SetPosition(prisoner.Position() + (her.Position() - prisoner.Position()) * 6.0f);
    RunSeconds(0.2f);
    ASSERT_GT(her.DistanceTo(prisoner), 2);
    // The same seven seconds are allowed near her below, so the silence here comes from the
    // distance and not from too short a wait.
    RunSeconds(7);
    EXPECT_FALSE(Menu().Bantering);
    EXPECT_TRUE(Menu().Subtitle->Text.empty());

    her.SetPosition(The<HomeCameraScript>().Triggers[kPrisoner]->GetNode().Position());
    EXPECT_TRUE(RunUntil([&] { return Menu().Bantering; }, 7));
}

TEST_F(PrisonerTest, SheLooksIntoTheLensAndTheTapeWaitsWhileSheIsSpeaking) {
    // Visit is not used here: this case needs another student and scheme stage, and the menu must
    // stay closed.
    SchemeGlobals::SetSchemeStage(6, 5);
    SchoolGlobals::KidnapVictim = 32;
    StudentGlobals::SetStudentSanity(32, 60);
    HomeGlobals::StartInBasement = true;
    HomeGlobals::Night = true;
    Enter("HomeScene", 1.1f);
    HomePrisonerChanScript& prisoner = The<HomePrisonerChanScript>();
    HomeVideoCameraScript& tape = The<HomeVideoCameraScript>();
    EXPECT_TRUE(prisoner.Blindfold->IsActiveSelf());

    // Between her chair and the tripod, near enough to both.
    const Vec3 chair = prisoner.GetNode().Position(), tripod = tape.GetNode().Position();
    The<HomeZelvireScript>().GetNode().SetPosition(Lerp(chair, tripod, 0.62f));
    ASSERT_TRUE(RunUntil([&] { return Menu().Bantering; }, 7));
    const float upright = prisoner.Neck->LocalEulerAngles().x;
    // The button is set directly so that it stays held through all the waits that follow.
    InputState::Current().Scripted.Buttons.Set(Button::A, true);
    RunSeconds(1);
    EXPECT_TRUE(prisoner.LookAhead);
    // DeltaAngle takes the short way round, so a neck turning from 350 to 20 degrees counts as 30
    // and not 330.
    EXPECT_GT(std::abs(DeltaAngle(upright, prisoner.Neck->LocalEulerAngles().x)), 30);
    // She must still be speaking here, or the zero on the timer would prove nothing.
    ASSERT_TRUE(Menu().Bantering);
    EXPECT_EQ(tape.Timer, 0);
    ASSERT_TRUE(RunUntil([&] { return !Menu().Bantering; }, 10));
    RunSeconds(0.5f);
    EXPECT_GT(tape.Timer, 0);
}

}  // namespace
}  // namespace zv
