/*
 * Runs the key on a carrier's belt, from the first chance to steal it until she has it. While the
 * carrier lives, `WatchCarrier` decides when the prompt may be used, and `Begin` hands this key's
 * `ID` to the student manager's minigame. The outcome comes back through that game's `Success` and
 * `Failure`, which `Update` turns into `Succeed` or `Punish`. Once the carrier is dead the key
 * drops, and from then on the prompt alone wins it.
 */
#include "crime/traps/pickpocket_script.h"

#include "crime/traps/pickpocket_minigame_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/camera/camera_effects_script.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/doors/cabinet_door_script.h"
#include "school/doors/door_script.h"
#include "school/layers.h"
#include "school/manager/student_manager_script.h"
#include "school/senses/alarm_disc_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_school.h"
#include "school/student/student_witness.h"

namespace zv {
namespace {

// A carrier farther than this from the destination counts as still walking, so 0.6 closes the
// window and 0.4 leaves it open.
constexpr float kArrived = 0.5f;
constexpr int kGravestConcern = 5;

}  // namespace

// Only the nurse keeps the key; on any other student the node switches itself off.
// `PickpocketMinigame` is not wired but fetched here, so this has to run before the first
// `Update`.
void PickpocketScript::Start() {
    if (Facet<StudentIdentity>(Student).StudentID != Facet<StudentSchool>(Student).StudentManager->NurseID) {
        GetNode().SetActive(false);
        return;
    }
    PickpocketMinigame = Facet<StudentSchool>(Student).StudentManager->PickpocketMinigame;
    ID = kCabinetKeyID;
    // The usual pause of a patrol is too short for five buttons.
    Facet<StudentClips>(Student).PatrolAnim = "f02_stocktaking_00";
}

bool PickpocketScript::IsBeingPicked() const {
    // `Show` alone would also hold during a game for another key.
    return PickpocketMinigame->Show && PickpocketMinigame->ID == ID;
}

void PickpocketScript::Update() {
    if (dropped_) {
        if (Prompt->Fired()) Succeed();
        return;
    }
    // A game under way has to be settled before the key falls. `DropKey` sets `dropped_`, so this
    // branch runs once.
    if (!Facet<StudentMethods>(Student).Alive()) {
        if (IsBeingPicked()) Abandon();
        return DropKey();
    }

    WatchCarrier();
    if (Prompt->Fired()) Begin();

    PickpocketMinigameScript& game = *PickpocketMinigame;
    // The result is read only when the game was for this key and has closed. Setting its `ID` to 0
    // then keeps the same result from being handled again in the next frame.
    if (game.ID != ID || game.Show) return;
    game.ID = 0;
    if (std::exchange(game.Success, false)) Succeed();
    if (std::exchange(game.Failure, false)) Punish();
}

void PickpocketScript::WatchCarrier() {
    // The window lasts as long as the patrol clip. With a clip of 20 seconds, a `Timer` of 5
    // leaves the bar at 1 - 5 / 20 = 0.75.
    const float window =
        Facet<StudentBody>(Student).CharacterAnimation->State(Facet<StudentClips>(Student).PatrolAnim).Length();
    // The timer comes last in the condition, so it is left alone while the carrier is off routine
    // or still walking.
    if (!Facet<StudentDay>(Student).Routine || Facet<StudentDay>(Student).DistanceToDestination > kArrived ||
        TimerPassed(Timer, window)) {
        // Leaving or running out of time in the middle of a game loses it. If that closes the
        // game, `Update` finds the result in this same frame.
        if (IsBeingPicked()) PickpocketMinigame->Lose();
        return Withdraw();
    }
    const ZelvireScript& z = *Facet<StudentSchool>(Student).Zelvire;
    PickpocketPanel->SetActive(true);
    TimeBar->SetFill(1 - Timer / window);
    // Full hands, a weapon or a pursuer take away only the prompt: the panel stays up and the time
    // runs on.
    if (Facet<ZelvireHands>(z).PickUp || Facet<ZelvireMethods>(z).Armed() || Facet<ZelvireHands>(z).Pursuer)
        return Prompt->Withdraw();
    Prompt->SetEnabled(true);
}

// Runs in every frame in which the window is shut. Clearing `Timer` gives the next stop a full
// window.
void PickpocketScript::Withdraw() {
    Timer = 0;
    Prompt->Withdraw();
    PickpocketPanel->SetActive(false);
}

// `ID` and `Show` together make `IsBeingPicked` true for this key. She cannot walk from here on,
// so whatever ends the game has to give `CanMove` back.
void PickpocketScript::Begin() {
    PickpocketMinigame->PickpocketSpot = PickpocketSpot;
    PickpocketMinigame->Show = true;
    PickpocketMinigame->ID = ID;
    ZelvireScript& z = *Facet<StudentSchool>(Student).Zelvire;
    Facet<ZelvireMethods>(z).EmptyHands();
    Facet<ZelvireRig>(z).CharacterAnimation->CrossFade("f02_pickpocketing_00");
    Facet<ZelvireActions>(z).Pickpocketing = true;
    Facet<ZelvireActions>(z).CanMove = false;
}

void PickpocketScript::DropKey() {
    dropped_ = true;
    PickpocketPanel->SetActive(false);
    // The key leaves the carrier's tree before it is placed, so that it no longer moves with the
    // body.
    GetNode().SetParent(nullptr);
    GetNode().SetLayerOfTree(kSceneryLayer).SetPosition(Facet<StudentMethods>(Student).Position() + kUp);
    MyCollider->SetEnabled(true);
    MyRigidbody->Release();
    Prompt->SetLabel(kPromptA, "     Take Key");
    Prompt->SetEnabled(true);
}

void PickpocketScript::Abandon() {
    PickpocketMinigameScript& game = *PickpocketMinigame;
    // Both flags are cleared, so that no earlier outcome is left for a later game to find.
    game.Success = game.Failure = false;
    game.End();
    game.ID = 0;
    Facet<ZelvireActions>(Facet<StudentSchool>(Student).Zelvire).CanMove = true;
}

// Serves a won game and a dropped key alike. The door is unlocked and the inventory marked
// together, and the node then goes inactive.
void PickpocketScript::Succeed() {
    ZelvireScript& z = *Prompt->Zelvire;
    if (ID == kShedKeyID) {
        Facet<ZelvireSchool>(z).StudentManager->ShedDoor->SetLocked(false);
        Facet<ZelvireSchool>(z).Inventory->ShedKey = true;
    } else {
        Facet<ZelvireSchool>(z).StudentManager->CabinetDoor->SetLocked(false);
        Facet<ZelvireSchool>(z).Inventory->CabinetKey = true;
    }
    PlaySound("case_key");
    Withdraw();
    GetNode().SetActive(false);
}

// The key stays on the belt and its node stays active, so she can try again whenever
// `WatchCarrier` next allows it.
void PickpocketScript::Punish() {
    ZelvireScript& z = *Facet<StudentSchool>(Student).Zelvire;
    Instantiate(*Facet<ZelvireRig>(z).AlarmDisc, Facet<ZelvireMethods>(z).Position() + kUp)
        .Get<AlarmDiscScript>()
        ->NoScream = true;
    Facet<StudentWitness>(Student).Witnessed = StudentWitnessType::Theft;
    Facet<StudentMethods>(Student).RavozaNoticed();
    // Set after the call above, so that this value stands whatever that call makes of `Concern`.
    Facet<StudentWitness>(Student).Concern = kGravestConcern;
    Facet<ZelvireScreen>(z).CameraEffects->MurderWitnessed();
    Withdraw();
}

}  // namespace zv
