#include "crime/traps/fan_cover_script.h"

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/audio/audio_clip_player.h"
#include "school/decorations/movers.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_ids.h"
#include "school/student/student_script.h"
#include "school/student/student_wardrobe.h"
#include "state/globals/class_globals.h"

namespace zv {
namespace {

enum { kIdle, kPushing, kGrinding, kLastGrinding = 5, kOver = 10 };

constexpr std::string_view kHerClip = "f02_fanMurderA_00", kVictimsClip = "f02_fanMurderB_00";
constexpr float kReach = 2;
constexpr float kCoverSpeed = -4.5f;
constexpr float kReactionTime = 3.5f, kContactTime = 5;
constexpr float kSanityLoss = 40;
constexpr int kLastStain = 5;

}  // namespace

void FanCoverScript::Update() {
    if (Phase == kIdle) return Offer();
    if (Phase == kPushing) return Push();
    if (Phase != kOver) return Grind();
    if (!Zelvire->CharacterAnimation->Finished(kHerClip)) return;
    if (OfferHelp) OfferHelp->SetActive(false);
    Zelvire->CanMove = !Zelvire->Noticed;
    SetEnabled(false);
}

void FanCoverScript::Offer() {
    if (GetNode().DistanceTo(Zelvire->Position()) < kReach) {
        Rival = StudentManager->Students[kRinakaID];
        // She must be waiting here, and not at some other meeting place.
        const bool waits = Rival && Rival->Meeting && VictimSpot->DistanceTo(Rival->Position()) < kReach;
        Prompt->HideButton[kPromptA] =
            !waits || !Zelvire->Armed() || Zelvire->EquippedWeapon()->WeaponID != kScrewdriverID;
    }
    if (Prompt->Fired()) Begin();
}

void FanCoverScript::Begin() {
    Zelvire->EmptyHands();
    Zelvire->CharacterAnimation->CrossFade(kHerClip);
    Zelvire->CanMove = false;
    Rival->CharacterAnimation->AlwaysAnimate = true;
    Rival->CharacterAnimation->CrossFade(kVictimsClip);
    Rival->Distracted = true;
    Rival->Routine = Rival->Meeting = Rival->Pushable = false;
    Rival->StopMover();
    Rival->Prompt->Withdraw();
    FanSFX->SetEnabled(false);
    MyAudio->Play();
    GetNode().Rotate({15, 0, 0});
    MyCollider->SetEnabled(true);
    MyRigidbody->Release();
    // It bowls off sideways, out from between them.
    MyRigidbody->SetVelocity(MurderSpot->Right() * kCoverSpeed + kUp);
    Prompt->Withdraw();
    Phase = kPushing;
}

void FanCoverScript::Push() {
    Zelvire->GetNode().EaseRotation(MurderSpot->Rotation());
    Zelvire->GetNode().EasePosition(MurderSpot->Position());
    Rival->GetNode().EaseRotation(VictimSpot->Rotation());
    Rival->GetNode().EasePosition(VictimSpot->Position());
    const float time = Zelvire->CharacterAnimation->State(kHerClip).Time;
    if (time > kReactionTime && !std::exchange(Reacted, true))
        AudioClipPlayer::Play(RivalReaction, Rival->Position() + kUp, 5, 10);
    if (time <= kContactTime) return;

    Rival->LiquidProjector->MainTexture = Rival->Wardrobe->BloodTexture;
    Rival->LiquidProjector->SetEnabled(true);
    Rival->EyeShrink = 1;
    BloodProjector->SetEnabled(true);
    Stain(1);
    BloodEffects->GetNode().AttachTo(*Rival->Head, {0, 0.1f, 0});
    BloodEffects->Play();
    Phase = kGrinding;
}

void FanCoverScript::Stain(int stage) {
    BloodProjector->MainTexture = BloodTexture[stage];
    Zelvire->SetBloodiness(Zelvire->Bloodiness() + 20);
}

void FanCoverScript::Grind() {
    if (Phase <= kLastGrinding) {
        Zelvire->SetSanity(Zelvire->Sanity() - kSanityLoss * Time::Delta());
        if (TimerPassed(Timer, 1) && ++Phase <= kLastGrinding) {
            Stain(Phase - 1);
            Timer = 0;
        }
    }
    if (!Rival->CharacterAnimation->Finished(kVictimsClip)) return;
    Stain(kLastStain);
    BloodEffects->Stop();
    Rival->Ragdoll->Decapitated = true;
    Rival->DeathType = DeathType::Weapon;
    Rival->BecomeRagdoll();
    Explosion->SetActive(true);
    Smoke->SetActive(true);
    Fan->SetEnabled(false);
    Phase = kOver;
}

void ShoePairScript::Start() {
    if (ClassGlobals::LanguageGrade + ClassGlobals::LanguageBonus <= 0) Prompt->Withdraw();
    Note->SetActive(false);
}

void ShoePairScript::Update() {
    if (!Prompt->Fired()) return;
    Prompt->Withdraw();
    Prompt->Zelvire->Police->Suicide = true;
    Note->SetActive(true);
    PlaySound("ui_page");
}

}  // namespace zv
