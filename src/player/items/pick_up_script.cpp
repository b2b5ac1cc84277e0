/*
 * Takes a carried object from the ground to her hands and back, or into the incinerator.
 * LateUpdate polls the prompt: a light thing goes straight to BePickedUp, while one with Weight
 * passes through StartLifting and UpdateLifting first. BePickedUp and Drop are a pair, and what
 * one changes in the hand slot, the constraints, the prompt and the count of near bodies the other
 * must put back. A thing that is Dumped when Drop runs lands at the dump point, and LateUpdate
 * burns it when its timer is up.
 */
#include "player/items/pick_up_script.h"

#include "crime/cleaning/blood_cleaner_script.h"
#include "crime/disposal/incinerator_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/mover.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/camera/outline_script.h"
#include "player/items/loose_object.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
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
    if (!CanCollide) MyCollider->IgnoreCollision(*Facet<ZelvireRig>(Zelvire).MyController);
    // The first outline's colour stands for the whole set, and an object without outlines keeps
    // the default.
    if (!Outline.IsEmpty()) OriginalColor = Outline[0]->color;
    OriginalScale = GetNode().LocalScale();
    ShowOutline();
}

void PickUpScript::LateUpdate() {
    if (CleaningProduct) Suspicious = Clock->Period != SchoolPeriod::Cleaning;
    if (Prompt->Fired(kPromptY)) Weight ? StartLifting() : BePickedUp();
    // The pose is written again on each frame that she holds it, so a change to HoldPosition or
    // HoldRotation shows at once.
    if (Facet<ZelvireHands>(Zelvire).PickUp == this)
        GetNode().SetLocalPosition(HoldPosition).SetLocalEulerAngles(HoldRotation);
    if (Dumped && TimerPassed(DumpTimer, kDumpSeconds)) Burn();
    SettleInTime(*MyRigidbody, KinematicTimer);
    if (BeingLifted) UpdateLifting();
}

// The incinerator's counts go up here and not in Drop, so a dumped thing counts once its fall is
// over.
void PickUpScript::Burn() {
    if (Clothing) ++Facet<ZelvireSchool>(Zelvire).Incinerator->BloodyClothing;
    if (BodyPart) ++Facet<ZelvireSchool>(Zelvire).Incinerator->BodyParts;
    GetNode().Destroy();
}

void PickUpScript::StartLifting() {
    ZelvireScript& z = *Zelvire;
    Animation& animation = *Facet<ZelvireRig>(z).CharacterAnimation;
    // The clips to silence are looked up through what she still holds, so both checks come before
    // EmptyHands.
    if (Facet<ZelvireHands>(z).PickUp)
        animation[Facet<ZelvireAnims>(z).CarryAnims[Facet<ZelvireMotion>(z).CarryAnimID]].Weight = 0;
    if (Facet<ZelvireMethods>(z).Armed())
        animation[Facet<ZelvireAnims>(z).ArmedAnims[Facet<ZelvireMethods>(z).EquippedWeapon()->AnimID]].Weight = 0;
    Facet<ZelvireMethods>(z).EmptyHands();

    MyRigidbody->SetKinematic(true);
    // Her node serves as a frame of reference: the thing is placed 0.75 in front of her, turned by
    // 90 degrees, then unparented so that it stays there until her hands reach it.
    GetNode().AttachTo(Facet<Behaviour>(z).GetNode(), {0, 0, 0.75f}, {0, 90, 0});
    GetNode().SetParent(nullptr);
    animation.Restart(kLiftClip);
    Facet<ZelvireActions>(z).CanMove = false;
    // Lifting is her flag and BeingLifted is this object's. UpdateLifting runs while the second is
    // set and waits for the first to clear.
    Facet<ZelvireState>(z).HeavyWeight = Facet<ZelvireActions>(z).Lifting = BeingLifted = true;
}

void PickUpScript::UpdateLifting() {
    ZelvireScript& z = *Zelvire;
    // Lifting turning false means that the lift is over, and the normal pick-up then does the
    // rest. Before that, once the clip reaches 2 seconds, the thing follows her left hand.
    if (!Facet<ZelvireActions>(z).Lifting) {
        BePickedUp();
        BeingLifted = false;
    } else if (Facet<ZelvireRig>(z).CharacterAnimation->State(kLiftClip).Time >= kLiftGripTime) {
        GetNode().AttachTo(*Facet<ZelvireRig>(z).LeftItemParent, HoldPosition, HoldRotation);
    }
}

void PickUpScript::BePickedUp() {
    ZelvireScript& z = *Zelvire;
    Prompt->Refill(kPromptY);
    // The old object must be dropped before PickUp is set below, because its Drop sets that slot
    // to null and would wipe out the new one.
    if (Facet<ZelvireHands>(z).PickUp) Facet<ZelvireHands>(z).PickUp->Drop();
    if (Facet<ZelvireHands>(z).Weapon[kLargeWeaponSlot]) Facet<ZelvireHands>(z).Weapon[kLargeWeaponSlot]->Drop();
    if (Facet<ZelvireMethods>(z).Armed()) Facet<ZelvireMethods>(z).Unequip();
    LetGoOfBody(z);

    GetNode().AttachTo(LeftHand ? *Facet<ZelvireRig>(z).LeftItemParent : *Facet<ZelvireRig>(z).ItemParent, HoldPosition,
                       HoldRotation);
    if (const Ref<RadioScript> radio = GetNode().Get<RadioScript>(); radio && radio->On) radio->TurnOff();
    MyCollider->SetEnabled(false);
    MyRigidbody->SetConstraints(Freeze::All);
    // A usable thing keeps its prompt for the other buttons. Any other gives its prompt up, and
    // NearestPrompt is cleared so that it does not go on pointing there.
    if (Usable) {
        Prompt->Carried = true;
        // Or it would offer to pick itself up.
        Prompt->ButtonActive[kPromptY] = false;
    } else {
        Prompt->Withdraw();
        Facet<ZelvireHands>(z).NearestPrompt = nullptr;
    }

    Facet<ZelvireHands>(z).PickUp = this;
    Facet<ZelvireMotion>(z).CarryAnimID = CarryAnimID;
    PaintOutlines(Outline, kBlack);
    // A body part in her hands counts as a body near her. Drop takes the one off again, so neither
    // may run twice in a row.
    if (BodyPart) ++Facet<ZelvireMotion>(z).NearBodies;
    Facet<ZelvireSchool>(z).StudentManager->UpdateStudents();
    KinematicTimer = 0;
    PlaySound("item_take");
}

void PickUpScript::Drop() {
    ZelvireScript& z = *Zelvire;
    if (Weight) Facet<ZelvireMethods>(z).StopCarrying();
    if (BloodCleaner) {
        BloodCleaner->SetEnabled(true);
        BloodCleaner->Pathfinding->SetEnabled(true);
    }
    Facet<ZelvireHands>(z).PickUp = nullptr;
    MyRigidbody->SetConstraints(OriginalConstraints);
    // LetFall may move the thing to her side of a wall, so the dump point is set after it and
    // wins.
    LetFall(*MyRigidbody, z);
    KinematicTimer = 0;
    // Pitch and roll go to zero and the heading stays: (30, 75, 10) becomes (0, 75, 0).
    if (LockRotation) GetNode().SetEulerAngles({0, GetNode().EulerAngles().y, 0});

    // A dumped thing keeps the collider that BePickedUp switched off, and its prompt is not
    // enabled again.
    if (Dumped) {
        GetNode().SetPosition(Facet<ZelvireSchool>(z).Incinerator->DumpPoint->Position());
    } else {
        Prompt->SetEnabled(true);
        MyCollider->SetEnabled(true);
        MyCollider->SetTrigger(false);
    }
    Prompt->Carried = false;
    Prompt->ButtonActive[kPromptY] = true;
    ShowOutline();
    GetNode().SetLocalScale(OriginalScale);
    if (BodyPart) --Facet<ZelvireMotion>(z).NearBodies;
    Facet<ZelvireSchool>(z).StudentManager->UpdateStudents();
}

void PickUpScript::ShowOutline() {
    PaintOutlines(Outline, Evidence ? EvidenceColor : OriginalColor);
}

}  // namespace zv
