/*
 * Works the favour page by button and key presses, and checks what the shops charge, refuse and
 * change, and how ordered items fall at the window. A purchase spends PlayerGlobals::DiaryShots
 * and then changes scheme, reputation or student state, or queues an order with the window. The
 * window runs on elapsed time, so its tests count seconds, while the menu tests count presses.
 * Tests needing a fresh school in mid-run call Restart() and then SetUp().
 */
#include "engine/ui/widgets.h"
#include "home/phone/pause_screen_script.h"
#include "home/scene_test.h"
#include "player/prompts/prompt_script.h"
#include "school/manager/student_manager_script.h"
#include "school/props/peek_script.h"
#include "school/time/reputation_script.h"
#include "social/favors/drops_script.h"
#include "social/favors/favor_menu_script.h"
#include "social/favors/service_effects.h"
#include "social/favors/services_script.h"
#include "social/favors/vuvo_zovi_window_script.h"
#include "state/globals/player_globals.h"
#include "state/globals/scheme_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

class FavorsTest : public SceneTest {
protected:
    void SetUp() override { Enter("SchoolScene", 0.2f); }

    VuvoZoviWindowScript& Window() { return The<VuvoZoviWindowScript>(); }
    // Spawned copies carry the item's name with "(Clone)" added, so the lookup succeeds only once
    // a copy has been dropped into the scene.
    bool Fell(std::string_view item) { return static_cast<bool>(GetScene().Find(fmt::format("{}(Clone)", item))); }

    /// Opens the favour page and, with `shop`, that shop.
    FavorMenuScript& OpenFavors(int shop = 0) {
        Press(Button::Start);
        RunSeconds(0.3f);
        Press(Button::A);
        auto& menu = The<FavorMenuScript>();
        // Zero stops at the page itself. For a real shop the cursor is moved right only, which is
        // enough because the row wraps round.
        if (shop == 0) return menu;
        while (menu.ID != shop) Tap(Key::Right);
        Press(Button::A);
        return menu;
    }
};

// Orders are taken from the newest back: order 3, the can, falls after about one second and order
// 1, the bleach, after about two.
TEST_F(FavorsTest, TwoOrdersFallOneSecondApartTheLaterFirst) {
    Window().Order(1);
    Window().Order(3);
    RunSeconds(0.9f);
    EXPECT_FALSE(Fell("JerryCan"));
    // The node reports its angle between 0 and 360 while Rotation is negative, so a Rotation of
    // -87 reads as 273.
    EXPECT_NEAR(Window().GetNode().LocalEulerAngles().y, 360 + Window().Rotation, 0.01f);
    EXPECT_LT(Window().Rotation, -85);
    RunSeconds(0.2f);
    EXPECT_TRUE(Fell("JerryCan"));
    EXPECT_FALSE(Fell("Bleach"));
    EXPECT_EQ(Window().Orders, 1);
    RunSeconds(1);
    EXPECT_TRUE(Fell("Bleach"));
    EXPECT_EQ(Window().Orders, 0);

    // Shut three seconds after the last, and not before.
    RunSeconds(2.8f);
    // Open and Drop end at different moments. The window is already swinging shut here, but Drop
    // stays set until three seconds after the last fall.
    EXPECT_TRUE(Window().Drop);
    EXPECT_FALSE(Window().Open);
    RunSeconds(0.4f);
    EXPECT_FALSE(Window().Drop);
    EXPECT_EQ(Window().GetNode().LocalEulerAngles().y, 0);
}

TEST_F(FavorsTest, AnOrderWhileTheWindowClosesOpensItAgainAndWaitsASecond) {
    Window().Order(1);
    RunSeconds(2.5f);
    ASSERT_TRUE(Fell("Bleach"));
    ASSERT_TRUE(Window().Drop);
    ASSERT_FALSE(Window().Open);

    // Placed 2.5 seconds in, with the first item fallen at about 1. The new one must wait its own
    // second, to about 3.5, rather than fall at once.
    Window().Order(2);
    EXPECT_TRUE(Window().Open);
    RunSeconds(0.9f);
    EXPECT_FALSE(Fell("Cigarettes"));
    RunSeconds(0.2f);
    EXPECT_TRUE(Fell("Cigarettes"));
    RunSeconds(2);
    // About 5.6 seconds in. Counted from the first fall, the three seconds would have run out at
    // 4, so the second fall must have started the count again.
    EXPECT_TRUE(Window().Drop);
}

TEST_F(FavorsTest, TheShopsAndTheirEntriesComeRoundAtEitherEnd) {
    FavorMenuScript& menu = OpenFavors();
    const struct {
        Key Tap;
        int Shop;
    } kTaps[] = {{Key::Left, 3}, {Key::Right, 1}, {Key::Right, 2}, {Key::Right, 3}, {Key::Right, 1}, {Key::Left, 3}};
    for (const auto& [key, shop] : kTaps) {
        Tap(key);
        EXPECT_EQ(menu.ID, shop);
        // Shop 2 sits at the centre, so shops 1 and 3 lie one spacing to the left and right of it.
        EXPECT_EQ(menu.Highlight->LocalPosition().x, FavorMenuScript::kShopSpacing * static_cast<float>(shop - 2));
    }
    Tap(Key::Left);
    Press(Button::A);
    auto& services = The<ServicesScript>();
    ASSERT_TRUE(services.GetNode().IsActive());
    EXPECT_FALSE(menu.GetNode().IsActive());
    Tap(Key::Up);
    EXPECT_EQ(services.Selected, 4);
    Tap(Key::Down);
    EXPECT_EQ(services.Selected, 1);

    // B goes back one level at a time: from the shop to the favour page, then to the pause
    // screen's main menu, which stays open.
    Press(Button::B);
    EXPECT_TRUE(menu.GetNode().IsActive());
    Press(Button::B);
    EXPECT_TRUE(The<PauseScreenScript>().MainMenu->IsActive());
    EXPECT_TRUE(The<PauseScreenScript>().Show);
}

TEST_F(FavorsTest, TheSecretAndTheSupplySetTheirSchemesStageButLeaveOneThatIsOver) {
    const struct { int Before, After; } kStages[] = {{0, 2}, {5, 2}, {kSchemeOver, kSchemeOver}};
    for (const auto& [before, after] : kStages) {
        Restart();
        SetUp();
        SchemeGlobals::SetSchemeStage(1, before);
        SchemeGlobals::SetSchemeStage(3, before);
        // The secret costs 20 and the supply 10, so 30 pays for both and ends at exactly 0.
        PlayerGlobals::DiaryShots = 30;

        OpenFavors(2);
        Tap(Key::Up);
        Press(Button::A);
        EXPECT_EQ(SchemeGlobals::GetSchemeStage(1), after) << before;
        EXPECT_TRUE(SchemeGlobals::DarkSecret);
        EXPECT_EQ(PlayerGlobals::DiaryShots, 10);
        Press(Button::B);
        Press(Button::B);

        // With exactly what it costs.
        Tap(Key::Right);
        Press(Button::A);
        Tap(Key::Down);
        Press(Button::A);
        EXPECT_EQ(SchemeGlobals::GetSchemeStage(3), after) << before;
        EXPECT_EQ(PlayerGlobals::DiaryShots, 0);
        // Only the supply is delivered through the window; the secret adds no order.
        EXPECT_EQ(Window().Orders, 1);
    }
}

TEST_F(FavorsTest, WhatIsBoughtOrNotOfferedIsRefusedAndCostsNothing) {
    PlayerGlobals::DiaryShots = 40;
    SchemeGlobals::SetServicePurchased(1, true);
    RunFrames();
    Restart();
    SetUp();
    // Entering the school again forgets the purchase, while the 40 shots are still there for the
    // checks below.
    EXPECT_FALSE(SchemeGlobals::GetServicePurchased(1));

    auto& services = The<ServicesScript>();
    OpenFavors(2);
    for (int tap = 0; tap < 2; ++tap) Tap(Key::Down);
    ASSERT_EQ(services.Selected, 3);
    // Entry 3 is refused although 40 shots are at hand, so the refusal does not come from a lack
    // of them.
    Press(Button::A);
    EXPECT_EQ(PlayerGlobals::DiaryShots, 40);
    EXPECT_FALSE(SchemeGlobals::GetServicePurchased(3));

    Tap(Key::Up);
    Press(Button::A);
    // The second press tries to buy the same entry again. One charge of 10 leaves 30; a repeated
    // charge would leave 20.
    Press(Button::A);
    EXPECT_EQ(PlayerGlobals::DiaryShots, 30);
    EXPECT_EQ(services.NameLabels[2]->Alpha(), kDimmed);
    EXPECT_EQ(services.NameLabels[1]->Alpha(), 1);
}

TEST_F(FavorsTest, NobodyPeeksIntoHerRoomWhileSheIsAtTheWindow) {
    auto& peek = The<PeekScript>();
    for (const bool delivering : {true, false}) {
        if (delivering) Window().DropObject();
        ASSERT_EQ(Window().Drop, delivering);
        peek.Prompt->SetFill(kPromptA, 0);
        RunFrames();
        EXPECT_EQ(peek.PeekCamera->IsActiveSelf(), !delivering) << delivering;
        // Longer than the three seconds the window needs after a fall, so Drop is false again when
        // the second pass asserts it.
        RunSeconds(4);
    }
}

TEST_F(FavorsTest, TheGoodWordAndTheProfilesDoWhatTheySay) {
    // Exactly the price of the first two entries together, so the balance must end at 0.
    PlayerGlobals::DiaryShots = 15;
    const float pending = The<ReputationScript>().PendingRep;
    OpenFavors(2);
    Press(Button::A);
    Tap(Key::Down);
    Press(Button::A);
    RunFrames();
    EXPECT_EQ(PlayerGlobals::DiaryShots, 0);
    EXPECT_EQ(The<ReputationScript>().PendingRep, pending + GoodWordScript::kReputation);
    const auto& students = The<StudentManagerScript>().Students;
    int profiles = 0;
    for (int id = 2; id < students.Size(); ++id) {
        if (students[id]) {
            EXPECT_TRUE(StudentGlobals::GetStudentPhotographed(id)) << id;
            ++profiles;
        }
    }
    // Empty places in the roster are skipped above, so this count keeps the loop from passing
    // without having checked a good number of students.
    EXPECT_GT(profiles, 10);
}

}  // namespace
}  // namespace zv
