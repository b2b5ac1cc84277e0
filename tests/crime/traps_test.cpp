/*
 * Runs the smaller traps and thefts from the first prompt to their result: poisoned lunches,
 * thrown matches, the blowtorch, the fountain and picking the nurse's pocket. Each test stages the
 * students it needs, stands her where a prompt can be worked and holds a button until a state flag
 * turns, then lets time pass and checks both the effect and that she gets control back. The pocket
 * tests share a fixture whose Begin brings the minigame up, so that each of them starts with it
 * open.
 */
#include "crime/traps_test.h"
#include "school/manager/student_manager_script.h"

#include "crime/disposal/fountain_script.h"
#include "crime/traps/matchbox_script.h"
#include "crime/traps/pickpocket_minigame_script.h"
#include "crime/traps/pickpocket_script.h"
#include "crime/traps/poison_script.h"
#include "engine/render/particle_system.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/widgets.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/doors/cabinet_door_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_fate.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"

namespace zv {
namespace {

using Traps = TrapsTest;

TEST_F(Traps, StolenPoisonGoesIntoALunchOnce) {
    Stage({kRinakaID});
    InventoryScript& inventory = *Facet<ZelvireSchool>(Zelvire()).Inventory;
    EXPECT_FALSE(The<PoisonScript>().GetNode().IsActive());
    StandAt(Find("Rat Poison"), kForward * 0.9f);
    Shot("rat_poison");
    EXPECT_TRUE(Hold(Button::A, [&] { return inventory.RatPoison; }));
    StandAt(Find("Lethal Poison"), kForward * 0.9f);
    Shot("lethal_poison");
    ASSERT_TRUE(Hold(Button::A, [&] { return inventory.LethalPoison; }));
    // With both poisons in hand the lethal one still can't go into this lunch, while the next
    // steps use the same button on Bento_33.
    EXPECT_TRUE(PromptOf("Bento_1").HideButton[kPromptB]);

    StandAt(Find("Bento_33"), kForward * 0.8f);
    ASSERT_TRUE(Hold(Button::B, [&] { return Facet<ZelvireActions>(Zelvire()).Poisoning; }));
    // The bottle is a prop that shows only during the middle of the movement: hidden as the
    // poisoning starts, visible three seconds in and hidden again once she has control.
    EXPECT_FALSE(Facet<ZelvireRig>(Zelvire()).Poisons[kLethalPoison]->IsActive());
    Pass(3);
    EXPECT_TRUE(Facet<ZelvireRig>(Zelvire()).Poisons[kLethalPoison]->IsActive());
    ShotOf("poisoning", Find("Bento_33").Position(), {-1.5f, 0.7f, 0.2f});
    EXPECT_TRUE(AwaitControl(4));
    EXPECT_FALSE(Facet<ZelvireRig>(Zelvire()).Poisons[kLethalPoison]->IsActive());
    EXPECT_TRUE(Facet<StudentMishaps>(Student(kRinakaID)).Lethal);
    // The prompt goes off after one dose, which keeps the same lunch from being poisoned twice.
    EXPECT_FALSE(PromptOf("Bento_33").IsEnabled());

    StandAt(Find("Bento_1"), kForward * 0.8f);
    ASSERT_TRUE(Hold(Button::A, [&] { return Facet<ZelvireActions>(Zelvire()).Poisoning; }));
    // The rat poison is spent as soon as the poisoning starts, while the student is not yet marked
    // by it.
    EXPECT_FALSE(inventory.RatPoison);
    EXPECT_FALSE(Facet<StudentMishaps>(Student(kRavozaID)).Emetic);

    EXPECT_TRUE(AwaitControl(7));
    // She is moved away to the corridor before the clock jumps, and the victim then has up to
    // sixty seconds to die of the marked lunch.
    PlaceHer(InCorridor(0), 0);
    SkipTo(13.1f);
    EXPECT_TRUE(Await([&] { return Facet<StudentFate>(Student(kRinakaID)).DeathType == DeathType::Poison; }, 60));
}

TEST_F(Traps, AMatchBurnsOnlyTheSoaked) {
    Stage({2});
    StandAt(Find("PoisonShelf Place"), {-0.6f, 0, 0.9f});
    // The first call finds the spot in front of the shelf; this one keeps her there and turns her
    // to the matchbox itself.
    StandFacing(Facet<ZelvireMethods>(Zelvire()).Position(), Find("Matchbox").Position());
    ASSERT_TRUE(Hold(Button::Y, [&] { return static_cast<bool>(Facet<ZelvireHands>(Zelvire()).PickUp); }));
    StudentScript& victim = Stand(2, InCorridor(2.2f), kEast);
    PlaceHer(InCorridor(0), kEast);
    // The dry round has to come first: the same student is used twice, and one already burning
    // from the soaked round could not show that a match leaves the dry alone.
    for (const bool soaked : {false, true}) {
        Facet<StudentMishaps>(victim).Gas = soaked;
        Pass(1.3f);
        ShotOf("arc", InCorridor(1.2f) + kUp, {0, 0.4f, -2.4f});
        ASSERT_TRUE(Hold(Button::A, [&] { return Facet<ZelvireActions>(Zelvire()).Flicking; }));
        ASSERT_TRUE(AwaitControl(3));
        EXPECT_EQ(Facet<StudentMishaps>(victim).Burning, soaked);
    }
    ShotOf("burning", InCorridor(1.2f) + kUp, {0, 0.4f, -2.4f});
    // After seven seconds no thrown match may be left in the scene.
    Pass(7);
    EXPECT_TRUE(GetScene().FindAll<MatchScript>().empty());
}

TEST_F(Traps, TheBlowtorchSealsACorpseInFiveSeconds) {
    Stage({2});
    LayCorpse(2, InCorridor(0));
    Find("Blowtorch").Get<PickUpScript>()->BePickedUp();
    const Vec3 body = Facet<StudentBody>(Student(2)).Ragdoll->Position();
    // The body's height is dropped to the floor for her own place, while she still faces the body
    // where it really lies.
    StandFacing(WithY(body, 0) - kRight * 0.9f, body);
    ASSERT_TRUE(Hold(Button::A, [&] { return Facet<ZelvireState>(Zelvire()).Cauterizing; }));
    // This wait is meant to run out. It uses up 4.5 seconds without control coming back, and the
    // one below allows one more, so the sealing must end between about 4.5 and 5.5 seconds after
    // the hold.
    EXPECT_FALSE(AwaitControl(4.5f));
    ShotOf("blowtorch", body + kUp * 0.3f, {0, 0.8f, -1.7f});
    EXPECT_TRUE(AwaitControl(1));
    EXPECT_TRUE(Facet<StudentBody>(Student(2)).Ragdoll->Cauterized);
}

TEST_F(Traps, TheFountainSplashesFromThreeSecondsToNine) {
    Stage({2});
    auto& fountain = The<FountainScript>();
    const Node& spot = *Manager().FountainSpot;
    // The student takes both the place and the yaw of the spot, and she then stands 0.8 behind it.
    Facet<StudentMethods>(Stand(2, spot.Position(), spot.EulerAngles().y)).OfferDrowning();
    StandAt(spot, kForward * -0.8f);
    ASSERT_TRUE(Hold(Button::A, [&] { return fountain.Drowning; }));
    EXPECT_EQ(fountain.EventSubtitle->Text, "Hey, what are you -");
    EXPECT_FALSE(fountain.Splashes->IsPlaying());
    // The splashes are sampled three times: just after the start, about five seconds in and about
    // 9.5 seconds in. Only the middle sample may find them playing.
    Pass(5);
    EXPECT_TRUE(fountain.Splashes->IsPlaying());
    Shot("fountain", Student(2), {2.4f, 1.5f, -0.6f});
    Pass(4.5f);
    EXPECT_FALSE(fountain.Splashes->IsPlaying());
}

class Pickpocketing : public TrapsTest {
protected:
    PickpocketMinigameScript& Game() { return The<PickpocketMinigameScript>(); }
    void Begin() {
        Stage({kNurseID});
        StudentScript& nurse = Student(kNurseID);
        PickpocketScript& pocket = *Facet<Behaviour>(nurse).GetNode().GetInChildren<PickpocketScript>();
        // The two waits start the hold at the same point of the pocket's cycle in every run: the
        // prompt must first have gone off, and Timer must then stand above 0.6. A hold begun at an
        // arbitrary moment could lose the prompt halfway.
        ASSERT_TRUE(Await([&] { return !pocket.Prompt->IsEnabled(); }, 30));
        ASSERT_TRUE(Await([&] { return pocket.Timer > 0.6f; }, 30));
        StandAt(Facet<Behaviour>(nurse).GetNode(), kForward * -0.8f);
        ASSERT_TRUE(Hold(Button::A, [&] { return Game().Show; }));
    }
    // ButtonID counts from one and is zero while no button is asked for, so an ID of 3 gives the
    // Button of value 2.
    Button AwaitButton() {
        EXPECT_TRUE(RunUntil([&] { return Game().ButtonID != 0; }, 2));
        return static_cast<Button>(Game().ButtonID - 1);
    }
    // Either drug ends the hold, so a false result means that three seconds of holding brought
    // neither of them.
    bool TakeTranquilizer() {
        StandAt(Find("CabinetShelf Place"), {0.15f, 0, 0.8f});
        return Hold(Button::A, [&] {
            return Facet<ZelvireSchool>(Zelvire()).Inventory->Tranquilizer ||
                   Facet<ZelvireSchool>(Zelvire()).Inventory->EmeticPoison;
        });
    }
};

TEST_F(Pickpocketing, FiveButtonsWinTheKeyToTheCabinet) {
    Begin();
    for (int press = 0; press < PickpocketMinigameScript::kPressesToWin; ++press) {
        const Button button = AwaitButton();
        // Half a second of hesitation must still count as in time for every press.
        RunSeconds(0.5f);
        if (press == 2) Shot("pickpocket");
        Press(button);
    }
    EXPECT_TRUE(Facet<ZelvireSchool>(Zelvire()).Inventory->CabinetKey);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    EXPECT_FALSE(Facet<ZelvireState>(Zelvire()).Noticed);

    // The nurse is switched off so that the cabinet can be tried without her around.
    Facet<Behaviour>(Student(kNurseID)).GetNode().SetActive(false);
    CabinetDoorScript& cabinet = *Manager().CabinetDoor;
    // The lock is set by hand both ways, so these steps test the door as a barrier and not the use
    // of the key. While it is locked, the shelf behind it must be out of reach.
    cabinet.SetLocked(true);
    EXPECT_FALSE(TakeTranquilizer());
    cabinet.SetLocked(false);
    ASSERT_TRUE(Hold(Button::A, [&] { return cabinet.Open; }));
    Pass(1);
    ShotOf("cabinet", Find("Tranquilizer").Position(), Find("Tranquilizer").TransformDirection({-0.6f, 0.4f, 1.3f}));
    EXPECT_TRUE(TakeTranquilizer());
}

TEST_F(Pickpocketing, AWrongButtonGetsHerCaught) {
    Begin();
    // Picks a button that is sure to be wrong: Y when X is asked for, and X for anything else.
    Press(AwaitButton() == Button::X ? Button::Y : Button::X);
    EXPECT_TRUE(Facet<ZelvireState>(Zelvire()).Noticed);
    EXPECT_TRUE(Manager().CabinetDoor->Locked);
    Pass(3);
    // Being caught keeps control from her for at least three seconds, unlike winning, which gives
    // it back at once.
    EXPECT_FALSE(Facet<ZelvireActions>(Zelvire()).CanMove);
}

TEST_F(Pickpocketing, ACarrierWhoDiesMidGameEndsItWithNothingWonOrLost) {
    Begin();
    // Waits until a button is asked for, so that the death falls in the middle of play.
    AwaitButton();
    // The cause of death is set before the body goes limp, so it is already there when
    // BecomeRagdoll runs.
    Facet<StudentFate>(Student(kNurseID)).DeathType = DeathType::Weapon;
    Facet<StudentMethods>(Student(kNurseID)).BecomeRagdoll();
    RunFrames(2);
    EXPECT_FALSE(Game().Show || Game().Success || Game().Failure);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    EXPECT_FALSE(Facet<ZelvireActions>(Zelvire()).Pickpocketing || Facet<ZelvireState>(Zelvire()).Noticed);
}

TEST_F(Pickpocketing, TheKeyOfTheDeadFallsToTheFloor) {
    Stage({kNurseID});
    // Looked up while the nurse is alive, as the key is a node below hers that has to be followed
    // down to the floor.
    Node& key = *Facet<Behaviour>(Student(kNurseID)).GetNode().Find("KeyRing");
    LayCorpse(kNurseID, InCorridor(0));
    EXPECT_NEAR(key.Position().y, 0.2f, 0.3f);
    StandFacing(WithY(key.Position(), 0) + kRight * 0.8f, key.Position());
    EXPECT_TRUE(Hold(Button::A, [&] { return Facet<ZelvireSchool>(Zelvire()).Inventory->CabinetKey; }));
}

}  // namespace
}  // namespace zv
