/*
 * Has her take, drop and use weapons, gloves, masks and a uniform in a school staged with an empty
 * cast list, and checks her hands, the police counts and the weapons' own state. Take calls the
 * weapon's pick-up directly, whereas Use goes through the prompt with a held button. Tests that
 * need a club set it before Begin, so that the school is staged with it in force.
 */
#include "crime/police/police_script.h"
#include "engine/input/input_state.h"
#include "engine/render/projector.h"
#include "engine/scene/behaviour.h"
#include "player/items/glove_script.h"
#include "player/items/mask_script.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_menu_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_state.h"
#include "state/globals/club_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

class ThingsInHandTest : public StagedSchoolTest {
protected:
    void Begin() {
        Stage({});
        PlaceHer(InCorridor(0), kEast);
    }
    WeaponScript& Take(int id) {
        WeaponScript& weapon = *The<WeaponManagerScript>().Weapons[id];
        weapon.BePickedUp();
        RunFrames(2);
        return weapon;
    }
    /// Brings the prompt's object before her and holds its button.
    void Use(PromptScript& prompt, Button button) {
        // The offset is in her own space, 0.9 up and 0.8 ahead, so it works whichever way she
        // faces. The 0.7 second hold outlasts the half second that a circle takes to drain.
        prompt.GetNode().SetPosition(Facet<Behaviour>(Zelvire()).GetNode().TransformPoint({0, 0.9f, 0.8f}));
        InputState::Current().Scripted.Buttons.Set(button, true);
        RunSeconds(0.7f);
        InputState::Current().Scripted.Buttons.Set(button, false);
        RunFrames(3);
    }
    Node& Named(std::string_view name) { return *GetScene().Find(name); }
};

TEST_F(ThingsInHandTest, EveryWeaponCanBeTakenAndComesToRestOnTheFloor) {
    Begin();
    // Relies on the ids from the knife to the heart wand running without a gap, with a weapon
    // behind each.
    for (int id = kKnifeID; id <= kHeartWandID; ++id) {
        WeaponScript& weapon = Take(id);
        EXPECT_EQ(weapon.WeaponID, id);
        // Slot 1 is free each time because the weapon before was dropped.
        EXPECT_EQ(Facet<ZelvireHands>(Zelvire()).Equipped, weapon.Concealable ? 1 : kLargeWeaponSlot) << id;
        weapon.Drop();
        // Steps on, so that the next weapon does not land on the one just dropped.
        Facet<Behaviour>(Zelvire()).GetNode().Translate(kForward * 0.9f);
    }
    Pass(5.5f);
    for (int id = kKnifeID; id <= kHeartWandID; ++id) {
        const WeaponScript& weapon = *The<WeaponManagerScript>().Weapons[id];
        EXPECT_NEAR(weapon.GetNode().Position().y, 0.15f, 0.17f) << id;
        EXPECT_TRUE(weapon.MyRigidbody->IsKinematic()) << id;
    }
}

TEST_F(ThingsInHandTest, DroppingAPocketedWeaponKeepsTheOtherInItsSlot) {
    Begin();
    // The order matters: the knife is taken first and gets slot 1, and the shears get slot 2.
    WeaponScript &knife = Take(kKnifeID), &shears = Take(kShearsID);
    while (Facet<ZelvireHands>(Zelvire()).Weapon[1]) Facet<ZelvireMethods>(Zelvire()).DropWeapon(1);
    EXPECT_EQ(knife.GetNode().Parent(), nullptr);
    EXPECT_TRUE(Facet<ZelvireHands>(Zelvire()).Weapon[2] == shears);
    EXPECT_FALSE(Facet<ZelvireMethods>(Zelvire()).Armed() || shears.GetNode().IsActive());

    WeaponScript& axe = Take(kAxeID);
    while (Facet<ZelvireHands>(Zelvire()).Weapon[2]) Facet<ZelvireMethods>(Zelvire()).DropWeapon(2);
    EXPECT_EQ(axe.GetNode().Parent(), nullptr);
}

TEST_F(ThingsInHandTest, TheLedgerFollowsBloodyWeaponsAndSkipsBurntOnes) {
    Begin();
    auto& manager = The<WeaponManagerScript>();
    WeaponScript& shears = Take(kShearsID);
    // The stain is charged to whoever is the target, here student 5, whose entry in the ledger is
    // read below.
    Facet<ZelvireHands>(Zelvire()).TargetStudent = Student(5);
    Facet<ZelvireMethods>(Zelvire()).StainWeapon();
    shears.Drop();
    EXPECT_EQ(Police().BloodyWeapons, 1);
    Take(kShearsID);
    // The count is of bloody weapons left lying: dropping one adds it and taking it up again
    // removes it.
    EXPECT_EQ(Police().BloodyWeapons, 0);

    // Leaves an empty entry in Weapons, which the calls below have to step over.
    manager.Weapons[kKnifeID]->GetNode().Destroy();
    RunFrames();
    manager.UpdateLabels();
    manager.CheckWeapons();
    EXPECT_EQ(manager.MurderWeapons, 1);
    EXPECT_EQ(manager.Victims[5], kHerFingerprints);
    manager.CleanWeapons();
    manager.CheckWeapons();
    EXPECT_EQ(manager.MurderWeapons + manager.Fingerprints + manager.Victims[5], 0);
}

TEST_F(ThingsInHandTest, AClubsToolsAlarmNobodyInAMembersHands) {
    ClubGlobals::Club = ClubType::Sports;
    Begin();
    // The left side of || runs first, so the weapon is in her hands before the warning is read.
    EXPECT_FALSE(Take(kBatID).Suspicious || Facet<ZelvireState>(Zelvire()).WeaponWarning);
    EXPECT_TRUE(Take(kShovelID).Suspicious && Facet<ZelvireState>(Zelvire()).WeaponWarning);
}

TEST_F(ThingsInHandTest, TheSawsFourCutsCostSanityAndSoakHer) {
    Begin();
    WeaponScript& saw = Take(kBuzzSawID);
    saw.Dismember();
    ASSERT_TRUE(RunUntil([&] { return !saw.Dismembering; }, 7));
    EXPECT_EQ(Facet<ZelvireMethods>(Zelvire()).Sanity(), 80);
    EXPECT_EQ(Facet<ZelvireMethods>(Zelvire()).Bloodiness(), 100);
    EXPECT_TRUE(saw.Evidence);
}

TEST_F(ThingsInHandTest, ADramaMemberWearsGlovesAndAMask) {
    ClubGlobals::Club = ClubType::Drama;
    Begin();
    auto& gloves = The<GloveScript>();
    // Membership alone is not enough: in the robe the gloves stay off.
    Facet<ZelvireMotion>(Zelvire()).Schoolwear = SchoolwearType::Robe;
    Use(*gloves.Prompt, Button::A);
    EXPECT_FALSE(Facet<ZelvireState>(Zelvire()).Gloved);
    Facet<ZelvireMotion>(Zelvire()).Schoolwear = SchoolwearType::Uniform;
    Use(*gloves.Prompt, Button::A);
    // Gloved, she leaves an id of 0 and not her own.
    EXPECT_EQ(Take(kKnifeID).FingerprintID, 0);

    const std::vector<MaskScript*> masks = GetScene().FindAll<MaskScript>();
    Use(*masks[2]->Prompt, Button::A);
    EXPECT_TRUE(Facet<ZelvireHands>(Zelvire()).Mask == masks[2]);
    EXPECT_FALSE(masks[0]->Prompt->Offers(kPromptA));
    The<WeaponMenuScript>().DropMask();
    EXPECT_TRUE(masks[0]->Prompt->Offers(kPromptA));

    // A carried thing takes the place of a drawn weapon, and the other way round.
    PlaceHer(InCorridor(6), kEast);
    Use(*masks[0]->Prompt, Button::Y);
    // The knife is put away, not lost: it stays in slot 1 though she is no longer armed.
    EXPECT_TRUE(Facet<ZelvireHands>(Zelvire()).PickUp && !Facet<ZelvireMethods>(Zelvire()).Armed() &&
                Facet<ZelvireHands>(Zelvire()).Weapon[1]);
    Take(kBatID);
    EXPECT_FALSE(Facet<ZelvireHands>(Zelvire()).PickUp);
    EXPECT_EQ(masks[0]->GetNode().Parent(), nullptr);
}

TEST_F(ThingsInHandTest, TheSpareUniformIsOfferedOnceAndOnlyWhileSheIsBloody) {
    Begin();
    // A Ref turns false once its object is destroyed, which is how the test sees that the uniform
    // is used up.
    const Ref<PromptScript> spare = Named("SpareUniform").Get<PromptScript>();
    Use(*spare, Button::A);
    ASSERT_TRUE(spare);
    Facet<ZelvireMethods>(Zelvire()).SetBloodiness(40);
    Use(*spare, Button::A);
    EXPECT_FALSE(spare);
    EXPECT_EQ(Facet<ZelvireMethods>(Zelvire()).Bloodiness(), 0);
    EXPECT_TRUE(Named("BloodyUniform(Clone)").Get<PickUpScript>()->Evidence);
}

}  // namespace
}  // namespace zv
