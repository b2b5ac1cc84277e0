/*
 * Drives the witch, her black hole and its orbs, three behaviours linked by spawning. The witch
 * casts when the heroine is within reach and then waits out AttackTimer; the hole releases orbs on
 * its own timers, and an orb follows the heroine until it is whipped, left behind or cut off by a
 * cutscene. Whip hits arrive through OnTriggerEnter, and the fatal one switches the witch's script
 * off and removes her wall.
 */
#include "modes/castle/witch_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "modes/castle/foe_helpers.h"
#include "modes/castle/zelmont_script.h"

namespace zv {
namespace {

constexpr float kCastEvery = 10;
constexpr float kSpellAt = 0.8f;
constexpr float kReach = 5;
constexpr Vec3 kBlackHoleOffset{6, 3, 0};
constexpr Vec3 kImpactOffset{1.15f, 0, 0};
constexpr float kHitRate = 10;
constexpr int kTouchDamage = 5;
constexpr int kWhipDamagePerLevel = 5;
constexpr float kExp = 100;

constexpr const char* kStanceClip = "Staff Stance";
constexpr const char* kSpellClip = "Staff Spell Ground";
constexpr const char* kHurtClip = "Receive Damage";
constexpr const char* kDieClip = "Die 2";

constexpr float kOrbsAfter = 1;
constexpr float kOrbEvery = 0.5f;
constexpr int kLastOrb = 4;

constexpr float kOrbSpeed = 1;
constexpr Vec3 kOrbAim{0, 1, 0};
constexpr float kOrbRange = 10;
constexpr int kOrbDamage = 20;

}  // namespace

void ZelvaniaWitchScript::Update() {
    const Vec3 at = GetNode().Position();
    if (AttackTimer < kCastEvery) {
        AttackTimer += Time::Delta();
        // CastSpell keeps this to once per cast, though the timer stays above 0.8 for some nine
        // seconds more. AttackTimer starts at 10, so this branch is first entered after a cast has
        // begun.
        if (AttackTimer > kSpellAt && !CastSpell) {
            CastSpell = true;
            SpawnAt(*BlackHole, at + kBlackHoleOffset);
            SpawnAt(*GroundImpact, at + kImpactOffset);
        }
        if (Casting && Character->Finished(kSpellClip)) {
            Character->CrossFade(kStanceClip);
            Casting = false;
        }
    } else if (Distance(Zelmont->GetNode().Position(), at) < kReach) {
        AttackTimer = 0;
        CastSpell = false;
        Casting = true;
        (*Character)[kSpellClip].Time = 0;
        Character->CrossFade(kSpellClip);
    }
    if (!Casting && Character->Finished(kHurtClip)) {
        Character->CrossFade(kStanceClip);
    }
    HitReactTimer += kHitRate * Time::Delta();
}

void ZelvaniaWitchScript::OnTriggerEnter(Collider& other) {
    // Keeps a further touch from running the death code again, which would grant the EXP twice.
    if (HP <= 0) return;
    if (IsTaggedHeroine(other)) {
        Zelmont->TakeDamage(kTouchDamage);
        return;
    }
    if (!IsWhipTip(other)) return;
    // A hit during a cast still does damage but leaves the spell clip alone, because Update waits
    // for that clip to finish before it clears Casting.
    if (!Casting) Character->Restart(kHurtClip);
    // The timer grows by 10 a second, so a hit counts only when at least 0.1 seconds have passed
    // since the last one that did.
    if (HitReactTimer < 1) return;
    SpawnAt(*HitEffect, other.GetNode().Position());
    HitReactTimer = 0;
    // With the default 100 HP, Level 1 takes 5 a hit and needs 20 hits; Level 5 takes 25 and needs
    // 4.
    HP -= static_cast<float>(kWhipDamagePerLevel * Zelmont->Level);
    AudioSource& voice = *GetNode().Get<AudioSource>();
    if (HP > 0) return voice.PlayOneShot(HitSound);
    voice.PlayOneShot(DeathScream);
    Character->Play(kDieClip);
    Zelmont->EXP += kExp;
    SetEnabled(false);
    Wall->Destroy();
}

void ZelvaniaBlackHoleScript::Update() {
    if (!TimerPassed(Timer, kOrbsAfter)) return;
    SpawnTimer -= Time::Delta();
    // Attacks passes for 0 to 4, which makes five orbs. SpawnTimer starts at 0, so they come at
    // about 1, 1.5, 2, 2.5 and 3 seconds.
    if (SpawnTimer > 0 || Attacks > kLastOrb) return;
    SpawnAt(*BlackHoleAttack, GetNode().Position());
    ++Attacks;
    SpawnTimer = kOrbEvery;
}

// Finds the heroine by name, so her node must be called ZelmontChan; Update uses the result on
// every frame.
void ZelvaniaBlackHoleAttackScript::Start() {
    const Ref<Node> heroine = GetScene().Find("ZelmontChan");
    Zelmont = heroine->Get<ZelvaniaZelmontScript>();
}

void ZelvaniaBlackHoleAttackScript::Update() {
    Node& node = GetNode();
    const Vec3 her = Zelmont->GetNode().Position();
    node.SetPosition(MoveTowards(node.Position(), her + kOrbAim, kOrbSpeed * Time::Delta()));
    if (Distance(node.Position(), her) > kOrbRange || Zelmont->EnterCutscene) node.Destroy();
}

void ZelvaniaBlackHoleAttackScript::OnTriggerEnter(Collider& other) {
    if (IsTaggedHeroine(other)) {
        SpawnAt(*BlackExplosion, GetNode().Position());
        Zelmont->TakeDamage(kOrbDamage);
    } else if (IsWhipTip(other)) {
        SpawnAt(*BlackExplosion, GetNode().Position());
        GetNode().Destroy();
    }
}

}  // namespace zv
