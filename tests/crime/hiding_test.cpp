/*
 * Plays through luring a student into the tranquilizer trap and through the places that hide a
 * body, a weapon or the player herself. Kidnapping's Lure builds the whole precondition by writing
 * state directly, so its tests start at the moment of the check or the attack. The Hiding tests
 * work the props through held prompt buttons and then read the prop, her hands and the police
 * counts. Where one button has several meanings, the state of the prop and what she holds decide
 * which applies, so the order of presses matters.
 */
#include "crime/bodies/body_part_script.h"
#include "crime/bodies/ragdoll_script.h"
#include "crime/hiding/container_script.h"
#include "crime/hiding/hide_collider_script.h"
#include "crime/hiding/hiding_spot_script.h"
#include "crime/hiding/tranq_case_script.h"
#include "crime/hiding/tranq_detector_script.h"
#include "crime/hiding/trash_can_script.h"
#include "crime/police/police_script.h"
#include "crime/traps_test.h"
#include "engine/navigation/mover.h"
#include "engine/render/projector.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/widgets.h"
#include "player/attacks/attack_manager_script.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_menu_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/doors/door_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_talk.h"
#include "state/globals/club_globals.h"
#include "state/globals/school_globals.h"

namespace zv {
namespace {

class Kidnapping : public TrapsTest {
protected:
    // Returns the student standing 0.8 ahead of her in z, with the same yaw. Following is recorded
    // on both sides: the student's flag, routine and path target, and her own Follower and
    // Followers count. The detector's door is shut, the syringe is in her hands, and TheftTimer is
    // zeroed after the pick-up. Three frames let the scripts take all this in.
    StudentScript& Lure(int id) {
        ClassGlobals::BiologyGrade = 1;
        Stage({id});
        Facet<ZelvireSchool>(Zelvire()).Inventory->Tranquilizer = true;
        StudentScript& victim = Stand(id, {27.6f, 0, 27}, 0);
        PlaceHer({27.6f, 0, 26.2f}, 0);
        Facet<StudentTalk>(victim).Following = true;
        Facet<StudentDay>(victim).Routine = false;
        Facet<StudentBody>(victim).Pathfinding->Target = Facet<Behaviour>(Zelvire()).GetNode();
        Facet<ZelvireHands>(Zelvire()).Follower = victim;
        Facet<ZelvireMotion>(Zelvire()).Followers = 1;
        The<TranqDetectorScript>().Door->CloseDoor();
        Weapon(kSyringeID).BePickedUp();
        Facet<ZelvireMotion>(Zelvire()).TheftTimer = 0;
        RunFrames(3);
        return victim;
    }
};

TEST_F(Kidnapping, TheCheckFailsForABoyAFullBasementOrAnAttackElsewhere) {
    StudentScript& victim = Lure(2);
    auto& zone = The<TranqDetectorScript>();
    // Two frames run first, so that the check sees the state just written; the verdict is read
    // from CanTranq.
    const auto passes = [&] {
        RunFrames(2);
        zone.TranqCheck();
        return Facet<ZelvireState>(Zelvire()).CanTranq;
    };
    Facet<StudentIdentity>(victim).Male = true;
    EXPECT_FALSE(passes());
    EXPECT_EQ(zone.KidnappingLabel->Text, "You cannot kidnap male students at this point in time.");
    Facet<StudentIdentity>(victim).Male = false;
    SchoolGlobals::KidnapVictim = 5;
    EXPECT_FALSE(passes());
    SchoolGlobals::KidnapVictim = 0;
    // The basement is free again here, so being in the corridor is what makes the next check fail.
    RunFrames(2);
    PlaceHer(InCorridor(0), 0);
    EXPECT_FALSE(passes());
    PlaceHer({27.6f, 0, 26.2f}, 0);
    // The passing check comes last because it uses up the tranquilizer and disables the door.
    EXPECT_TRUE(passes());
    EXPECT_FALSE(zone.Door->IsEnabled());
    EXPECT_FALSE(Facet<ZelvireSchool>(Zelvire()).Inventory->Tranquilizer);
}

TEST_F(Kidnapping, TheSyringePutsHerToSleepInEitherStyleAndStaysClean) {
    for (const bool sanity_based : {false, true}) {
        SCOPED_TRACE(sanity_based);
        StudentScript& victim = Lure(2);
        Facet<ZelvireState>(Zelvire()).SanityBased = sanity_based;
        // The comma operator empties the X prompt at each poll and discards that result; the value
        // RunUntil tests is Attacking.
        ASSERT_TRUE(RunUntil(
            [&] {
                return Facet<StudentBody>(victim).Prompt->SetFill(kPromptX, 0),
                       Facet<ZelvireActions>(Zelvire()).Attacking;
            },
            1));
        ASSERT_TRUE(AwaitControl(8));
        Pass(1);
        EXPECT_TRUE(Facet<StudentFate>(victim).Tranquil);
        EXPECT_EQ(Facet<ZelvireMotion>(Zelvire()).Followers, 0);
        EXPECT_FALSE(Facet<ZelvireState>(Zelvire()).CanTranq || Facet<ZelvireSchool>(Zelvire()).AttackManager->Stealth);
        const WeaponScript& syringe = Weapon(kSyringeID);
        EXPECT_EQ(syringe.Type, WeaponType::Knife);
        EXPECT_FALSE(syringe.Blood->IsEnabled());
        // A sleeping victim is neither a corpse nor evidence, so both police counts stay at 0.
        EXPECT_EQ(Police().Corpses, 0);
        EXPECT_EQ(Police().MurderWeapons, 0);
    }
}

using Hiding = TrapsTest;

TEST_F(Hiding, ABodyInAClosetIsHiddenOnceAndOnlyWhileTheDoorIsShut) {
    Stage({2});
    const auto doors = GetScene().FindAll<DoorScript>();
    // HidingSpot serves as the predicate, applied through the pointers in the list. The first star
    // yields the DoorScript pointer, the second the door itself, so the scene has to contain such
    // a door.
    DoorScript& door = **std::ranges::find_if(doors, &DoorScript::HidingSpot);
    door.CloseDoor();
    const Vec3 inside = door.HideCollider->GetNode().Position() - kUp;
    Stand(2, inside, 0);
    // A living student behind the shut door does not count as a hidden corpse.
    EXPECT_EQ(Police().HiddenCorpses, 0);
    door.OpenDoor();
    LayCorpse(2, inside);
    door.CloseDoor();
    // Time passes before the count is read, so a body counted repeatedly would show up as more
    // than 1.
    Pass(3);
    EXPECT_EQ(Police().HiddenCorpses, 1);
    door.OpenDoor();
    Pass(1);
    EXPECT_EQ(Police().HiddenCorpses, 0);
}

TEST_F(Hiding, SheStepsBehindTheCurtainAndOutAgain) {
    Stage({2});
    auto& spot = The<HidingSpotScript>();
    StandAt(spot.GetNode(), kForward);
    ASSERT_TRUE(Hold(Button::A, [&] { return Facet<ZelvireActions>(Zelvire()).Hiding; }));
    Pass(1);
    EXPECT_LT(spot.Spot->DistanceTo(Facet<ZelvireMethods>(Zelvire()).Position()), 0.1f);
    Shot("hiding");
    // The seeker stands 2 in front of the spot, turned by 180 degrees to face it, and is not moved
    // again. The same sight test therefore gives false while she hides and true once she has
    // stepped out.
    StudentScript& seeker = Stand(2, spot.Spot->TransformPoint(kForward * 2.0f), spot.Spot->EulerAngles().y + 180);
    EXPECT_FALSE(Facet<StudentMethods>(seeker).CanSeeObject(Facet<Behaviour>(Zelvire()).GetNode(),
                                                            Facet<ZelvireMethods>(Zelvire()).HeadPosition()));
    ShotOf("wardrobe", spot.Spot->Position() + kUp, spot.Spot->Forward() * 2.2f + spot.Spot->Right() * -0.6f);
    Press(Button::B);
    EXPECT_TRUE(AwaitControl(2));
    EXPECT_LT(spot.Exit->DistanceTo(Facet<ZelvireMethods>(Zelvire()).Position()), 0.2f);
    RunSeconds(0.5f);
    EXPECT_TRUE(Facet<StudentMethods>(seeker).CanSeeObject(Facet<Behaviour>(Zelvire()).GetNode(),
                                                           Facet<ZelvireMethods>(Zelvire()).HeadPosition()));
}

TEST_F(Hiding, TheTrashCanKeepsAWeaponAndGivesItBack) {
    Stage({});
    auto& can = The<TrashCanScript>();
    // With empty hands and an empty can there is nothing to do, so the A prompt is hidden.
    EXPECT_TRUE(can.Prompt->HideButton[kPromptA]);
    DrawKnife();
    StandAt(can.GetNode(), kForward * -0.9f);
    ASSERT_TRUE(Hold(Button::A, [&] { return can.Occupied; }));
    EXPECT_FALSE(Facet<ZelvireMethods>(Zelvire()).Armed());
    Pass(1);
    ShotOf("trash_can", can.GetNode().Position() + kUp * 0.6f, {-2.5f, 1, -1});
    EXPECT_LT(can.GetNode().DistanceTo(Weapon(kKnifeID).GetNode()), 0.8f);
    // The same button now works the other way: with the can occupied and her hands empty, A
    // returns the knife.
    EXPECT_TRUE(Hold(Button::A, [&] { return Weapon(kKnifeID).IsEquipped(); }));
    EXPECT_FALSE(can.Occupied);
}

TEST_F(Hiding, TheCelloCaseCarriesALargeWeaponButNotAKnife) {
    ClubGlobals::Club = ClubType::LightMusic;
    Stage({});
    auto& box = The<ContainerScript>();
    StandAt(box.GetNode(), kForward * -1.1f);
    ASSERT_TRUE(Hold(Button::A, [&] { return box.Open; }));
    DrawKnife();
    // The case is open and empty, so it is the knife that hides the B prompt.
    EXPECT_TRUE(box.Prompt->HideButton[kPromptB]);
    Weapon(kBatID).BePickedUp();
    ASSERT_TRUE(Hold(Button::B, [&] { return box.Contents == 1; }));
    ShotOf("cello_open", box.GetNode().Position(), box.GetNode().TransformDirection({-1, 0.6f, -1.5f}));
    ASSERT_TRUE(Hold(Button::A, [&] { return !box.Open; }));
    // Y depends on the lid: on a closed case it puts the case on her, on an open one it takes
    // something out, as the end of this test does.
    ASSERT_TRUE(Hold(Button::Y, [&] { return Facet<ZelvireHands>(Zelvire()).Container == box; }));

    PlaceHer(InCorridor(0), kEast);
    Pass(1);
    Shot("cello_worn");
    box.Drop();
    Pass(2);
    EXPECT_NEAR(box.GetNode().Position().y, 0.5f, 0.05f);
    ASSERT_TRUE(Hold(Button::A, [&] { return box.Open; }));
    EXPECT_TRUE(Hold(Button::Y, [&] { return Weapon(kBatID).IsEquipped(); }));
    EXPECT_EQ(box.Contents, 0);
}

TEST_F(Hiding, TheCelloCaseTakesOneOfEachPartAndGivesThemBackInOrder) {
    ClubGlobals::Club = ClubType::LightMusic;
    Stage({2, 3});
    auto& box = The<ContainerScript>();
    for (const int id : {2, 3}) {
        LayCorpse(id, InCorridor(id));
        Facet<StudentBody>(Student(id)).Ragdoll->Dismember();
    }
    Pass(1);
    // Finds a severed part by its owner and type; a missing part throws, which fails the test at
    // once instead of handing back a null reference.
    const auto part = [&](int id, BodyPartType type) -> PickUpScript& {
        for (BodyPartScript* piece : GetScene().FindAll<BodyPartScript>()) {
            if (piece->StudentID == id && piece->Type == type) return *piece->GetNode().Get<PickUpScript>();
        }
        throw std::runtime_error("no such part");
    };
    StandAt(box.GetNode(), kForward * -1.1f);
    ASSERT_TRUE(Hold(Button::A, [&] { return box.Open; }));
    for (const BodyPartType type : {BodyPartType::RightLeg, BodyPartType::Head, BodyPartType::Torso}) {
        part(2, type).BePickedUp();
        const int before = box.Contents;
        ASSERT_TRUE(Hold(Button::B, [&] { return box.Contents == before + 1; }));
    }
    // One head is already inside, so a second is refused although it is another student's. An arm
    // is accepted because no left arm has been stored.
    part(3, BodyPartType::Head).BePickedUp();
    RunFrames(2);
    EXPECT_TRUE(box.Prompt->HideButton[kPromptB]);
    part(3, BodyPartType::LeftArm).BePickedUp();
    RunFrames(2);
    EXPECT_FALSE(box.Prompt->HideButton[kPromptB]);
    Facet<ZelvireMethods>(Zelvire()).EmptyHands();

    // The parts went in as leg, head, torso and come out as head, torso, leg, so the order is the
    // case's own and not that of storing. Contents falls from 3 to 0, and her hands are emptied
    // after each part to make room for the next.
    for (const BodyPartType type : {BodyPartType::Head, BodyPartType::Torso, BodyPartType::RightLeg}) {
        const int before = box.Contents;
        ASSERT_TRUE(Hold(Button::Y, [&] { return box.Contents == before - 1; }));
        ASSERT_TRUE(Facet<ZelvireHands>(Zelvire()).PickUp);
        EXPECT_EQ(Facet<ZelvireHands>(Zelvire()).PickUp->BodyPart->Type, type);
        Facet<ZelvireMethods>(Zelvire()).EmptyHands();
    }
    RunFrames(2);
    EXPECT_TRUE(box.Prompt->HideButton[kPromptY]);
}

}  // namespace
}  // namespace zv
