// What she can do with a body through its prompt: drag it, carry it, seal it or take it apart.

#include "crime/blood/blood_pool_spawner_script.h"
#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "crime/traps/matchbox_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/crime_clips.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "state/globals/class_globals.h"

namespace zv {
namespace {

constexpr int kCutButton = kPromptA, kDragButton = kPromptB, kCarryButton = kPromptY;
constexpr std::string_view kDismemberLabel = "     Dismember", kCauterizeLabel = "     Cauterize";
constexpr std::string_view kDragLabel = "     Drag", kDropLabel = "     Drop";
constexpr float kNearDistance = 2;
constexpr float kDraggedDrag = 2;

bool HoldsBlowtorch(const ZelvireScript& zelvire) {
    return Facet<ZelvireHands>(zelvire).PickUp && Facet<ZelvireHands>(zelvire).PickUp->Blowtorch;
}

}  // namespace

void RagdollScript::UpdateLying() {
    // While StopAnimation is set the bones belong to physics, and a playing clip would fight it
    // for them.
    if (StopAnimation && CharacterAnimation->IsPlaying()) CharacterAnimation->Stop();

    // On the frame LB goes down the prompt is not answered, so one press cannot both drop the body
    // and trigger a prompt action.
    if (!Input::Pressed(Button::LB)) {
        AnswerPrompt();
    } else if (Dragged && Facet<ZelvireActions>(Zelvire).CanMove) {
        StopDragging();
    }

    // NearBodies changes only when AddingToCount flips, so a body adds one at most, however many
    // frames she stands beside it.
    if (Distance(Facet<ZelvireMethods>(Zelvire).Position(), Position()) > kNearDistance) {
        LeaveNearBodies();
    } else if (!std::exchange(AddingToCount, true)) {
        ++Facet<ZelvireMotion>(Zelvire).NearBodies;
    }
    // BeginDragging shuts this input, so the press that started the drag must be let go before B
    // can drop the body.
    if (Input::Released(Button::B)) Prompt->AcceptingInput[kDragButton] = true;

    const bool has_saw = Facet<ZelvireMethods>(Zelvire).Armed() &&
                         Facet<ZelvireMethods>(Zelvire).EquippedWeapon()->WeaponID == kBuzzSawID;
    // A saw serves at any time, but a blowtorch counts as a tool only while there is bleeding to
    // stop.
    const bool has_tool = has_saw || (IsBleeding() && HoldsBlowtorch(*Zelvire));
    Prompt->HideButton[kCutButton] = Dragged || Carried || Tranquil || Nemesis || !has_tool;
}

// Start wakes the spawner's node only for bodies that were not tranquillised, poisoned, drowned,
// electrocuted or burning, so this asks about the kind of death as well as the sealing.
bool RagdollScript::IsBleeding() const {
    return BloodPoolSpawner->GetNode().IsActiveSelf() && !Cauterized;
}

void RagdollScript::AnswerPrompt() {
    // Worked out anew before the button is read, so the label shown and the action taken agree. If
    // she could do either, cauterizing wins, and dismembering is offered once the bleeding has
    // stopped.
    Cauterizable = IsBleeding() && HoldsBlowtorch(*Zelvire);
    const std::string_view label = Cauterizable ? kCauterizeLabel : kDismemberLabel;
    if (Prompt->LabelText(kCutButton) != label) Prompt->SetLabel(kCutButton, label);

    if (Prompt->Fired(kCutButton)) Cauterizable ? Cauterize() : BeginDismembering();
    if (Prompt->Fired(kDragButton)) Dragged ? StopDragging() : BeginDragging();
    if (Prompt->Fired(kCarryButton)) BeginLifting();
}

void RagdollScript::OfferCarrying() {
    // The sum has to be above zero: grade 0 with bonus 1 offers carrying, grade 0 with bonus 0
    // does not. A sleeping body is refused whatever the grade.
    Prompt->HideButton[kCarryButton] = Tranquil || ClassGlobals::PhysicalGrade + ClassGlobals::PhysicalBonus <= 0;
}

// Needs a blowtorch in her hands, which AnswerPrompt has just checked. Setting Cauterized makes
// IsBleeding false, so on the next frame the label changes back and, without a saw, the button
// hides.
void RagdollScript::Cauterize() {
    BloodPoolSpawner->SetEnabled(false);
    Cauterized = true;
    Facet<ZelvireHands>(Zelvire).PickUp->GetNode().Get<BlowtorchScript>()->Light(Position());
}

// Only sets the scene: she gets the clip, the camera spot and references to the student and the
// body, and loses control of her movement. The body itself stays whole here.
void RagdollScript::BeginDismembering() {
    ZelvireScript& zelvire = *Zelvire;
    Facet<ZelvireRig>(zelvire).CharacterAnimation->Restart(kDismemberClip);
    Facet<Behaviour>(zelvire).GetNode().Face(Position());
    // Switched off before the camera is placed, or the orbit would pull it away from the spot
    // again.
    Facet<ZelvireScreen>(zelvire).OrbitCamera->SetEnabled(false);
    Facet<ZelvireScreen>(zelvire).MainCamera->GetNode().PlaceAt(*Facet<ZelvireRig>(zelvire).DismemberSpot);
    Facet<ZelvireMethods>(zelvire).EquippedWeapon()->Dismember();
    Facet<ZelvireHands>(zelvire).TargetStudent = Student;
    Facet<ZelvireHands>(zelvire).Ragdoll = GetNode();
    Facet<ZelvireActions>(zelvire).Dismembering = true;
    Facet<ZelvireActions>(zelvire).CanMove = false;
}

// Leaves in LimbID the index that BeginDragging also uses for Rigidbodies and LimbAnchor, so the
// three lists must run in the same order. Limb 0 is read without a check, so the list may not be
// empty. Ties keep the lower index: distances of 1.2, 0.8, 0.8 and 1.5 give 1.
void RagdollScript::PickNearestLimb() {
    const Vec3 her = Facet<ZelvireMethods>(Zelvire).Position();
    LimbID = 0;
    for (int limb = 1; limb < Limb.Size(); ++limb) {
        if (Limb[limb]->DistanceTo(her) < Limb[LimbID]->DistanceTo(her)) LimbID = limb;
    }
    NearestLimb = Limb[LimbID];
}

void RagdollScript::BeginDragging() {
    Facet<ZelvireMethods>(Zelvire).EmptyHands();
    Prompt->AcceptingInput[kDragButton] = false;
    Prompt->SetLabel(kDragButton, kDropLabel);
    Prompt->Carried = true;
    // A body that has settled is kinematic and would not follow a joint, so it is made limp before
    // the dragger is connected.
    SetLimp(true);
    // Damps the swinging of the limbs while she pulls; LetGoOfJoints sets it back to 0.
    for (const Ref<Rigidbody>& bone : AllRigidbodies) bone->Drag = kDraggedDrag;
    PickNearestLimb();
    Facet<ZelvireRig>(Zelvire).RagdollDragger->Connect(*Rigidbodies[LimbID], LimbAnchor[LimbID]);
    Facet<ZelvireHands>(Zelvire).Ragdoll = GetNode();
    Facet<ZelvireState>(Zelvire).Dragging = Dragged = true;
    Facet<ZelvireSchool>(Zelvire).StudentManager->UpdateStudents();
    Facet<StudentBody>(Student).MyAudio->PlayOneShot("cloth");
    // A scene that has been disturbed no longer tells its story.
    if (std::exchange(MurderSuicide, false)) Police->MurderSuicideScene = false;
    if (std::exchange(Suicide, false)) Police->Suicide = false;
}

// Does nothing unless the body is being dragged, so Fall and Dump can call it for a carried one
// too. It clears only the body's side; Dragging and Ragdoll on her are left to the caller.
void RagdollScript::LetGoOfJoints() {
    if (!std::exchange(Dragged, false)) return;
    for (const Ref<Rigidbody>& bone : AllRigidbodies) bone->Drag = 0;
    Facet<ZelvireRig>(Zelvire).RagdollDragger->Disconnect();
    Prompt->Carried = false;
}

void RagdollScript::StopDragging() {
    LetGoOfJoints();
    if (Facet<ZelvireRig>(Zelvire).RagdollPK) Facet<ZelvireRig>(Zelvire).RagdollPK->Disconnect();
    OfferCarrying();
    // Only a button that is still down from letting go has to be released first.
    Prompt->AcceptingInput[kDragButton] = !Input::Held(Button::B);
    Prompt->Refill(kDragButton);
    Prompt->SetLabel(kDragButton, kDragLabel);
    Facet<ZelvireState>(Zelvire).Dragging = false;
    Facet<ZelvireHands>(Zelvire).Ragdoll = nullptr;
    Facet<ZelvireSchool>(Zelvire).StudentManager->UpdateStudents();
    // Gives the body a full new settling period, since Update would otherwise leave a settled one
    // as it is.
    SettleTimer = 0;
    Settled = false;
}

void RagdollScript::BeginLifting() {
    ZelvireScript& zelvire = *Zelvire;
    Facet<ZelvireMethods>(zelvire).EmptyHands();
    Prompt->SetLabel(kDragButton, kDropLabel);
    Prompt->HideButton[kDragButton] = Prompt->HideButton[kCarryButton] = true;
    Prompt->Withdraw();
    // Stays off while she carries the body; Update turns it on again two seconds after a fall.
    BloodSpawnerCollider->SetEnabled(false);
    // Has to come before the lift clip is played: it clears StopAnimation, under which UpdateLying
    // would stop the clip again.
    TakeUp();
    Facet<Behaviour>(zelvire).GetNode().Face(Position());
    Facet<ZelvireRig>(zelvire).CharacterAnimation->Restart(kLiftClip);
    Facet<ZelvireRig>(zelvire).MyAudio->PlayOneShot("body_lift");
    CharacterAnimation->Play(LiftAnim);
    Facet<ZelvireHands>(zelvire).Ragdoll = GetNode();
    Facet<ZelvireActions>(zelvire).CanMove = false;
    Facet<ZelvireActions>(zelvire).Lifting = Carried = true;
    // Cancels a fall still being timed, which would switch the blood collider back on in her arms.
    Falling = false;
    FallTimer = 0;
}

void RagdollScript::Fall() {
    // Read before LetGoOfJoints, which clears Dragged.
    if (Dragged) Facet<ZelvireState>(Zelvire).Dragging = false;
    LetGoOfJoints();
    Facet<ZelvireHands>(Zelvire).Ragdoll = nullptr;
    Prompt->SetLabel(kDragButton, kDragLabel);
    Prompt->HideButton[kDragButton] = false;
    Prompt->SetEnabled(true);
    OfferCarrying();
    // Blood counted where the body was picked up says nothing about where it lands.
    BloodPoolSpawner->NearbyBlood = 0;
    // StopAnimation gives the bones back to physics and also halts any glide into a carrying pose.
    StopAnimation = Falling = true;
    Carried = Settled = false;
    SettleTimer = FallTimer = 0;
    CharacterAnimation->Stop();
    SetLimp(true);
}

}  // namespace zv
