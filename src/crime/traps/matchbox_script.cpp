#include "crime/traps/matchbox_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/trail_renderer.h"
#include "engine/scripting.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/layers.h"
#include "school/student/student_script.h"

namespace zv {
namespace {

constexpr float kMatchSeconds = 5;
constexpr float kCauterizeSeconds = 5;

}  // namespace

void MatchboxScript::Update() {
    if (Zelvire->IsPaused()) return;
    const bool held = Zelvire->PickUp == PickUp;
    if (held == Prompt->HideButton[kPromptA]) {
        Zelvire->Arc->SetActive(held);
        Prompt->HideButton[kPromptA] = !held;
        Prompt->HideButton[kPromptY] = held;
    }
    if (held && Prompt->Fired() && !Zelvire->Flicking) Strike();
}

void MatchboxScript::Strike() {
    ZelvireScript& z = *Zelvire;
    z.Match = Instantiate(*Match, z.Position());
    z.Match->AttachTo(*z.ItemParent, {0.0159f, 0.0043f, 0.0152f}, {90, 0, 0});
    z.CharacterAnimation->CrossFade("f02_flickingMatch_00").Time = 0;
    z.Arc->SetActive(false);
    z.ZelvireVision = z.CanMove = false;
    z.Flicking = true;
    Prompt->Withdraw();
    PlaySound("match_strike");
}

void MatchScript::Update() {
    if (!MyRigidbody->UseGravity) return;
    GetNode().Rotate(kRight * (360 * Time::Delta()));
    if (Timer > 0 && MyCollider->IsTrigger()) MyCollider->SetTrigger(false);
    if (!TimerPassed(Timer, kMatchSeconds)) return;
    const float length = GetNode().LocalScale().z - Time::Delta();
    if (length <= 0) return GetNode().Destroy();
    GetNode().SetLocalScale({1, 1, length});
}

void MatchTriggerScript::OnTriggerEnter(Collider& other) {
    if (other.GetNode().Layer() != kStudentLayer || !GetNode().IsActiveSelf()) return;
    Student = other.GetNode().GetInParent<StudentScript>();
    if (!Student || Student->Burning || !(Student->Gas || Fireball)) return;
    Student->Combust();
    GetNode().SetActive(false).Destroy();
}

void ArcScript::Update() {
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
    Zelvire->GetNode().Face(wound);
    Zelvire->CharacterAnimation->CrossFade("f02_cauterize_00");
    Zelvire->Cauterizing = true;
    Zelvire->CanMove = false;
    SetEnabled(true);
    MyAudio->Play();
}

void BlowtorchScript::Update() {
    Flame->SetLocalScale(Random::Range(0.9f, 1.0f));
    if (!Approach(Timer, kCauterizeSeconds)) return;
    Flame->SetLocalScale(0);
    Zelvire->Cauterizing = false;
    Zelvire->CanMove = !Zelvire->Noticed;
    SetEnabled(false);
    MyAudio->Stop();
    Timer = 0;
}

}  // namespace zv
