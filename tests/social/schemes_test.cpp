/*
 * Plays the scheme shop through button and key presses and checks the result in three places: the
 * page's labels, the line and icon on the game screen, and the numbers kept in SchemeGlobals and
 * PlayerGlobals. Most tests seed those globals, open the page, move the cursor to a scheme and
 * press A. The last two leave the page closed and call the update functions directly. Scheme
 * numbers start at 1, and a CurrentScheme of 0 means that nothing is tracked.
 */
#include "engine/core/text.h"
#include "engine/ui/widgets.h"
#include "home/scene_test.h"
#include "player/prompts/prompt_bar_script.h"
#include "social/schemes/scheme_stage.h"
#include "social/schemes/schemes_script.h"
#include "state/globals/player_globals.h"
#include "state/globals/scheme_globals.h"

namespace zv {
namespace {

constexpr int kSchemes = 6;

class SchemesTest : public SceneTest {
protected:
    void SetUp() override { Enter("SchoolScene", 0.2f); }

    SchemesScript& Shop() { return The<SchemesScript>(); }
    std::string_view Step() { return Shop().HUDInstructions->Text; }
    std::string_view AcceptLabel() { return Shop().PromptBar->Label[Slot::A]->Text; }

    /// Through the phone's favour page, as she would.
    SchemesScript& OpenShop() {
        Press(Button::Start);
        RunSeconds(0.3f);
        Press(Button::A);
        Press(Button::A);
        RunFrames(2);
        return Shop();
    }
    // Steps down until the cursor reaches the scheme, relying on the wrap from the last entry to
    // the first. A number outside 1 to 6 would keep this loop going for ever.
    void Choose(int scheme) {
        while (Shop().ID != scheme) Tap(Key::Down);
    }
    /// The line of a scheme's steps for that stage.
    std::string Line(int scheme, int stage) { return Split(Shop().SchemeSteps[scheme], '\n').at(stage - 1); }
};

TEST_F(SchemesTest, TheCursorWrapsBothWaysAndCarriesTheHighlight) {
    SchemesScript& shop = OpenShop();
    ASSERT_TRUE(shop.GetNode().IsActive());
    ASSERT_EQ(shop.SchemeCount(), kSchemes);
    EXPECT_EQ(shop.ID, 1);
    // Up from entry 1 wraps to 6, where the highlight sits at 6 * -25 + 200 = 50. Entry 1 gives
    // 175, so one step down the list is 25 units.
    Tap(Key::Up);
    EXPECT_EQ(shop.ID, kSchemes);
    EXPECT_EQ(shop.Highlight->LocalPosition().y, kSchemes * -25.0f + 200);
    EXPECT_EQ(shop.SchemeDesc->Text, shop.SchemeDescs[kSchemes]);
    Tap(Key::Down);
    EXPECT_EQ(shop.ID, 1);
    EXPECT_EQ(shop.Highlight->LocalPosition().y, 175);
    Tap(Key::Down);
    EXPECT_EQ(shop.ID, 2);
    EXPECT_EQ(shop.SchemeInstructions->Text, "Skills Required:\n" + shop.SchemeSkills[2]);

    // B hands back to the favour menu.
    Press(Button::B);
    RunFrames();
    EXPECT_FALSE(shop.GetNode().IsActive());
    EXPECT_TRUE(shop.FavorMenu->IsActive());
}

TEST_F(SchemesTest, APurchasePaysUnlocksTracksAndMarksTheListOnce) {
    PlayerGlobals::DiaryShots = 12;
    SchemesScript& shop = OpenShop();
    Choose(2);
    ASSERT_EQ(AcceptLabel(), "Purchase");
    EXPECT_EQ(shop.SchemeCostLabels[2]->Text, "5");
    // Scheme 2 costs 5, so 12 shots leave 7. The same press unlocks it, sets its stage to 1 and
    // starts tracking it.
    Press(Button::A);
    EXPECT_EQ(PlayerGlobals::DiaryShots, 7);
    EXPECT_TRUE(SchemeGlobals::GetSchemeUnlocked(2));
    EXPECT_EQ(SchemeGlobals::GetSchemeStage(2), 1);
    EXPECT_EQ(SchemeGlobals::CurrentScheme, 2);
    EXPECT_EQ(shop.ShotCount->Text, "7");
    EXPECT_EQ(shop.SchemeCostLabels[2]->Text, "");
    EXPECT_EQ(shop.SchemeInstructions->Text, shop.SchemeSteps[2]);
    EXPECT_EQ(AcceptLabel(), "Stop Tracking");
    // Line finds stage 1 at index 0 of the split steps, and its at() throws for a stage past the
    // last line.
    EXPECT_EQ(Step(), Line(2, 1));
    EXPECT_TRUE(shop.HUDIcon->IsActiveSelf());
    // The arrow points at the first step.
    EXPECT_TRUE(shop.Arrow->IsActiveSelf());
    EXPECT_EQ(shop.Arrow->LocalPosition().y, -45);

    // Marked as advanced the first time the list is drawn after it moved, and not again.
    EXPECT_TRUE(shop.Exclamations[2]->GetNode().IsActiveSelf());
    // The purchase has already drawn the list once with the mark on, so this second drawing clears
    // it. Moving the stage to 2 below brings the mark back for one more drawing.
    shop.UpdateSchemeList();
    EXPECT_FALSE(shop.Exclamations[2]->GetNode().IsActiveSelf());
    SetSchemeStage(shop, 2, 2);
    shop.UpdateSchemeList();
    EXPECT_TRUE(shop.Exclamations[2]->GetNode().IsActiveSelf());
    shop.UpdateSchemeList();
    EXPECT_FALSE(shop.Exclamations[2]->GetNode().IsActiveSelf());
}

TEST_F(SchemesTest, BuyingASchemeThatAnEventAdvancedKeepsItsStage) {
    PlayerGlobals::DiaryShots = 30;
    // The stage moves before the purchase. Buying an untouched scheme sets stage 1, as the test
    // above shows, but here it must leave the 5 alone, or steps already done would be shown again.
    SchemeGlobals::SetSchemeStage(6, 5);
    OpenShop();
    Choose(6);
    Press(Button::A);
    EXPECT_EQ(SchemeGlobals::GetSchemeStage(6), 5);
    EXPECT_EQ(Step(), Line(6, 5));
}

TEST_F(SchemesTest, ASchemeThatCannotBeHadBuysNothing) {
    // One shot short of the 5 that scheme 2 costs.
    PlayerGlobals::DiaryShots = 4;
    SchemeGlobals::SetSchemeStage(3, kSchemeOver);
    SchemesScript& shop = OpenShop();

    Choose(2);
    EXPECT_EQ(AcceptLabel(), "");
    Press(Button::A);
    EXPECT_EQ(PlayerGlobals::DiaryShots, 4);
    EXPECT_FALSE(SchemeGlobals::GetSchemeUnlocked(2));
    EXPECT_EQ(SchemeGlobals::CurrentScheme, 0);

    Choose(3);
    EXPECT_EQ(shop.SchemeInstructions->Text, "This scheme is no longer available.");
    EXPECT_EQ(shop.SchemeNameLabels[3]->Alpha(), 0.5f);
    EXPECT_EQ(shop.SchemeCostLabels[3]->Text, "");
    // Shots go up from 4 to 30 so that the refusal rests on the scheme being over and not on the
    // earlier shortage.
    PlayerGlobals::DiaryShots = 30;
    Press(Button::A);
    EXPECT_FALSE(SchemeGlobals::GetSchemeUnlocked(3));
    EXPECT_EQ(PlayerGlobals::DiaryShots, 30);
}

TEST_F(SchemesTest, TrackingMovesFromSchemeToSchemeAndStops) {
    for (int scheme : {2, 4}) {
        // Unlocked beforehand, so A toggles tracking here instead of buying.
        SchemeGlobals::SetSchemeUnlocked(scheme, true);
        SchemeGlobals::SetSchemeStage(scheme, 1);
    }
    SchemesScript& shop = OpenShop();
    Choose(2);
    EXPECT_EQ(AcceptLabel(), "Start Tracking");
    Press(Button::A);
    EXPECT_EQ(SchemeGlobals::CurrentScheme, 2);
    EXPECT_EQ(Step(), Line(2, 1));
    Choose(4);
    Press(Button::A);
    EXPECT_EQ(SchemeGlobals::CurrentScheme, 4);
    EXPECT_EQ(Step(), Line(4, 1));
    Press(Button::A);
    EXPECT_EQ(SchemeGlobals::CurrentScheme, 0);
    EXPECT_EQ(Step(), "");
    EXPECT_FALSE(shop.HUDIcon->IsActiveSelf());
    EXPECT_FALSE(shop.Arrow->IsActiveSelf());
}

TEST_F(SchemesTest, TheGameScreenShowsTheTrackedStepOrNothing) {
    SchemesScript& shop = Shop();
    // A number that names no scheme stays stored as it is, while a scheme that is over is dropped
    // to 0. TrackedAfter tells the two apart.
    struct Case {
        int Tracked, Stage;
        bool Line, Icon;
        int TrackedAfter;
    };
    // Stage 4 of the ring scheme and stage 0 have no line of their own; a stored number may name no scheme at all.
    const Case kCases[] = {
        {0, 1, false, false, 0}, {-1, 1, false, false, -1}, {99, 1, false, false, 99},         {2, 1, true, true, 2},
        {2, 4, false, true, 2},  {2, 0, false, true, 2},    {2, kSchemeOver, false, false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(fmt::format("scheme {} at stage {}", c.Tracked, c.Stage));
        SchemeGlobals::CurrentScheme = c.Tracked;
        SchemeGlobals::SetSchemeStage(2, c.Stage);
        // Old text gives the empty cases their meaning: the update has to clear the label, not
        // merely leave it unwritten.
        shop.HUDInstructions->Text = "stale";
        shop.UpdateInstructions();
        EXPECT_EQ(Step(), c.Line ? Line(2, c.Stage) : "");
        EXPECT_EQ(shop.HUDIcon->IsActiveSelf(), c.Icon);
        EXPECT_EQ(SchemeGlobals::CurrentScheme, c.TrackedAfter);
    }
}

TEST_F(SchemesTest, AStageOfOneHundredStaysWhateverAdvancesIt) {
    SchemesScript& shop = Shop();
    SchemeGlobals::CurrentScheme = 3;
    SchemeGlobals::SetSchemeStage(3, kSchemeOver);
    // Being over outlasts the advance, while from stage 2 the same call moves on to 3. The line on
    // the game screen then follows without a separate UpdateInstructions call.
    AdvanceSchemeStage(shop, 3, 3);
    EXPECT_EQ(SchemeGlobals::GetSchemeStage(3), kSchemeOver);
    SchemeGlobals::SetSchemeStage(3, 2);
    AdvanceSchemeStage(shop, 3, 3);
    EXPECT_EQ(SchemeGlobals::GetSchemeStage(3), 3);
    EXPECT_EQ(Step(), Line(3, 3));
}

}  // namespace
}  // namespace zv
