/*
 * Runs the sewing of the uniform as a timed scene. `Update` offers the prompt only while the task
 * is accepted and she holds the right uniform; once started, `Timer` alone drives the scene. At 5
 * seconds the task is marked done and the uniform goes, and after 6 she has her controls back and
 * the machine switches off for good.
 */
#include "social/tasks/sewing_machine_script.h"

#include "crime/cleaning/washing.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scripting.h"
#include "player/items/inventory_script.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_talk.h"
#include "social/tasks/task_rules.h"
#include "state/globals/task_globals.h"

namespace zv {
namespace {

constexpr int kSewingTask = 7;
constexpr int kSewnUniformType = 1;
constexpr float kSewingSeconds = 5, kStandingUpSeconds = 6;
constexpr float kSewingRadius = 0.1f, kUsualRadius = 0.2f;
/// Her chair is left on this side.
constexpr float kGetUpSideways = 0.5f;
const Vec3 kInHand{0, 0, 0.09f};

}  // namespace

void SewingMachineScript::Start() {
    // A status beyond done leaves nothing to sew, so the machine is out of use from the start.
    if (TaskGlobals::GetTaskStatus(kSewingTask) > kTaskDone) SwitchOff();
}

void SewingMachineScript::SwitchOff() {
    Prompt->Withdraw();
    SetEnabled(false);
}

// Empty hands, an item that isn't a folded uniform, a dirty uniform or another type all give
// false.
bool SewingMachineScript::CarriesCleanUniform() const {
    const Ref<PickUpScript>& held = Facet<ZelvireHands>(Zelvire).PickUp;
    if (!held) return false;
    const Ref<FoldedUniformScript> uniform = held->GetNode().Get<FoldedUniformScript>();
    return uniform && uniform->Clean && uniform->Type == kSewnUniformType;
}

void SewingMachineScript::Update() {
    if (Sewing) return UpdateSewing();
    if (TaskGlobals::GetTaskStatus(kSewingTask) != kTaskAccepted) return;
    // Only while she holds the uniform: whatever else she carries is not sewn.
    OfferIf(*Prompt, CarriesCleanUniform());
    if (Prompt->IsEnabled() && Prompt->Fired()) StartSewing();
}

void SewingMachineScript::StartSewing() {
    ZelvireScript& z = *Zelvire;
    Facet<ZelvireRig>(z).CharacterAnimation->CrossFade("f02_sewing_00");
    // She is narrowed, and the chair's collider switched off below, so that she can move onto the
    // chair's position. `UpdateSewing` undoes both, and gives back `CanMove`.
    Facet<ZelvireRig>(z).MyController->SetRadius(kSewingRadius);
    Facet<ZelvireActions>(z).CanMove = false;
    Chair->SetEnabled(false);
    Sewing = true;
    Sound->Play();

    // Taken before `EmptyHands`, as the later steps still need the item once her hands have let go
    // of it.
    Uniform = Facet<ZelvireHands>(z).PickUp;
    Facet<ZelvireMethods>(z).EmptyHands();
    Uniform->Prompt->Withdraw();
    // Without collider, gravity or free movement, the uniform stays where it is attached instead
    // of dropping or pushing things.
    Uniform->MyCollider->SetEnabled(false);
    Uniform->MyRigidbody->UseGravity = false;
    Uniform->MyRigidbody->SetConstraints(Freeze::All);
    Uniform->GetNode().AttachTo(*Facet<ZelvireRig>(z).ItemParent, kInHand);
}

void SewingMachineScript::UpdateSewing() {
    ZelvireScript& z = *Zelvire;
    // The time before this frame shows when the 5 seconds are crossed. Going from 4.99 to 5.01
    // finishes the uniform; the next frame starts at 5.01 and does not, so it happens once.
    const float before = Timer;
    Timer += Time::Delta();
    if (Timer < kSewingSeconds) {
        Node& her = Facet<Behaviour>(z).GetNode();
        targetRotation = LookRotation(Flat(Table->Position() - her.Position()));
        her.EaseRotation(targetRotation);
        Facet<ZelvireMethods>(z).MoveTowardsTarget(Chair->GetNode().Position());
        return;
    }
    if (before < kSewingSeconds) FinishUniform();
    // For the last second she is drawn half a unit sideways, clear of the chair before its
    // collider returns.
    Facet<ZelvireMethods>(z).MoveTowardsTarget(Chair->GetNode().Position() - kRight * kGetUpSideways);
    if (Timer <= kStandingUpSeconds) return;
    Facet<ZelvireRig>(z).MyController->SetRadius(kUsualRadius);
    Facet<ZelvireActions>(z).CanMove = true;
    Chair->SetEnabled(true);
    Sewing = false;
    SwitchOff();
}

void SewingMachineScript::FinishUniform() {
    ZelvireScript& z = *Zelvire;
    Facet<ZelvireRig>(z).CharacterAnimation->CrossFade(Facet<ZelvireAnims>(z).IdleAnim);
    Facet<ZelvireSchool>(z).Inventory->ModifiedUniform = true;
    // She may sew for a giver who is not at school today.
    if (const Ref<StudentScript>& giver = StudentManager->Students[kSewingTask])
        Facet<StudentTalk>(giver).TaskPhase = kPhaseDone;
    // Set even without a giver at school, so the progress is not lost.
    TaskGlobals::SetTaskStatus(kSewingTask, kTaskDone);
    Uniform->GetNode().Destroy();
    Sound->Stop();
    MoveAway = true;
}

}  // namespace zv
