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
#include "player/zelvire/zelvire_script.h"
#include "school/doors/cabinet_door_script.h"
#include "school/doors/door_script.h"
#include "school/layers.h"
#include "school/manager/student_manager_script.h"
#include "school/senses/alarm_disc_script.h"
#include "school/student/student_script.h"

namespace zv {
namespace {

constexpr float kArrived = 0.5f;
constexpr int kGravestConcern = 5;

}  // namespace

void PickpocketScript::Start() {
    if (Student->StudentID != Student->StudentManager->NurseID) {
        GetNode().SetActive(false);
        return;
    }
    PickpocketMinigame = Student->StudentManager->PickpocketMinigame;
    ID = kCabinetKeyID;
    // The usual pause of a patrol is too short for five buttons.
    Student->PatrolAnim = "f02_stocktaking_00";
}

bool PickpocketScript::IsBeingPicked() const {
    return PickpocketMinigame->Show && PickpocketMinigame->ID == ID;
}

void PickpocketScript::Update() {
    if (dropped_) {
        if (Prompt->Fired()) Succeed();
        return;
    }
    if (!Student->Alive()) return DropKey();

    WatchCarrier();
    if (Prompt->Fired()) Begin();

    PickpocketMinigameScript& game = *PickpocketMinigame;
    if (game.ID != ID || game.Show) return;
    game.ID = 0;
    if (std::exchange(game.Success, false)) Succeed();
    if (std::exchange(game.Failure, false)) Punish();
}

void PickpocketScript::WatchCarrier() {
    const float window = Student->CharacterAnimation->State(Student->PatrolAnim).Length();
    if (!Student->Routine || Student->DistanceToDestination > kArrived || TimerPassed(Timer, window)) {
        if (IsBeingPicked()) PickpocketMinigame->Lose();
        return Withdraw();
    }
    const ZelvireScript& z = *Student->Zelvire;
    PickpocketPanel->SetActive(true);
    TimeBar->SetFill(1 - Timer / window);
    if (z.PickUp || z.Armed() || z.Pursuer) return Prompt->Withdraw();
    Prompt->SetEnabled(true);
}

void PickpocketScript::Withdraw() {
    Timer = 0;
    Prompt->Withdraw();
    PickpocketPanel->SetActive(false);
}

void PickpocketScript::Begin() {
    PickpocketMinigame->PickpocketSpot = PickpocketSpot;
    PickpocketMinigame->Show = true;
    PickpocketMinigame->ID = ID;
    ZelvireScript& z = *Student->Zelvire;
    z.EmptyHands();
    z.CharacterAnimation->CrossFade("f02_pickpocketing_00");
    z.Pickpocketing = true;
    z.CanMove = false;
}

void PickpocketScript::DropKey() {
    dropped_ = true;
    PickpocketPanel->SetActive(false);
    GetNode().SetParent(nullptr);
    GetNode().SetLayerOfTree(kSceneryLayer).SetPosition(Student->Position() + kUp);
    MyCollider->SetEnabled(true);
    MyRigidbody->Release();
    Prompt->SetLabel(kPromptA, "     Take Key");
    Prompt->SetEnabled(true);
}

void PickpocketScript::Succeed() {
    ZelvireScript& z = *Prompt->Zelvire;
    if (ID == kShedKeyID) {
        z.StudentManager->ShedDoor->SetLocked(false);
        z.Inventory->ShedKey = true;
    } else {
        z.StudentManager->CabinetDoor->SetLocked(false);
        z.Inventory->CabinetKey = true;
    }
    PlaySound("case_key");
    Withdraw();
    GetNode().SetActive(false);
}

void PickpocketScript::Punish() {
    ZelvireScript& z = *Student->Zelvire;
    Instantiate(*z.AlarmDisc, z.Position() + kUp).Get<AlarmDiscScript>()->NoScream = true;
    Student->Witnessed = StudentWitnessType::Theft;
    Student->RavozaNoticed();
    Student->Concern = kGravestConcern;
    z.CameraEffects->MurderWitnessed();
    Withdraw();
}

}  // namespace zv
