/*
 * Takes a headset, a rose and a gift spot through their prompts in a running school and checks
 * what stays behind. Use empties a prompt's circle and runs two frames, after which the tests read
 * the inventory, the player globals and the scripts' enabled state. A second EnterSchool within a
 * test stands for the next day and separates what lasts from what is reset.
 */
#include "social/love/love_items.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_school.h"
#include "state/globals/player_globals.h"
#include "support/school_test.h"

namespace zv {
namespace {

class LoveItemsTest : public SchoolTest {
protected:
    InventoryScript& Inventory() { return *Facet<ZelvireSchool>(Zelvire()).Inventory; }
    template <class T>
    Ref<T> Find() {
        return GetScene().FindFirst<T>(Search::All);
    }
    /// Holds the prompt's first button until its circle empties.
    void Use(PromptScript& prompt) {
        prompt.SetFill(kPromptA, 0);
        RunFrames(2);
    }
};

TEST_F(LoveItemsTest, TheHeadsetIsHersForGoodFromTheDayItIsTaken) {
    EnterSchool();
    EXPECT_FALSE(Inventory().Headset);
    Use(*Find<HeadsetScript>()->Prompt);
    EXPECT_TRUE(PlayerGlobals::Headset);
    EXPECT_TRUE(Inventory().Headset);
    EXPECT_FALSE(Find<HeadsetScript>());

    // The next day it lies there again; she owns it already, and taking it changes nothing but the desk.
    EnterSchool();
    // Read before the headset is touched again, so the value can only have been carried over from
    // the day before.
    EXPECT_TRUE(Inventory().Headset);
    ASSERT_TRUE(Find<HeadsetScript>());
    Use(*Find<HeadsetScript>()->Prompt);
    EXPECT_TRUE(PlayerGlobals::Headset);
    EXPECT_FALSE(Find<HeadsetScript>());
}

TEST_F(LoveItemsTest, TheBushGivesOneRoseForTheDayOnly) {
    EnterSchool();
    // These two references serve the first day; after the second EnterSchool the bush is looked up
    // afresh.
    RoseBushScript& bush = *Find<RoseBushScript>();
    PromptScript& prompt = *bush.Prompt;
    Use(prompt);
    EXPECT_TRUE(Inventory().Rose);
    EXPECT_FALSE(bush.IsEnabled());
    EXPECT_FALSE(prompt.IsEnabled());
    EXPECT_TRUE(prompt.Hidden);
    // A second emptied circle gives nothing more.
    Inventory().Rose = false;
    prompt.SetFill(kPromptA, 0);
    RunFrames(2);
    EXPECT_FALSE(Inventory().Rose);

    // Set by hand, since the check above left it false and a reset overnight would otherwise not
    // show.
    Inventory().Rose = true;
    EnterSchool();
    EXPECT_FALSE(Inventory().Rose);
    EXPECT_TRUE(Find<RoseBushScript>()->Prompt->IsEnabled());
}

TEST_F(LoveItemsTest, AGiftLeftShowsItsBoxThere) {
    EnterSchool();
    LeaveGiftScript& gift = *Find<LeaveGiftScript>();
    EXPECT_FALSE(gift.Box->IsActive());
    Use(*gift.Prompt);
    EXPECT_TRUE(gift.Box->IsActive());
    EXPECT_FALSE(gift.Prompt->IsEnabled());
    EXPECT_FALSE(gift.IsEnabled());
}

}  // namespace
}  // namespace zv
