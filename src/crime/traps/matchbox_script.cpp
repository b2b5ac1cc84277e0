/*
 * Handles fire from the matchbox to the flame: the box strikes a match into her hand, the match
 * spins and burns down once gravity acts on it, and a trigger sets alight the student it touches.
 * While the box is held, an arc node is shown, and the arc script launches a pellet each second.
 * The blowtorch stands apart and uses its own enabled state to mark that it is at work.
 */
#include "crime/traps/matchbox_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_state.h"
#include "school/layers.h"
#include "school/student/student_basics.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"

namespace zv {
namespace {

constexpr float kMatchSeconds = 5;
constexpr float kCauterizeSeconds = 5;

}  // namespace

void MatchboxScript::Update() {
    if (Facet<ZelvireMethods>(Zelvire).IsPaused()) return;
    const bool held = Facet<ZelvireHands>(Zelvire).PickUp == PickUp;
    // Button A should be hidden exactly when the box is not held, so equal values mean that the
    // box has just changed hands. Acting only on that change also keeps the arc off after Strike
    // has hidden it.
    if (held == Prompt->HideButton[kPromptA]) {
        Facet<ZelvireRig>(Zelvire).Arc->SetActive(held);
        Prompt->HideButton[kPromptA] = !held;
        Prompt->HideButton[kPromptY] = held;
    }
    if (held && Prompt->Fired() && !Facet<ZelvireActions>(Zelvire).Flicking) Strike();
}

void MatchboxScript::Strike() {
    ZelvireScript& z = *Zelvire;
    Facet<ZelvireHands>(z).Match = Instantiate(*Match, Facet<ZelvireMethods>(z).Position());
    Facet<ZelvireHands>(z).Match->AttachTo(*Facet<ZelvireRig>(z).ItemParent, {0.0159f, 0.0043f, 0.0152f}, {90, 0, 0});
    // Rewound to 0 so that a second match plays the clip from its start.
    Facet<ZelvireRig>(z).CharacterAnimation->CrossFade("f02_flickingMatch_00").Time = 0;
    Facet<ZelvireRig>(z).Arc->SetActive(false);
    Facet<ZelvireState>(z).ZelvireVision = Facet<ZelvireActions>(z).CanMove = false;
    // Update tests this flag, so no second match is struck while it is set.
    Facet<ZelvireActions>(z).Flicking = true;
    Prompt->Withdraw();
    PlaySound("match_strike");
}

void MatchScript::Update() {
    // Gravity serves as the mark of a thrown match; until it is on, the match neither spins nor
    // ages.
    if (!MyRigidbody->UseGravity) return;
    GetNode().Rotate(kRight * (360 * Time::Delta()));
    // Timer is still 0 in the first frame of flight, so the collider turns solid from the second
    // frame on.
    if (Timer > 0 && MyCollider->IsTrigger()) MyCollider->SetTrigger(false);
    if (!TimerPassed(Timer, kMatchSeconds)) return;
    // Timer is not reset, so this goes on each frame after the 5 seconds. From a length of 1 the
    // match lasts about one second more, and it is destroyed before the scale could reach 0 or
    // less.
    const float length = GetNode().LocalScale().z - Time::Delta();
    if (length <= 0) return GetNode().Destroy();
    GetNode().SetLocalScale({1, 1, length});
}

// One flame lights one student: the node is turned off before it is destroyed, and the check on
// the first line then turns away further contacts. Student is overwritten before the other tests,
// so it also records someone who does not catch fire.
void MatchTriggerScript::OnTriggerEnter(Collider& other) {
    if (other.GetNode().Layer() != kStudentLayer || !GetNode().IsActiveSelf()) return;
    Student = other.GetNode().GetInParent<StudentScript>();
    if (!Student || Facet<StudentMishaps>(Student).Burning || !(Facet<StudentMishaps>(Student).Gas || Fireball)) return;
    Facet<StudentMethods>(Student).Combust();
    GetNode().SetActive(false).Destroy();
}

void ArcScript::Update() {
    // Timer starts at 1, so the first pellet flies at once and not after a second's wait.
    if (!TimerPassed(Timer, 1)) return;
    Timer = 0;
    Instantiate(*ArcTrail, GetNode().Position(), GetNode().Rotation())
        .Get<Rigidbody>()
        ->AddRelativeForce(NEW_ARC_RELATIVE_FORCE);
}

void ArcTrailScript::OnTriggerEnter(Collider& other) {
    if (other.GetNode().Layer() == kStudentLayer) Trail->Tint = TRAIL_TINT_COLOR;
}

void BlowtorchScript::Start() {
    Flame->SetLocalScale(0);
    SetEnabled(false);
}

void BlowtorchScript::Light(const Vec3& wound) {
    Facet<Behaviour>(Zelvire).GetNode().Face(wound);
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade("f02_cauterize_00");
    Facet<ZelvireState>(Zelvire).Cauterizing = true;
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    SetEnabled(true);
    MyAudio->Play();
}

void BlowtorchScript::Update() {
    Flame->SetLocalScale(Random::Range(0.9f, 1.0f));
    // Until the 5 seconds are up only the flame flickers. Afterwards Timer goes back to 0, so that
    // the next Light gets its full time.
    if (!Approach(Timer, kCauterizeSeconds)) return;
    Flame->SetLocalScale(0);
    Facet<ZelvireState>(Zelvire).Cauterizing = false;
    Facet<ZelvireActions>(Zelvire).CanMove = !Facet<ZelvireState>(Zelvire).Noticed;
    SetEnabled(false);
    MyAudio->Stop();
    Timer = 0;
}

}  // namespace zv
