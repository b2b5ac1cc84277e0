/*
 * Plays out the fan trap as a chain of phases held in Phase, one handler to a phase: wait for the
 * prompt, ease both characters into place, stain and drain while the victim's clip runs, then hold
 * her until her own clip ends. The handlers share Rival, which Offer looks up and the later ones
 * use without a test. The moments within the push are read from her clip's time, so sound and
 * blood stay in step with the animation. The shoe pair at the end is a separate, single-use prompt
 * that reveals a note and sets a flag on the police.
 */
#include "crime/traps/fan_cover_script.h"

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "player/zelvire/zelvire_wardrobe.h"
#include "school/audio/audio_clip_player.h"
#include "school/decorations/movers.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_face.h"
#include "school/student/student_fate.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "school/student/student_wardrobe.h"
#include "state/globals/class_globals.h"

namespace zv {
namespace {

// Grind counts Phase up from 2, one step a second, and leaves it at 6 once the stages are spent.
// kOver has to lie beyond that: if it were 6, Update would take the end of the count for the end
// of the scene, and the victim would never become a ragdoll.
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
    // Both clips start together but need not end together, so she is held until hers is done. She
    // gets her movement back only if she has not been noticed.
    if (!Facet<ZelvireRig>(Zelvire).CharacterAnimation->Finished(kHerClip)) return;
    if (OfferHelp) OfferHelp->SetActive(false);
    Facet<ZelvireActions>(Zelvire).CanMove = !Facet<ZelvireState>(Zelvire).Noticed;
    SetEnabled(false);
}

// The lookup and the button are brought up to date only while she is within 2 units; farther off,
// both keep their last state.
void FanCoverScript::Offer() {
    if (GetNode().DistanceTo(Facet<ZelvireMethods>(Zelvire).Position()) < kReach) {
        Rival = StudentManager->Students[kRinakaID];
        // She must be waiting here, and not at some other meeting place.
        const bool waits = Rival && Facet<StudentDay>(Rival).Meeting &&
                           VictimSpot->DistanceTo(Facet<StudentMethods>(Rival).Position()) < kReach;
        // The order of the tests matters: EquippedWeapon is asked for its ID only once Armed has
        // said yes.
        Prompt->HideButton[kPromptA] = !waits || !Facet<ZelvireMethods>(Zelvire).Armed() ||
                                       Facet<ZelvireMethods>(Zelvire).EquippedWeapon()->WeaponID != kScrewdriverID;
    }
    if (Prompt->Fired()) Begin();
}

// Starts both clips in the same frame so that they run side by side. The cover is thrown clear
// here, and no later phase reads its position: the characters are eased to MurderSpot and
// VictimSpot instead.
void FanCoverScript::Begin() {
    Facet<ZelvireMethods>(Zelvire).EmptyHands();
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(kHerClip);
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    Facet<StudentBody>(Rival).CharacterAnimation->AlwaysAnimate = true;
    Facet<StudentBody>(Rival).CharacterAnimation->CrossFade(kVictimsClip);
    Facet<StudentDay>(Rival).Distracted = true;
    Facet<StudentDay>(Rival).Routine = Facet<StudentDay>(Rival).Meeting = Facet<StudentDay>(Rival).Pushable = false;
    Facet<StudentMethods>(Rival).StopMover();
    Facet<StudentBody>(Rival).Prompt->Withdraw();
    FanSFX->SetEnabled(false);
    MyAudio->Play();
    // Our grille faces along its z, so the tilt that tips it off the housing is about its x.
    GetNode().Rotate({15, 0, 0});
    MyCollider->SetEnabled(true);
    MyRigidbody->Release();
    // It bowls off sideways, out from between them.
    MyRigidbody->SetVelocity(MurderSpot->Right() * kCoverSpeed + kUp);
    Prompt->Withdraw();
    Phase = kPushing;
}

void FanCoverScript::Push() {
    Facet<Behaviour>(Zelvire).GetNode().EaseRotation(MurderSpot->Rotation());
    Facet<Behaviour>(Zelvire).GetNode().EasePosition(MurderSpot->Position());
    Facet<Behaviour>(Rival).GetNode().EaseRotation(VictimSpot->Rotation());
    Facet<Behaviour>(Rival).GetNode().EasePosition(VictimSpot->Position());
    const float time = Facet<ZelvireRig>(Zelvire).CharacterAnimation->State(kHerClip).Time;
    // Reacted is touched only once the time is past 3.5, and the exchange then lets the sound
    // through a single time. A long frame that jumps past 5 still plays it before the contact
    // below.
    if (time > kReactionTime && !std::exchange(Reacted, true))
        AudioClipPlayer::Play(RivalReaction, Facet<StudentMethods>(Rival).Position() + kUp, 5, 10);
    if (time <= kContactTime) return;

    Facet<StudentBody>(Rival).LiquidProjector->MainTexture = Facet<StudentBody>(Rival).Wardrobe->BloodTexture;
    Facet<StudentBody>(Rival).LiquidProjector->SetEnabled(true);
    Facet<StudentFace>(Rival).EyeShrink = 1;
    Facet<ZelvireWardrobe>(Zelvire).BloodTextures = ZelvireBloodTextures;
    BloodProjector->SetEnabled(true);
    Stain(1);
    BloodEffects->GetNode().AttachTo(*Facet<StudentBody>(Rival).Head, {0, 0.1f, 0});
    BloodEffects->Play();
    Phase = kGrinding;
}

// Each stage adds 20 bloodiness. A full run passes through stages 1 to 5, which makes 100.
void FanCoverScript::Stain(int stage) {
    BloodProjector->MainTexture = BloodTexture[stage];
    Facet<ZelvireMethods>(Zelvire).SetBloodiness(Facet<ZelvireMethods>(Zelvire).Bloodiness() + 20);
}

void FanCoverScript::Grind() {
    if (Phase <= kLastGrinding) {
        Facet<ZelvireMethods>(Zelvire).SetSanity(Facet<ZelvireMethods>(Zelvire).Sanity() - kSanityLoss * Time::Delta());
        // Stage 1 was laid at contact. The seconds that follow raise Phase to 3, 4 and 5 and lay
        // stages 2, 3 and 4; the fourth raises it to 6, which lays nothing and ends the sanity
        // loss after about 4 * 40 = 160 points. Stage 5 waits for the end of the clip.
        if (TimerPassed(Timer, 1) && ++Phase <= kLastGrinding) {
            Stain(Phase - 1);
            Timer = 0;
        }
    }
    if (!Facet<StudentBody>(Rival).CharacterAnimation->Finished(kVictimsClip)) return;
    Stain(kLastStain);
    BloodEffects->Stop();
    // The flag and the cause of death are set before BecomeRagdoll, so they are already in place
    // when it runs.
    Facet<StudentBody>(Rival).Ragdoll->Decapitated = true;
    Facet<StudentFate>(Rival).DeathType = DeathType::Weapon;
    Facet<StudentMethods>(Rival).BecomeRagdoll();
    Explosion->SetActive(true);
    Smoke->SetActive(true);
    Fan->SetEnabled(false);
    Phase = kOver;
}

void ShoePairScript::Start() {
    // Grade and bonus count together: a grade of 0 with a bonus of 1 is enough to keep the prompt.
    if (ClassGlobals::LanguageGrade + ClassGlobals::LanguageBonus <= 0) Prompt->Withdraw();
    Note->SetActive(false);
}

void ShoePairScript::Update() {
    if (!Prompt->Fired()) return;
    Prompt->Withdraw();
    // The police are reached through the prompt's Zelvire, as this class holds no link to either.
    Facet<ZelvireSchool>(Prompt->Zelvire).Police->Suicide = true;
    Note->SetActive(true);
    PlaySound("ui_page");
}

}  // namespace zv
