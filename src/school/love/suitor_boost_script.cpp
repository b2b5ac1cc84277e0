#include "school/love/suitor_boost_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/camera/orbit_camera.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/staff/bystander.h"
#include "school/student/student_ids.h"
#include "school/student/student_script.h"
#include "state/globals/dating_globals.h"

namespace zv {
namespace {

constexpr int kWisdom = 2;

}  // namespace

void SuitorBoostScript::Update() {
    if (Zelvire->Followers == 0) {
        if (Prompt->IsEnabled()) Prompt->Withdraw();
    } else if (Zelvire->Follower && Zelvire->Follower->StudentID == kSuitorID) {
        Prompt->SetEnabled(true);
    }
    if (Prompt->Fired() && !Boosting) Begin();
    if (!Boosting) return;

    if (!FadeOut) {
        if (Darkness->FadeTo(0)) RunPhase();
    } else if (Darkness->FadeTo(1) && TimerPassed(Timer, 1)) {
        Seat(Phase == kSittingDown);
        PromptBar->Close();
        FadeOut = false;
        ++Phase;
    }
}

void SuitorBoostScript::LateUpdate() {
    if (!Boosting || Phase < kStudying || Phase > kGettingUp) return;
    TurnHead(*Zelvire->Head, Zelvire->GetNode(), LookTarget->Position());
    TurnHead(*Zelvire->Follower->Head, Zelvire->Follower->GetNode(), LookTarget->Position());
}

void SuitorBoostScript::Begin() {
    StudentScript& suitor = *Zelvire->Follower;
    Zelvire->CharacterAnimation->CrossFade(Zelvire->IdleAnim);
    suitor.CharacterAnimation->CrossFade(suitor.IdleAnim);
    suitor.StopMover();
    suitor.SetEnabled(false);
    Zelvire->OrbitCamera->SetEnabled(false);
    Zelvire->CanMove = false;
    Darkness->SetEnabled(true);
    Boosting = FadeOut = true;
}

void SuitorBoostScript::Seat(bool seated) {
    StudentScript& suitor = *Zelvire->Follower;
    suitor.Character->SetLocalScale(seated ? 1 : 0.94f);
    for (Node* chair : {&*ZelvireChair, &*SuitorChair}) chair->SetLocalZ(seated ? -0.6f : -1 / 3.0f);
    Zelvire->CharacterAnimation->Play(seated ? "f02_sit_01" : Zelvire->IdleAnim);
    suitor.CharacterAnimation->Play(seated ? "sit_01" : suitor.IdleAnim);
    Zelvire->GetNode().PlaceAt(seated ? *ZelvireSitSpot : *ZelvireSpot);
    suitor.GetNode().PlaceAt(seated ? *SuitorSitSpot : *SuitorSpot);
    if (seated) {
        Zelvire->MainCamera->GetNode().SetPose({-26, 5.3f, 17.5f}, Euler(15, 180, 0));
    } else {
        Zelvire->FixCamera();
    }
}

void SuitorBoostScript::RunPhase() {
    if (Phase == kStudying) {
        TextBox->SetActive(true).EaseLocalScale(kOne);
        if (TextBox->LocalScale().x <= 0.9f) return;
        if (!PromptBar->Show) PromptBar->Open({.A = "Continue"});
        if (!Input::Pressed(Button::A)) return;
        PlaySound("ui_page");
        PromptBar->Close();
        Phase = kClosing;
    } else if (Phase == kClosing) {
        if (TextBox->LocalScale().x > 0.1f) return TextBox->EaseLocalScale(kZero);
        TextBox->SetActive(false);
        FadeOut = true;
        Phase = kGettingUp;
    } else if (Phase == kDone) {
        Finish();
    }
}

void SuitorBoostScript::Finish() {
    DatingGlobals::SetSuitorTrait(kWisdom, DatingGlobals::GetSuitorTrait(kWisdom) + 1);
    Zelvire->OrbitCamera->SetEnabled(true);
    Zelvire->EndAction(Boosting);
    Zelvire->Follower->StartMover();
    Zelvire->Follower->SetEnabled(true);
    Darkness->SetEnabled(false);
    Prompt->Withdraw();
    SetEnabled(false);
}

}  // namespace zv
