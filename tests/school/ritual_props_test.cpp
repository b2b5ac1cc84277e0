/*
 * Exercises the knife-heating stand, the skull that holds the ritual knife, and the laptop in a
 * staged school without students. She is placed by hand and prompts are fired by setting their
 * fill to zero; frames must then run before a check, because the scripts react during updates. The
 * first two tests arm her with the ritual knife before anything else.
 */
#include "crime/traps/matchbox_script.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/props/knife_detector_script.h"
#include "school/props/laptop_script.h"
#include "school/props/skull_script.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

class RitualPropsTest : public StagedSchoolTest {
protected:
    WeaponScript& RitualKnife() { return *The<SkullScript>().RitualKnife; }
    // Zeroing the fill only requests the knife, so the helper polls for up to a second until she
    // counts as armed. A failed ASSERT here leaves this helper alone; the calling test carries on.
    void DrawRitualKnife() {
        RitualKnife().Prompt->SetFill(kPromptY, 0);
        ASSERT_TRUE(RunUntil([&] { return Facet<ZelvireMethods>(Zelvire()).Armed(); }, 1));
    }
};

TEST_F(RitualPropsTest, ATorchTakenFromTheRackSwitchesTheStandOffWithItsPrompt) {
    Stage({});
    KnifeDetectorScript& stand = The<KnifeDetectorScript>();
    EXPECT_FALSE(stand.Prompt->IsEnabled());
    DrawRitualKnife();
    PlaceHer(stand.HeatingSpot->Position(), 90);
    RunFrames(2);
    ASSERT_TRUE(stand.Prompt->IsEnabled());

    stand.Blowtorches[2]->GetNode().SetParent(Facet<ZelvireRig>(Zelvire()).RightHand);
    RunFrames(2);
    EXPECT_FALSE(stand.IsEnabled());
    EXPECT_FALSE(stand.Prompt->IsEnabled());
    EXPECT_TRUE(stand.Prompt->Hidden);
    // Heating is no longer offered, so firing the prompt does nothing.
    stand.Prompt->SetFill(kPromptA, 0);
    RunFrames(2);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    EXPECT_EQ(stand.Timer, 0);
}

TEST_F(RitualPropsTest, ThePlainKnifeGivenToTheSkullIsOnlyPutBack) {
    Stage({});
    SkullScript& skull = The<SkullScript>();
    DrawRitualKnife();
    PlaceHer({12, 0, 30.4f}, 0);
    ASSERT_TRUE(RunUntil(
        [&] {
            // The fill is zeroed on each poll until the knife has left her hand.
            skull.Prompt->SetFill(kPromptA, 0);
            return !Facet<ZelvireMethods>(Zelvire()).Armed();
        },
        1));
    RunFrames();
    EXPECT_LT(Distance(RitualKnife().GetNode().Position(), skull.OriginalPosition), 0.01f);
    EXPECT_EQ(skull.FlameTimer, 0);
    EXPECT_EQ(skull.Timer, 0);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    Pass(11);
    EXPECT_FALSE(RitualKnife().Flaming);
}

TEST_F(RitualPropsTest, TheLaptopPlaysOnlyToHerAloneBeforeIt) {
    struct Case {
        const char* Name;
        Vec3 Offset;
        int Followers;
        bool Plays;
    };
    // From the laptop, which looks along +x.
    const Case cases[] = {
        {"with a follower", {1.2f, 0, 0}, 1, false},
        {"on its own side", {0.9f, 0, 0.5f}, 0, false},
        {"too far off", {2.6f, 0, 0}, 0, false},
        {"alone before it", {1.2f, 0, 0}, 0, true},
    };
    Stage({});
    LaptopScript& laptop = The<LaptopScript>();
    const Vec3 base = WithY(laptop.GetNode().Position(), 4);
    // The first and last cases share an offset, so only the follower count separates them. She is
    // moved six units along +x after each case, so that no case starts with her still in front of
    // the laptop.
    for (const Case& c : cases) {
        Facet<ZelvireMotion>(Zelvire()).Followers = c.Followers;
        PlaceHer(base + c.Offset, 270);
        RunFrames(2);
        EXPECT_EQ(laptop.React, c.Plays) << c.Name;
        PlaceHer(base + Vec3(6, 0, 0), 270);
    }
}

}  // namespace
}  // namespace zv
