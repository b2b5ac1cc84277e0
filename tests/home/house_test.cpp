/*
 * Plays through the home scene: its activities, its two floors, its calendar, and what she wears.
 * ComeHome stores whether it is night and enters the scene; Use then stands her on an activity's
 * trigger and presses A, after which a test works the menu it opened. Much of the outcome depends
 * on globals such as the night flag, the task status, the castle's result and the basement flag,
 * so these are set before the scene is entered. Several tests come home more than once to compare
 * such states.
 */
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/assets.h"
#include "engine/ui/widgets.h"
#include "home/house/home_camera_script.h"
#include "home/house/home_hub.h"
#include "home/house/home_zelvire_script.h"
#include "home/scene_test.h"
#include "state/globals/date_globals.h"
#include "state/save/save_data.h"
#include "support/posed_points.h"

namespace zv {
namespace {

class HouseTest : public SceneTest {
protected:
    // The flag has to be stored before Enter, since the scene is set up from it as it starts.
    void ComeHome(bool night) {
        HomeGlobals::Night = night;
        Enter("HomeScene", 1.1f);
    }
    HomeZelvireScript& Her() { return The<HomeZelvireScript>(); }
    // She must be free to move when this is called. The first wait lets the trigger notice her,
    // and the second gives the camera and the menu time to settle before the caller presses
    // anything.
    void Use(HomeActivity activity) {
        Her().GetNode().SetPosition(The<HomeCameraScript>().Triggers[activity]->GetNode().Position());
        RunSeconds(0.2f);
        Press(Button::A);
        RunSeconds(0.5f);
    }
};

TEST_F(HouseTest, TheTimeOfDayDecidesWhatIsOffered) {
    ComeHome(false);
    Use(kBed);
    // By day the bed doesn't take her, so she keeps control and can walk on to the drawer.
    EXPECT_TRUE(Her().CanMove);
    Use(kCharmDrawer);
    Tap(Key::Left);
    Press(Button::A);
    EXPECT_EQ(PlayerGlobals::CharmEquipped, 11);
    EXPECT_TRUE(Shows("Equipped"));

    ComeHome(true);
    Use(kFrontExit);
    Press(Button::A);
    // At night the exit's menu opens, but accepting it must not begin the fade that leaves the
    // house.
    EXPECT_FALSE(The<HomeDarknessScript>().FadeOut);
    // The menu has to be left before she can be sent to the bed.
    Press(Button::B);
    Use(kBed);
    Press(Button::A);
    EXPECT_TRUE(Reaches("CalendarScene", 1.1f));
}

// A fresh store holds Sunday, which no school week's morning or night is on: the calendar moves it to Monday
// before she is home. Come home without it, she is on Monday all the same, and so is what follows.
TEST_F(HouseTest, TheRoomShowsTheStoredSchoolDayAndAFreshStoreStartsOnMonday) {
    ComeHome(true);
    EXPECT_TRUE(Shows("MONDAY"));
    EXPECT_FALSE(Shows("SUNDAY"));
    EXPECT_EQ(DayOfWeek(DateGlobals::Weekday), DayOfWeek::Monday);

    // Any stored day other than Sunday has to survive coming home unchanged.
    DateGlobals::Weekday = DayOfWeek::Thursday;
    ComeHome(false);
    EXPECT_TRUE(Shows("THURSDAY"));
    EXPECT_EQ(DayOfWeek(DateGlobals::Weekday), DayOfWeek::Thursday);
}

TEST_F(HouseTest, SevenHairstylesComeRoundInTurn) {
    ComeHome(false);
    HomeZelvireScript& her = Her();
    // The bangs and the pigtail holder are reached by walking up from the parts that hang from
    // them, so this depends on how the head's nodes are nested.
    const Node& bangs = *her.PonytailRenderer->GetNode().Parent();
    const Node& holder = *her.PigtailR->GetNode().Parent()->Parent();
    struct Look {
        bool Right, Left, Drills, Pony;
        float Holder;
    };
    // Eight looks for seven styles: the last row repeats the first. With i % 7 + 1, i = 6 gives
    // style 7 and i = 7 comes back to 1.
    constexpr Look kLooks[] = {{false, false, false, true, 0.75f}, {true, false, false, false, 0.75f},
                               {false, true, false, false, 0.75f}, {true, true, false, false, 0.75f},
                               {true, true, false, true, 0.75f},   {true, true, false, false, 2},
                               {false, false, true, false, 0.75f}, {false, false, false, true, 0.75f}};
    for (int i = 0; i < std::ssize(kLooks); ++i) {
        const Look& look = kLooks[i];
        if (i > 0) Tap(Key::H);
        EXPECT_EQ(her.Hairstyle, i % 7 + 1);
        EXPECT_EQ(her.PigtailR->GetNode().IsActiveSelf(), look.Right) << i;
        EXPECT_EQ(her.PigtailL->GetNode().IsActiveSelf(), look.Left) << i;
        EXPECT_EQ(her.Drills->GetNode().IsActiveSelf(), look.Drills) << i;
        // The ponytail is hidden by its scale and not by switching its node off, unlike the
        // pigtails and drills above.
        EXPECT_EQ(her.Ponytail->LocalScale().x > 0.5f, look.Pony) << i;
        EXPECT_FLOAT_EQ(holder.LocalScale().y, look.Holder) << i;
        // Squeezed from the first hidden ponytail on.
        EXPECT_FLOAT_EQ(bangs.LocalScale().z, i == 0 ? 1 : 0.93f) << i;
    }
}

TEST_F(HouseTest, TheConsoleOffersToPlayOnlyWhatCanBePlayedAndHasTheScreen) {
    // Status 0 must keep "Play" away and status 1 must offer it, so the checks below compare
    // against task == 1.
    for (const int task : {0, 1}) {
        TaskGlobals::SetTaskStatus(14, task);
        ComeHome(true);
        Use(kConsole);
        RunSeconds(1);
        EXPECT_EQ(Shows("Play"), task == 1);
        EXPECT_TRUE(Shows("Back"));
        Tap(Key::Down);
        // On the other row the offer goes away whatever the task's status, and moving back up
        // restores it.
        EXPECT_FALSE(Shows("Play"));
        Tap(Key::Up);
        EXPECT_EQ(Shows("Play"), task == 1);
    }
    // The clock in the corner makes way for the activity, and comes back after it.
    EXPECT_FALSE(Shows("8:00 PM"));
    Press(Button::B);
    RunSeconds(1);
    EXPECT_TRUE(Shows("8:00 PM"));
}

// Where she kneels to play, or to look at the scratched disc, her shins and insteps lie on the cushion's top all
// through the clip: not sunk into it, nor above it.
TEST_F(HouseTest, SheKneelsOnTheConsoleCushion) {
    ComeHome(true);
    // The bounds are copied by value, so they remain usable after the scene is entered again in
    // the loop below.
    const Bounds cushion = GetScene().Find("ConsoleSeat")->GetAllInChildren<Renderer>().at(0)->WorldBounds();
    const auto lowest_over_cushion = [&] {
        // If no point lies over the cushion, this huge value is returned and the comparison fails,
        // so a pose that misses the cushion can't pass.
        float lowest = std::numeric_limits<float>::max();
        for (const Vec3& at : PosedPoints(static_cast<const SkinnedMeshRenderer&>(*Her().MyRenderer))) {
            if (at.x > cushion.Min.x && at.x < cushion.Max.x && at.z > cushion.Min.z && at.z < cushion.Max.z)
                lowest = std::min(lowest, at.y);
        }
        return lowest;
    };
    for (const bool disc : {false, true}) {
        // Once the castle's lord is beaten, she comes home to the scratched disc.
        ZelvaniaGlobals::DraculaDefeated = disc;
        ComeHome(true);
        // With the disc she is already kneeling on arrival and can't be led to the console.
        if (!disc) Use(kConsole);
        // Five samples 0.4 seconds apart look at the clip from 0 to 1.6 seconds, before the disc
        // lets go of her.
        for (int sample = 0; sample < 5; ++sample) {
            ASSERT_FALSE(Her().CanMove);
            EXPECT_NEAR(lowest_over_cushion(), cushion.Max.y, 0.01f) << disc << " " << sample;
            RunSeconds(0.4f);
        }
    }
}

TEST_F(HouseTest, TheExitMenuMovesBetweenTheFloors) {
    ComeHome(false);
    Use(kFrontExit);
    Tap(Key::Up);
    Press(Button::A);
    RunSeconds(2.2f);
    EXPECT_LT(Her().GetNode().DistanceTo({-2, -10, -2}), 0.01f);
    EXPECT_EQ(The<HomeCameraScript>().ID, kWalkingAtHome);

    Use(kBasementExit);
    EXPECT_TRUE(Shows("Upstairs"));
    Press(Button::A);
    RunSeconds(2.2f);
    EXPECT_LT(Her().GetNode().DistanceTo({-1.6f, 0, -1.6f}), 0.01f);
    EXPECT_TRUE(Her().CanMove);
}

TEST_F(HouseTest, MangaAreReadInOrderAndOnlyOnceANight) {
    PlayerGlobals::Charisma = 2;
    // Volume 1 is read already, 2 is missing, 3 needs charisma 2 and 4 needs 3, which gives the
    // four verdicts in shelf order.
    for (const int manga : {1, 3, 4}) CollectibleGlobals::SetMangaCollected(manga, true);
    ComeHome(true);
    Use(kMangaShelf);
    for (const char* verdict :
         {"already read", "not yet collected", "Required Charisma Level: 2", "Required Charisma Level: 3"}) {
        EXPECT_TRUE(Shows(verdict));
        Tap(Key::Right);
    }
    Tap(Key::Left);
    // The loop ended one past volume 4, so this Left returns to it. Charisma 2 is too low for it,
    // and two taps of E change nothing.
    Tap(Key::E, 2);
    EXPECT_EQ(PlayerGlobals::Charisma, 2);

    Tap(Key::Left);
    // One further left is volume 3, which she may read: charisma rises to 3, and the night ends at
    // the calendar.
    Tap(Key::E, 6);
    ASSERT_TRUE(Reaches("CalendarScene", 1.1f));
    EXPECT_EQ(PlayerGlobals::Charisma, 3);
    ComeHome(false);
    EXPECT_TRUE(Shows("7:30 AM"));
}

TEST_F(HouseTest, TheShrinesTopShelvesForgetTheColumn) {
    ComeHome(false);
    Use(kShrine);
    Tap(Key::Right);
    EXPECT_TRUE(Shows("Paper boat"));
    Tap(Key::Up, 2);
    Tap(Key::Down);
    // Right had moved the column, but the way over the top shelves drops it, so the step down
    // doesn't land beneath the column she left.
    EXPECT_TRUE(Shows("Eraser"));
    Press(Button::B);
    EXPECT_TRUE(Her().IsRunning() && Her().CanMove);
}

TEST_F(HouseTest, AKidnappingStartsHerInTheBasementDressedForTheNight) {
    for (const bool castle_won : {false, true}) {
        // Coming home clears this flag, as checked below, so each round must set it again.
        HomeGlobals::StartInBasement = true;
        ZelvaniaGlobals::DraculaDefeated = castle_won;
        // In the second round the beaten castle would put her before the scratched disc, but the
        // kidnapping takes precedence and she starts in the basement.
        ComeHome(true);
        EXPECT_LT(Her().GetNode().DistanceTo({-2, -10, -2}), 0.01f);
        EXPECT_LT(The<HomeCameraScript>().GetNode().DistanceTo({2.425f, -8, 0}), 0.01f);
        EXPECT_EQ(Her().MyRenderer->GetMesh(), Her().PajamaMesh);
        EXPECT_FALSE(HomeGlobals::StartInBasement);
    }
}

TEST_F(HouseTest, TheScratchedDiscHoldsHerUntilItsSoundIsOver) {
    ZelvaniaGlobals::DraculaDefeated = true;
    ComeHome(true);
    RunSeconds(2);
    // She is held two seconds after arriving and free after four; by then the castle's flag is
    // used up, so the next homecoming won't repeat the scene.
    EXPECT_FALSE(Her().CanMove);
    RunSeconds(2);
    EXPECT_TRUE(Her().CanMove);
    EXPECT_FALSE(ZelvaniaGlobals::DraculaDefeated);

    Use(kConsole);
    Press(Button::A);
    EXPECT_FALSE(Her().CanMove);
    Press(Button::B);
    // Both are needed: she must be allowed to move and her script must be running again.
    EXPECT_TRUE(Her().CanMove && Her().IsEnabled());
}

TEST_F(HouseTest, TheTapeIsRecordedOnlyAtNightAndLeadsToThePhone) {
    SchoolGlobals::KidnapVictim = 32;
    SchemeGlobals::SetSchemeStage(6, 5);
    // A stays held through both homecomings, because the recording asks for a held button and not
    // for a single press.
    InputState::Current().Scripted.Buttons.Set(Button::A, true);
    for (const bool night : {false, true}) {
        HomeGlobals::StartInBasement = true;
        ComeHome(night);
        // She stands 0.7 behind the tripod along the world's forward axis, near enough for its
        // prompt.
        Her().GetNode().SetPosition(The<HomeCameraScript>().Tripod->Position() - kForward * 0.7f);
        RunSeconds(3);
        EXPECT_TRUE(Shows(night ? "...daddy..." : "Only Available At Night"));
    }
    // A is still held from the night round, so the tape keeps running until it leads to the phone.
    ASSERT_TRUE(Reaches("PhoneScene", 15));
    EXPECT_TRUE(EventGlobals::KidnapConversation);
}

TEST_F(HouseTest, HerOwnPicturesAreWornAndADamagedOneIsSkipped) {
    StudentGlobals::FemaleUniform = 5;
    // The odd sizes serve as marks: a texture 3 wide can only be the blazer and one 5 wide only
    // the hair.
    ASSERT_TRUE(Assets::Write("CustomBlazer.png", Image(3, 3).EncodePng()));
    ASSERT_TRUE(Assets::Write("CustomFace.png", "not a picture"));
    ASSERT_TRUE(Assets::Write("CustomHair.png", Image(5, 5).EncodePng()));
    ComeHome(false);
    EXPECT_EQ(Her().MyRenderer->Materials[1].MainTexture->Width(), 3);
    // The face file can't be decoded, so the material keeps a texture larger than either custom
    // picture.
    EXPECT_GT(Her().MyRenderer->Materials[2].MainTexture->Width(), 5);
    EXPECT_EQ(Her().PigtailL->GetMaterial().MainTexture->Width(), 5);
}

}  // namespace
}  // namespace zv
