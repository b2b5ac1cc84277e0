/*
 * Gets rid of bodies and weapons by incinerator, wood chipper and garden grave, then compares the
 * police ledger and the saved globals with what should be left. The tests go through the prompts
 * as a player does: Use holds a button at a prompt within reach, AwaitControl waits until she can
 * move again, and Pass lets time go by. Staging comes first, then the corpse, then her own place,
 * since prompts depend on where she stands and what she holds.
 */
#include "crime/bodies/body_part_script.h"
#include "crime/bodies/ragdoll_script.h"
#include "crime/cleaning/bucket_script.h"
#include "crime/disposal/garden_hole_script.h"
#include "crime/disposal/incinerator_script.h"
#include "crime/disposal/wood_chipper_script.h"
#include "crime/police/police_script.h"
#include "engine/input/input_state.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_school.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "state/globals/class_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

constexpr int kVictim = 6, kOther = 16;

class Disposal : public StagedSchoolTest {
protected:
    RagdollScript& Body() { return *Facet<StudentBody>(Student(kVictim)).Ragdoll; }
    WeaponScript& Weapon(int id) { return *Facet<ZelvireSchool>(Zelvire()).WeaponManager->Weapons[id]; }

    /// Holds a button of the prompt, which she must be able to reach from where she stands.
    void Use(PromptScript& prompt, int button) {
        ASSERT_TRUE(Await([&] { return prompt.IsAddressed() && prompt.Offers(button); }, 1));
        // A prompt numbers its buttons 0 to 3 in this order.
        constexpr Button kButtons[] = {Button::A, Button::B, Button::X, Button::Y};
        InputState::Current().Scripted.Buttons.Set(kButtons[button], true);
        RunSeconds(0.6f);
        // Letting go and running two frames makes the next Use a fresh press.
        InputState::Current().Scripted.Buttons.Set(kButtons[button], false);
        RunFrames(2);
    }
    void AwaitControl() {
        ASSERT_TRUE(Await([&] { return Facet<ZelvireActions>(Zelvire()).CanMove; }, 10));
    }
    /// The victim lies at her feet, and she takes hold of it by that button.
    void TakeBody(const Vec3& at, float yaw, int button) {
        LayCorpse(kVictim, at);
        // The place is reckoned from where the body really lies, not from the point asked for. She
        // stands 0.6 short of it along her own line of sight, so she faces it.
        PlaceHer(Flat(Body().Position()) - Euler(0, yaw, 0) * kForward * 0.6f, yaw);
        Use(*Body().Prompt, button);
        AwaitControl();
        // She goes to the point asked for with the body in hand, and the pause lets it come along.
        PlaceHer(at, yaw);
        Pass(1);
    }
};

TEST_F(Disposal, TheIncineratorClearsTheLedgerOnlyWhenLit) {
    ClassGlobals::PhysicalGrade = 1;
    Stage({kVictim, kOther});
    auto& incinerator = The<IncineratorScript>();
    // This corpse never goes into the fire, so the ledger must fall from 2 to 1 and not to 0.
    LayCorpse(kOther, InCorridor(0));
    TakeBody({-42.3f, 0, 20}, kEast, kPromptY);
    Use(*incinerator.Prompt, kPromptY);
    Pass(2.4f);
    Shot("incinerator_feeding");
    AwaitControl();
    Pass(0.5f);
    EXPECT_FALSE(Body().GetNode().IsActive());

    // One weapon is evidence, and the other goes in clean.
    Weapon(kShovelID).BePickedUp();
    Facet<ZelvireMethods>(Zelvire()).StainWeapon();
    Use(*incinerator.Prompt, kPromptY);
    Pass(2.2f);
    Weapon(kBatID).BePickedUp();
    ASSERT_TRUE(RunUntil(
        [&] {
            // A fill of 0 is a button held to the end. It is set again every frame until the
            // incinerator opens.
            if (!incinerator.Open) incinerator.Prompt->SetFill(kPromptY, 0);
            return incinerator.Open;
        },
        1));
    Pass(2.4f);
    // The body and both weapons are inside by now, yet nothing leaves the ledger before the fire
    // is lit.
    EXPECT_EQ(Police().Corpses, 2);
    EXPECT_EQ(Police().BloodyWeapons, 1);
    EXPECT_FALSE(StudentGlobals::GetStudentMissing(kVictim));

    Use(*incinerator.Prompt, kPromptA);
    EXPECT_EQ(Police().Corpses, 1);
    ASSERT_EQ(Police().CorpseList.Size(), 1);
    EXPECT_EQ(Police().CorpseList[0]->StudentID, kOther);
    EXPECT_EQ(Police().BloodyWeapons, 0);
    // Only the stained shovel counts here. The bat went in clean, yet it too is gone from the
    // weapon manager.
    EXPECT_EQ(Police().IncineratedWeapons, 1);
    EXPECT_FALSE(Facet<ZelvireSchool>(Zelvire()).WeaponManager->Weapons[kBatID]);
    EXPECT_TRUE(StudentGlobals::GetStudentMissing(kVictim));
    // Student ids start at 1, so lighting the fire must not report an id of 0 as missing.
    EXPECT_FALSE(StudentGlobals::GetStudentMissing(0));

    Pass(3);
    Shot("incinerator_burning");
    EXPECT_TRUE(incinerator.IsBurning());
    EXPECT_FALSE(incinerator.Prompt->IsEnabled());
    // As a lesson does.
    incinerator.Timer -= 60;
    Pass(0.2f);
    EXPECT_FALSE(incinerator.IsBurning() || incinerator.Ready || incinerator.Panel->IsActive());
}

TEST_F(Disposal, BodyPartsBurnOneByOne) {
    Stage({kVictim});
    auto& incinerator = The<IncineratorScript>();
    LayCorpse(kVictim, {-45, 0, 20});
    Body().Dismember();
    Pass(1);
    // She was never near it.
    EXPECT_EQ(Facet<ZelvireMotion>(Zelvire()).NearBodies, 0);
    PlaceHer({-42, 0, 20}, kEast);
    The<BodyPartScript>().GetNode().Get<PickUpScript>()->BePickedUp();
    Use(*incinerator.Prompt, kPromptY);
    Pass(2.2f);
    // One part already lies inside and is still counted; the count falls from 6 to 5 only when the
    // fire is lit.
    EXPECT_EQ(Police().BodyParts, 6);
    Use(*incinerator.Prompt, kPromptA);
    EXPECT_EQ(Police().BodyParts, 5);
    EXPECT_TRUE(incinerator.LimbList.Contains(kVictim));
}

TEST_F(Disposal, TheChipperRunsOnlyOverAnEmptyBucketAndLetsItGoFull) {
    Stage({kVictim});
    auto& chipper = The<WoodChipperScript>();
    const Vec3 front = chipper.DumpPoint->Position();
    TakeBody(front - kForward * 0.3f, 0, kPromptB);
    Use(*chipper.Prompt, kPromptY);
    Pass(5);
    Shot("chipper_feeding");
    AwaitControl();
    Pass(0.5f);
    EXPECT_TRUE(chipper.Occupied);
    // With a body inside and no bucket in place there is nothing to press, so it cannot run yet.
    EXPECT_FALSE(chipper.Prompt->OffersAny());

    BucketScript& bucket = The<BucketScript>();
    PickUpScript& carried = *bucket.GetNode().Get<PickUpScript>();
    PlaceHer(chipper.BucketPoint->Position() - kForward, 0);
    carried.BePickedUp();
    Use(*chipper.BucketPrompt, kPromptA);
    PlaceHer(front + kRight * 0.5f, 0);
    // Loading the body has not changed the ledger; only the finished shredding does.
    EXPECT_EQ(Police().Corpses, 1);
    Use(*chipper.Prompt, kPromptA);
    Pass(5);
    Shot("chipper_shredding");
    ASSERT_TRUE(Await([&] { return !chipper.Shredding; }, 6));

    EXPECT_EQ(Police().Corpses, 0);
    EXPECT_TRUE(StudentGlobals::GetStudentMissing(kVictim));
    // The chipper must let go of the bucket as well as the body, or she could not pick the full
    // bucket up again below.
    EXPECT_FALSE(chipper.Occupied || chipper.Bucket);
    EXPECT_TRUE(bucket.Full);
    EXPECT_EQ(bucket.Bloodiness, 100);
    PlaceHer(chipper.BucketPoint->Position() - kForward, 0);
    Use(*carried.Prompt, kPromptY);
    EXPECT_EQ(Facet<ZelvireHands>(Zelvire()).PickUp, carried);
}

TEST_F(Disposal, AGraveTakesABodyThatHasComeToRestAndStaysShut) {
    Stage({kVictim});
    auto& hole = The<GardenHoleScript>();
    const Vec3 middle = hole.GetNode().Position();
    Weapon(kShovelID).BePickedUp();
    PlaceHer(middle + kForward, 180);
    Pass(0.3f);
    // She holds the shovel and faces the hole, but from this side it is not offered. The opposite
    // side, taken next, is the one that works.
    EXPECT_FALSE(hole.Prompt->IsEnabled());

    PlaceHer(middle - kForward * 1.2f, 0);
    Use(*hole.Prompt, kPromptA);
    Pass(1.5f);
    Shot("grave_digging");
    Pass(0.8f);
    Shot("grave_flinging");
    AwaitControl();
    EXPECT_EQ(hole.Prompt->LabelText(kPromptA), "     Fill");

    // She steps aside first, so that the corpse has room to fall into the hole.
    PlaceHer(middle + Vec3(0.9f, 0, -1.1f), -40);
    LayCorpse(kVictim, middle - kForward * 0.6f);
    // The label changes from Fill to Bury only for a body in the hole that has come to rest, so
    // the test waits for that before it reads the label.
    ASSERT_TRUE(Await([&] { return Body().Settled; }, 8));
    Shot("grave_open");
    EXPECT_EQ(hole.Prompt->LabelText(kPromptA), "     Bury");
    Use(*hole.Prompt, kPromptA);
    Pass(2);
    Shot("grave_burying");
    AwaitControl();
    EXPECT_EQ(Police().Corpses, 0);
    EXPECT_TRUE(Police().CorpseList.IsEmpty());
    EXPECT_EQ(hole.VictimID, kVictim);
    EXPECT_TRUE(Weapon(kShovelID).GetNode().IsActive());
    EXPECT_TRUE(SchoolGlobals::GetGardenGraveOccupied(hole.ID));

    // Staging again builds the school from the saved globals, and the occupied grave must then
    // stay disabled.
    Stage({});
    EXPECT_FALSE(The<GardenHoleScript>().IsEnabled());
}

}  // namespace
}  // namespace zv
