// A broken student's last errand. What she does to herself is never shown: a veil of smoke closes round her first.

#include "crime/blood/blood_pool_spawner_script.h"
#include "crime/bodies/broken_script.h"
#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "crime/witness/witness_camera_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/mover.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_menu_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/audio_clip_player.h"
#include "school/layers.h"
#include "school/manager/student_manager_script.h"
#include "school/senses/detection_marker_script.h"
#include "school/student/student_script.h"
#include "social/subtitles/subtitle_type.h"

namespace zv {
namespace {

constexpr const char* kStandUpClip = "f02_brokenStandUp_00";
constexpr const char* kMurderClip = "f02_murderSuicide_00";
constexpr const char* kSuicideClip = "f02_suicide_00";
// Measured upwards from the slave's own position, so the test in the frenzy works on any floor.
constexpr float kStabHeight = 0.33333334f;
/// When the veil rises in each clip.
constexpr float kMurderVeilTime = 23.5f, kSuicideVeilTime = 1.5f;

// The phases that both sequences share, and then those of each.
enum { kRising, kWalking };
// Both sequences count on from kWalking in the same MurderSuicidePhase, so a value such as 2 means
// kFirstBlow in PlayMurder but kAloneVeiled in PlaySuicide. The order must match the order of the
// clip times below.
enum { kFirstBlow = 2, kFrenzy, kPause, kVeiled, kFading, kSpraying, kFalling };
enum { kAloneVeiled = 2, kAloneFading, kAloneSpraying, kAloneFalling };

Node& WeaponOf(const StudentScript& slave) {
    return slave.MyWeapon->GetNode();
}

// The scale has to be put back to 1 because GoCommitMurder shrinks the weapon to 0 while it is
// carried at the hip.
void TakeInHand(StudentScript& slave, const Vec3& euler = kZero) {
    WeaponOf(slave).AttachTo(*slave.ItemParent, kZero, euler);
    WeaponOf(slave).SetLocalScale(1);
}

void Bleed(const StudentScript& slave) {
    Instantiate(*slave.BloodEffect, WeaponOf(slave).Position());
}

// The weapon is counted as evidence once, however many people it stains. In a murder it is stained
// by the victim and later by the slave, yet MurderWeapons rises by 1 at most.
void StainWith(StudentScript& slave, const StudentScript& victim) {
    slave.MyWeapon->Victims[victim.StudentID] = true;
    slave.MyWeapon->Blood->SetEnabled(true);
    if (!std::exchange(slave.MyWeapon->Evidence, true)) ++slave.Police->MurderWeapons;
}

void PlayFountain(StudentScript& slave) {
    slave.BloodFountain->Play();
    slave.BloodFountain->GetNode().Get<AudioSource>()->Play();
}

void ShowSpray(StudentScript& slave, bool shown) {
    // It is used up once it has caught her.
    if (slave.BloodSprayCollider) slave.BloodSprayCollider->SetActive(shown);
}

// The weapon is dropped before the pointer to it is cleared, so nothing may use WeaponOf after
// this. The manager's murder flag, raised in GoCommitMurder, is lowered here.
void Die(StudentScript& slave) {
    slave.MyWeapon->Drop();
    slave.MyWeapon = nullptr;
    slave.StudentManager->StopHesitating();
    slave.StudentManager->MurderTakingPlace = false;
    slave.Broken->Veil->Stop();
    ShowSpray(slave, false);
    slave.BecomeRagdoll();
    slave.DeathType = DeathType::Weapon;
}

bool IsOnStairs(const StudentScript& slave, const Vec3& point) {
    return std::ranges::any_of(std::array{slave.NEStairs, slave.NWStairs, slave.SEStairs, slave.SWStairs},
                               [&](const Ref<Collider>& stairs) { return stairs->WorldBounds().Contains(point); });
}

// Takes the victim out of whatever was going on, since any of these states left set could go on
// steering someone who is now held by the clip. The victim is filed as a corpse and marked Dying
// at once, long before BecomeRagdoll is called at the end of PlayMurder.
void Seize(StudentScript& victim) {
    victim.DetectionMarker->Hide();
    // Not every victim has a witness camera, so it is tested first.
    if (victim.WitnessCamera) victim.WitnessCamera->Show = false;
    victim.StopMover();
    victim.StopFollowing();
    victim.TargetedForDistraction = victim.CameraReacting = victim.Investigating = victim.Distracting = false;
    victim.Splashed = victim.Alarmed = victim.Burning = victim.Fleeing = victim.Routine = victim.Wet = false;
    victim.Prompt->Withdraw();
    victim.CharacterAnimation->CrossFade(victim.ClipFor("murderSuicide_01"));
    victim.Say(SubtitleType::Dying, 0, 1);
    // The slave's radius is set to 0 as well, since HoldVictim keeps the two only 0.01 apart.
    victim.MyController->SetRadius(0);
    victim.SpeechLines->Stop();
    victim.EyeShrink = 1;
    victim.MyAudio->Play(victim.Male ? "scream_boy_2" : "scream_girl_2");

    victim.Police->AddCorpse(victim.Ragdoll);
    victim.GetNode().SetLayerOfTree(kBodyLayer).SetTag("Blood");
    victim.HipCollider->SetEnabled(true);
    victim.Ragdoll->Disturbing = victim.Dying = true;
    victim.SpawnAlarmDisc();
}

// Starting the murder clip is what switches UpdateHunting to its attacking branch on later steps.
// MurderSuicidePhase is still kWalking here, and PlayMurder takes over from that value.
void BeginAttack(StudentScript& slave) {
    slave.CharacterAnimation->CrossFade(kMurderClip);
    slave.StopMover();
    slave.Broken->FallSilent();
    slave.MyController->SetRadius(0);
    AudioClipPlayer::Play("murder_struggle", slave.Position() + kUp, 2, 15);
    slave.MyAudio->Play("murder_sobs");
    slave.GetNode().Face(slave.HuntTarget->Position());
    // The victim's height is noted before the clip moves anyone, and HoldVictim keeps the victim
    // at it.
    slave.OriginalYPosition = slave.HuntTarget->Position().y;
    Seize(*slave.HuntTarget);
}

/// The two clips are played from one spot.
void HoldVictim(StudentScript& slave) {
    Node& victim = slave.HuntTarget->GetNode();
    victim.EaseRotation(slave.GetNode().Rotation());
    // Position and rotation are eased step by step, so the victim slides into place rather than
    // jumping there. The height comes from OriginalYPosition, not from the slave.
    victim.EasePosition(WithY(slave.Position() + slave.GetNode().Forward() * 0.01f, slave.OriginalYPosition));
}

/// Tells whether the present phase is over.
bool PlayMurder(StudentScript& slave, const ClipState& clip) {
    StudentScript& victim = *slave.HuntTarget;
    const float time = clip.Time;
    // One call ends one phase at most, and the caller does the counting. If a slow frame skips
    // past several times, the phases still run in order, one per step, and none of their effects
    // is lost.
    switch (slave.MurderSuicidePhase) {
        case kWalking:
            if (time < 2.4f) return false;
            // The weapon is held turned half round for the first part, and is taken up again
            // without that turn after the pause.
            TakeInHand(slave, {0, 180, 0});
            return true;
        case kFirstBlow:
            if (time < 3.3f) return false;
            slave.Ragdoll->BloodPoolSpawner->SpawnPool(slave.GetNode());
            StainWith(slave, victim);
            Bleed(slave);
            // The first blow has already bled, so the weapon starts the frenzy counted as down and
            // must rise before it can bleed again.
            slave.KnifeDown = true;
            return true;
        case kFrenzy: {
            const bool down = WeaponOf(slave).Position().y < slave.Position().y + kStabHeight;
            // Bleeds only on the step in which the weapon passes below the mark. With the slave at
            // height 0 and weapon heights of 0.5, 0.3, 0.2, 0.4 and 0.3, it bleeds at the first
            // 0.3 and at the last, but not at 0.2.
            if (!std::exchange(slave.KnifeDown, down) && down) Bleed(slave);
            if (time < 16.666666f) return false;
            // The weapon stays where it was let go, in the world, until it is taken in hand again
            // at 18.9 seconds.
            WeaponOf(slave).SetParent(nullptr);
            return true;
        }
        case kPause:
            if (time < 18.9f) return false;
            Bleed(slave);
            TakeInHand(slave);
            return true;
        case kVeiled:
            // The veil starts at 23.5 seconds, well before this phase ends at about 26.17, so the
            // smoke has time to close. Play is called again on each step until then.
            if (time >= kMurderVeilTime) slave.Broken->Veil->Play();
            if (time < 26.166666f) return false;
            StainWith(slave, slave);
            return true;
        case kFading:
            if (time < 30.5f) return false;
            PlayFountain(slave);
            return true;
        case kSpraying:
            if (time < 31.5f) return false;
            ShowSpray(slave, true);
            return true;
        default:
            // The last phase returns false even when the clip is over, so the phase stops counting
            // up. The victim becomes a ragdoll first, then the slave, and both are marked as one
            // scene.
            if (!clip.Finished()) return false;
            victim.BecomeRagdoll();
            victim.DeathType = DeathType::Weapon;
            Die(slave);
            victim.Ragdoll->MurderSuicide = slave.Ragdoll->MurderSuicide = slave.MurderSuicide = true;
            slave.Police->MurderSuicideScene = true;
            return false;
    }
}

// Tells whether the present phase is over, as PlayMurder does, but starts its own clip and also
// waits for her to stand up.
bool PlaySuicide(StudentScript& slave) {
    const ClipState& clip = slave.CharacterAnimation->State(kSuicideClip);
    // Kept outside the switch, so the veil depends on the clip's time alone and not on which phase
    // has been reached.
    if (clip.Time >= kSuicideVeilTime && !clip.Finished()) slave.Broken->Veil->Play();
    switch (slave.MurderSuicidePhase) {
        case kRising:
            return slave.CharacterAnimation->Finished(kStandUpClip);
        case kWalking:
            slave.StopMover();
            slave.Pathfinding->Speed = 0;
            // The clip is asked for on each step of this phase, and the weapon is taken in hand
            // once the clip has run for about 0.73 seconds.
            slave.CharacterAnimation->CrossFade(kSuicideClip);
            if (clip.Time < 0.73333335f) return false;
            TakeInHand(slave);
            slave.Broken->FallSilent();
            return true;
        case kAloneVeiled:
            if (clip.Time < 4.1666665f) return false;
            StainWith(slave, slave);
            return true;
        case kAloneFading:
            if (clip.Time < 6.1666665f) return false;
            PlayFountain(slave);
            return true;
        case kAloneSpraying:
            if (clip.Time < 7) return false;
            slave.Ragdoll->BloodPoolSpawner->SpawnPool(slave.GetNode());
            ShowSpray(slave, true);
            return true;
        default:
            if (clip.Finished()) Die(slave);
            return false;
    }
}

}  // namespace

// Takes the weapon from Zelvire's hands and sends the slave off, either after a victim or, if she
// is her own target, straight to PlaySuicide's sequence. A weapon must be equipped, since the
// pointer is used without a test.
void StudentScript::GoCommitMurder() {
    StudentManager->MurderTakingPlace = true;
    // The weapon has to be fetched before the hand's slot is emptied below, for the slot is then
    // set to null.
    MyWeapon = Facet<ZelvireMethods>(Zelvire).EquippedWeapon();
    MyWeapon->FingerprintID = StudentID;
    WeaponOf(*this).AttachTo(HipCollider->GetNode());
    // Scaled to nothing rather than deactivated, so it is out of sight at the hip until
    // TakeInHand.
    WeaponOf(*this).SetLocalScale(0);
    Facet<ZelvireHands>(Zelvire).Weapon[Facet<ZelvireHands>(Zelvire).Equipped] = nullptr;
    Facet<ZelvireHands>(Zelvire).Equipped = 0;
    Facet<ZelvireState>(Zelvire).WeaponWarning = false;
    // The manager, labels and sprites are refreshed after the slot is empty, so that they are
    // brought up to date with a weapon that is no longer carried.
    StudentManager->UpdateStudents();
    Facet<ZelvireSchool>(Zelvire).WeaponManager->UpdateLabels();
    Facet<ZelvireScreen>(Zelvire).WeaponMenu->UpdateSprites();

    CharacterAnimation->CrossFade(kStandUpClip);
    Routine = false;
    if (HuntTarget == this) {
        Broken->FallSilent();
        Suicide = true;
    } else {
        // A distance left over from her former destination must not count as having arrived.
        DistanceToDestination = kFarAway;
        TargetDistance = 1;
        Broken->Hunting = Hunting = true;
    }
    Prompt->Withdraw();
}

void StudentScript::UpdateHunting() {
    // Until she has hold of the victim, somebody else may get there first.
    const bool attacking = CharacterAnimation->IsPlaying(kMurderClip);
    if (!HuntTarget || !HuntTarget->Alive() || HuntTarget->Tranquil) {
        // A hunt that loses its target turns into the other sequence. The minimum sends phase 5
        // back to 1 but leaves 0 alone, so a slave who is still rising finishes standing up first.
        MurderSuicidePhase = std::min<int>(MurderSuicidePhase, kWalking);
        Hunting = false;
        Suicide = true;
        return;
    }
    // The prompt may have been enabled again since the last step, so it is withdrawn whenever it
    // is found on.
    if (HuntTarget->Prompt->IsEnabled()) HuntTarget->Prompt->Withdraw();
    HeadFor(HuntTarget->GetNode());

    if (attacking) {
        HoldVictim(*this);
        if (PlayMurder(*this, CharacterAnimation->State(kMurderClip))) ++MurderSuicidePhase;
    } else if (MurderSuicidePhase == kRising) {
        if (!CharacterAnimation->Finished(kStandUpClip)) return;
        MurderSuicidePhase = kWalking;
        StartMover(kWalkSpeed);
        Stride(WalkAnim);
    } else if (Distance(Position(), HuntTarget->Position()) <= TargetDistance && !HuntTarget->Attacked &&
               !IsOnStairs(*this, Position()) && !IsOnStairs(*this, HuntTarget->Position())) {
        // Both must be off the stairs, because the clips are played from one spot with the victim
        // held at a fixed height.
        BeginAttack(*this);
    }
}

void StudentScript::UpdateSuicide() {
    if (PlaySuicide(*this)) ++MurderSuicidePhase;
}

}  // namespace zv
