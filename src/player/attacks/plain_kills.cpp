// The kills that her sanity has no say in: the fountain, the roof, and one clip for each kind of weapon.

#include "crime/cleaning/pouring.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/attacks/attack_manager_script.h"
#include "player/attacks/kill.h"
#include "player/camera/orbit_camera.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/audio/audio_clip_player.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"

namespace zv {
namespace {

// Stages of AttackPhase for Stab and Swing; Saw counts its cuts in the same field, also from 1.
enum { kBeforeBlow = 1, kAfterBlow };

constexpr float kSplashesFrom = 3, kSplashesUntil = 9;
constexpr float kShoesTaken = 2.1666667f, kShoesPutDown = 4.3333335f;
constexpr int kSawCuts = 5;
constexpr float kSawCutInterval = 1.0f / 3;

// Runs each frame until the clip is over. It closes with EndAction, not FinishAttack, and the
// charm may halve the cost.
void Drown(ZelvireScript& zelvire, StudentScript& victim) {
    zelvire.SettleAt(Facet<Behaviour>(victim).GetNode());
    const ClipState& clip = zelvire.CharacterAnimation->CrossFade(zelvire.DrownAnim);
    if (const Ref<ParticleSystem> splashes = zelvire.StudentManager->FemaleDrownSplashes) {
        if (clip.Time > kSplashesFrom && clip.Time < kSplashesUntil) splashes->Play();
        if (clip.Time > kSplashesUntil) splashes->Stop();
    }
    if (clip.Time <= clip.Length()) return;
    Facet<StudentFate>(victim).DeathType = DeathType::Drowning;
    zelvire.Drown = false;
    zelvire.EndAction(zelvire.Attacking);
    LoseSanity(zelvire, true);
}

void PushFromRoof(ZelvireScript& zelvire, StudentScript& victim) {
    WatchHips(zelvire);
    zelvire.MoveTowardsTarget(Facet<StudentMethods>(victim).Position() - Facet<Behaviour>(victim).GetNode().Forward());
    const ClipState& clip = zelvire.CharacterAnimation->CrossFade("f02_roofPushA_00");

    bool& placed = zelvire.AttackManager->ShoesPlaced;
    // Read before the branches, so taking the shoes and putting them down fall in different
    // frames.
    const bool holds_shoes = zelvire.Shoes[0]->IsActiveSelf();
    // Once set, placed keeps this branch from taking the shoes again while the clip runs on past
    // 2.17 seconds.
    if (!placed && !holds_shoes && clip.Time > kShoesTaken) {
        Facet<StudentMethods>(victim).RemoveShoes();
        for (const Ref<Node>& shoe : zelvire.Shoes) shoe->SetActive(true);
    } else if (holds_shoes && clip.Time > kShoesPutDown) {
        Instantiate(*zelvire.ShoePair, zelvire.Position() + Vec3(-1.6f, 0.045f, 0), Euler(0, -90, 0));
        HideAll({zelvire.Shoes[0], zelvire.Shoes[1]});
        PlaySound("shoes_down");
        placed = true;
    }
    if (Input::Pressed(Button::B)) zelvire.SplashCamera->ShowFrom({-33, 1.35f, 30}, 135);
    if (!clip.Finished()) return;

    StopWatchingHips(zelvire);
    Facet<StudentFate>(victim).DeathType = DeathType::Falling;
    // placed lives in the attack manager, so it must be cleared here or the next push would skip
    // the shoes.
    zelvire.RoofPush = placed = false;
    zelvire.EndAction(zelvire.Attacking);
    LoseSanity(zelvire);
}

/// Plays a kill that has a sound of its own from the first frame.
const ClipState& PlayWithSound(ZelvireScript& zelvire, StudentScript& victim, std::string_view clip) {
    // Holds before the clip has been started, so the sound starts with it and the phone pose is
    // let go.
    if (!zelvire.CharacterAnimation->IsPlaying(clip)) {
        Facet<StudentBody>(victim).CharacterAnimation->State(Facet<StudentClips>(victim).PhoneAnim).Weight = 0;
        zelvire.EquippedWeapon()->MyAudio->Play();
    }
    return zelvire.CharacterAnimation->CrossFade(clip);
}

// Resets the phase and timer that the next plain kill starts from; a phase left at 2 would have
// Stab skip its blow.
void EndPlainKill(ZelvireScript& zelvire) {
    zelvire.CharacterAnimation->CrossFade(zelvire.IdleAnim);
    zelvire.AttackPhase = kBeforeBlow;
    zelvire.AttackTimer = 0;
    FinishAttack(zelvire);
}

void LeaveCorpse(StudentScript& victim) {
    Facet<StudentFate>(victim).DeathType = DeathType::Weapon;
    Facet<StudentMethods>(victim).BecomeRagdoll();
}

void LandBlow(ZelvireScript& zelvire, StudentScript& victim) {
    // The victim must not stay on as the one who reports, nor go on screaming.
    if (zelvire.StudentManager->Reporter == Facet<Behaviour>(victim)) zelvire.StudentManager->Reporter = nullptr;
    if (Facet<StudentFate>(victim).DeathScream) Facet<StudentFate>(victim).DeathScream->Destroy();
    zelvire.AttackPhase = kAfterBlow;
    LoseSanity(zelvire);
}

// The stroke can end in two places: here while she still has a target, or in UpdateAttacking once
// TargetStudent is empty.
void Slash(ZelvireScript& zelvire, StudentScript& victim) {
    if (!PlayWithSound(zelvire, victim, "CyborgNinja_Slash").Finished()) return;
    GetBloody(zelvire);
    EndPlainKill(zelvire);
}

void Saw(ZelvireScript& zelvire, StudentScript& victim, WeaponScript& weapon) {
    const ClipState& clip = PlayWithSound(zelvire, victim, "f02_buzzSawKill_A_00");
    // The nth cut comes after n thirds of a second, the third past 1 second, and also picks stain
    // n. At 6 the count has passed kSawCuts and the cutting stops.
    if (const int cut = zelvire.AttackPhase; cut <= kSawCuts && clip.Time > kSawCutInterval * static_cast<float>(cut)) {
        if (cut == 1) weapon.Effect();
        Facet<StudentBody>(victim).LiquidProjector->SetEnabled(true);
        Facet<StudentBody>(victim).LiquidProjector->MainTexture = zelvire.AttackManager->BloodTextures[cut];
        GetBloody(zelvire);
        ++zelvire.AttackPhase;
    }
    if (!clip.Finished()) return;
    for (const Ref<ParticleSystem>& spray : weapon.BloodSpray) spray->Stop();
    LoseSanity(zelvire);
    LeaveCorpse(victim);
    EndPlainKill(zelvire);
}

// Works in two stages: the clip runs as far as the blow, then a wait of 0.3 seconds comes before
// the kill is closed.
void Stab(ZelvireScript& zelvire, StudentScript& victim, WeaponScript& weapon) {
    AttackManagerScript& attack = *zelvire.AttackManager;
    if (zelvire.AttackPhase == kAfterBlow) {
        if (!TimerPassed(zelvire.AttackTimer, 0.3f)) return;
        // A tranquillised victim leaves no blood on the weapon; the flag set at the blow is used
        // up here.
        if (!std::exchange(attack.Tranquillised, false)) zelvire.StainWeapon();
        zelvire.SanityBased = true;
        return EndPlainKill(zelvire);
    }
    const ClipState& clip = zelvire.CharacterAnimation->CrossFade("f02_stab_00");
    if (clip.Time <= 0.35f * clip.Length()) return;

    zelvire.CharacterAnimation->CrossFade(zelvire.IdleAnim);
    // Fire comes first, so a flaming weapon leaves CanTranq unspent.
    if (weapon.Flaming) {
        Facet<StudentMethods>(victim).Combust();
    } else if (std::exchange(zelvire.CanTranq, false)) {
        Facet<StudentFate>(victim).Tranquil = attack.Tranquillised = true;
    } else {
        Facet<StudentBody>(victim).BloodSpray->SetActive(true);
        Facet<StudentFate>(victim).DeathType = DeathType::Weapon;
        // Stains her now; the weapon is stained when the wait is over.
        zelvire.SetBloodiness(zelvire.Bloodiness() + 20);
    }
    AudioClipPlayer::Play(Random::Pick(attack.Stabs), zelvire.Position() + kUp, 2, 15);
    LandBlow(zelvire, victim);
    MarkSacrifice(zelvire, weapon);
}

void Swing(ZelvireScript& zelvire, StudentScript& victim, WeaponScript& weapon) {
    const ClipState& clip = zelvire.CharacterAnimation->CrossFade("f02_swingA_00");
    // LandBlow moves the phase on, so the blow lands once though the clip plays on to nine tenths.
    // In a 2-second clip the blow comes past 0.6 seconds and the end at 1.8.
    if (zelvire.AttackPhase == kBeforeBlow && clip.Time > 0.3f * clip.Length()) {
        weapon.Effect();
        GetBloody(zelvire);
        LandBlow(zelvire, victim);
    }
    if (clip.Time < 0.9f * clip.Length()) return;
    LeaveCorpse(victim);
    EndPlainKill(zelvire);
}

}  // namespace

// Chooses one kill a frame, and the order of the tests matters: drowning and the roof come before
// the weapon is read, as they use none, and the weapon's ID is tried before Concealable.
void ZelvireScript::UpdateAttacking() {
    // Nothing is left of the cyborg sword's victim by the end of the stroke.
    if (!TargetStudent) {
        GetBloody(*this);
        return EndPlainKill(*this);
    }
    StudentScript& victim = *TargetStudent;
    // From behind her, she hides what she does.
    if (!Facet<StudentIdentity>(victim).Teacher)
        OrbitCamera->FrameAcross(Position(), Facet<StudentMethods>(victim).Position());
    // Comes before the turn to face the victim, because Drown settles her at the victim's node.
    if (Drown) return zv::Drown(*this, victim);
    GetNode().EaseToFace(Facet<StudentMethods>(victim).Position());
    if (RoofPush) return PushFromRoof(*this, victim);
    // Against a teacher she plays the counter's clip and takes the teacher's height; nothing here
    // ends the attack.
    if (Facet<StudentIdentity>(victim).Teacher) {
        CharacterAnimation->CrossFade("f02_counterA_00");
        return Character->SetY(Facet<StudentMethods>(victim).Position().y);
    }
    // Left to AttackManagerScript, which runs its clips in its own Update.
    if (SanityBased) return;

    WeaponScript& weapon = *EquippedWeapon();
    if (weapon.WeaponID == kCyborgSwordID) return Slash(*this, victim);
    if (weapon.WeaponID == kBuzzSawID) return Saw(*this, victim, weapon);
    weapon.Concealable ? Stab(*this, victim, weapon) : Swing(*this, victim, weapon);
}

}  // namespace zv
