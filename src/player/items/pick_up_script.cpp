#include "player/items/pick_up_script.h"

#include "crime/cleaning/blood_cleaner_script.h"
#include "crime/disposal/incinerator_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/mover.h"
#include "engine/physics/character_controller.h"
#include "engine/scripting.h"
#include "player/camera/outline_script.h"
#include "player/items/loose_object.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/manager/student_manager_script.h"
#include "school/props/radio_script.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

constexpr std::string_view kLiftClip = "f02_heavyWeightLift_00";
constexpr float kLiftGripTime = 2;

}  // namespace

void PickUpScript::OnCreate() {
    Zelvire = FindZelvire(GetScene());
    Clock = GetScene().FindFirst<ClockScript>();
    if (!CanCollide) MyCollider->IgnoreCollision(*Zelvire->MyController);
    if (!Outline.IsEmpty()) OriginalColor = Outline[0]->color;
    OriginalScale = GetNode().LocalScale();
    ShowOutline();
}

void PickUpScript::LateUpdate() {
    if (CleaningProduct) Suspicious = Clock->Period != SchoolPeriod::Cleaning;
    if (Prompt->Fired(kPromptY)) Weight ? StartLifting() : BePickedUp();
    if (Zelvire->PickUp == this) GetNode().SetLocalPosition(HoldPosition).SetLocalEulerAngles(HoldRotation);
    if (Dumped && TimerPassed(DumpTimer, kDumpSeconds)) Burn();
    SettleInTime(*MyRigidbody, KinematicTimer);
    if (BeingLifted) UpdateLifting();
}

void PickUpScript::Burn() {
    if (Clothing) ++Zelvire->Incinerator->BloodyClothing;
    if (BodyPart) ++Zelvire->Incinerator->BodyParts;
    GetNode().Destroy();
}

void PickUpScript::StartLifting() {
    ZelvireScript& z = *Zelvire;
    Animation& animation = *z.CharacterAnimation;
    if (z.PickUp) animation[z.CarryAnims[z.CarryAnimID]].Weight = 0;
    if (z.Armed()) animation[z.ArmedAnims[z.EquippedWeapon()->AnimID]].Weight = 0;
    z.EmptyHands();

    MyRigidbody->SetKinematic(true);
    GetNode().AttachTo(z.GetNode(), {0, 0, 0.75f}, {0, 90, 0});
    GetNode().SetParent(nullptr);
    animation.Restart(kLiftClip);
    z.CanMove = false;
    z.HeavyWeight = z.Lifting = BeingLifted = true;
}

void PickUpScript::UpdateLifting() {
    ZelvireScript& z = *Zelvire;
    if (!z.Lifting) {
        BePickedUp();
        BeingLifted = false;
    } else if (z.CharacterAnimation->State(kLiftClip).Time >= kLiftGripTime) {
        GetNode().AttachTo(*z.LeftItemParent, HoldPosition, HoldRotation);
    }
}

void PickUpScript::BePickedUp() {
    ZelvireScript& z = *Zelvire;
    Prompt->Refill(kPromptY);
    if (z.PickUp) z.PickUp->Drop();
    if (z.Weapon[kLargeWeaponSlot]) z.Weapon[kLargeWeaponSlot]->Drop();
    if (z.Armed()) z.Unequip();
    LetGoOfBody(z);

    GetNode().AttachTo(LeftHand ? *z.LeftItemParent : *z.ItemParent, HoldPosition, HoldRotation);
    if (const Ref<RadioScript> radio = GetNode().Get<RadioScript>(); radio && radio->On) radio->TurnOff();
    MyCollider->SetEnabled(false);
    MyRigidbody->SetConstraints(Freeze::All);
    if (Usable) {
        Prompt->Carried = true;
        // Or it would offer to pick itself up.
        Prompt->ButtonActive[kPromptY] = false;
    } else {
        Prompt->Withdraw();
        z.NearestPrompt = nullptr;
    }

    z.PickUp = this;
    z.CarryAnimID = CarryAnimID;
    PaintOutlines(Outline, kBlack);
    if (BodyPart) ++z.NearBodies;
    z.StudentManager->UpdateStudents();
    KinematicTimer = 0;
    PlaySound("item_take");
}

void PickUpScript::Drop() {
    ZelvireScript& z = *Zelvire;
    if (Weight) z.StopCarrying();
    if (BloodCleaner) {
        BloodCleaner->SetEnabled(true);
        BloodCleaner->Pathfinding->SetEnabled(true);
    }
    z.PickUp = nullptr;
    MyRigidbody->SetConstraints(OriginalConstraints);
    LetFall(*MyRigidbody, z);
    KinematicTimer = 0;
    if (LockRotation) GetNode().SetEulerAngles({0, GetNode().EulerAngles().y, 0});

    if (Dumped) {
        GetNode().SetPosition(z.Incinerator->DumpPoint->Position());
    } else {
        Prompt->SetEnabled(true);
        MyCollider->SetEnabled(true);
        MyCollider->SetTrigger(false);
    }
    Prompt->Carried = false;
    Prompt->ButtonActive[kPromptY] = true;
    ShowOutline();
    GetNode().SetLocalScale(OriginalScale);
    if (BodyPart) --z.NearBodies;
    z.StudentManager->UpdateStudents();
}

void PickUpScript::ShowOutline() {
    PaintOutlines(Outline, Evidence ? EvidenceColor : OriginalColor);
}

}  // namespace zv
