/*
 * Runs a kill from its first frame to its last. Attack names the pair of clips, starts them with
 * the weapon's sound and sets Victim, which keeps Update working. Each Update fires the effects
 * that CuesOf times to the clip, lets a press of X prolong a low-sanity kill, and once the clip's
 * length has passed calls EndKill, which leaves the corpse and clears the state. Stealth and
 * TargetStudent must be set before Attack, and the weapon must stay equipped until EndKill.
 */
#include "player/attacks/attack_manager_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/attacks/kill.h"
#include "player/attacks/kill_cues.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_state.h"
#include "school/student/student_basics.h"
#include "school/student/student_fate.h"
#include "school/student/student_methods.h"

namespace zv {
namespace {

constexpr float kClipFramesPerSecond = 30;
constexpr float kRecoverySeconds = 1.0f / 3;

/// By weapon type, from the knife: by stealth, then at high, medium and low sanity.
constexpr float kReach[][4] = {
    {0.75f, 1, 0.75f, 0.5f}, {0.5f, 1, 1, 1}, {0.5f, 0.75f, 1, 1}, {0.7f, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 0.5f},
};

/// The frames between which a press draws a frenzy out, and the cue that it resumes from.
struct Frenzy {
    WeaponType Weapon;
    float Start, End;
    int Cue;
};
constexpr Frenzy kFrenzies[] = {
    {WeaponType::Knife, 106, 125, 2},
    {WeaponType::Katana, 101, 117, 5},
    {WeaponType::Bat, 113, 132, 2},
    {WeaponType::Saw, 91, 137, 3},
};

}  // namespace

ClipState& AttackManagerScript::HerClip() const {
    return Facet<ZelvireRig>(Zelvire).CharacterAnimation->State(AnimName);
}

ClipState& AttackManagerScript::VictimsClip() const {
    return Victim->Get<Animation>()->State(VictimAnimName);
}

float AttackManagerScript::GetReachDistance(WeaponType type, SanityType sanity) const {
    if (type < WeaponType::Knife || type > WeaponType::Syringe) {
        LogError("Weapon type \"{}\" not implemented.", static_cast<int>(type));
        return 0;
    }
    // Rows count from the knife, hence the 1 taken off; column 0 is stealth and sanity fills
    // columns 1 to 3. A knife at low sanity reads row 0, column 3: 0.5.
    return kReach[static_cast<int>(type) - 1][Stealth ? 0 : static_cast<int>(sanity) + 1];
}

void AttackManagerScript::Attack(Node& victim, WeaponScript& weapon) {
    Victim = victim;
    Facet<ZelvireState>(Zelvire).FollowHips = true;
    AttackTimer = 0;
    EffectPhase = 0;
    // Clamped first, so that the sanity type and the hundredth part passed to GetClip come from a
    // value within range.
    Facet<ZelvireMethods>(Zelvire).SetSanity(Clamp(Facet<ZelvireMethods>(Zelvire).Sanity(), 0, 100));
    const SanityType sanity = Facet<ZelvireMethods>(Zelvire).SanityType();

    const std::string kill =
        weapon.GetTypePrefix() + (Stealth ? "Stealth" : ZelvireMethods::GetSanityString(sanity) + "Sanity");
    AnimName = "f02_" + kill + "A_00";
    VictimAnimName = Facet<StudentMethods>(Facet<ZelvireHands>(Zelvire).TargetStudent).ClipFor(kill + "B_00");
    // LoopCheck changes both speed and pitch, so a new kill puts them back to 1.
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->Restart(AnimName).Speed = 1;
    victim.Get<Animation>()->Restart(VictimAnimName);

    weapon.MyAudio->Stop();
    weapon.MyAudio->Pitch = 1;
    weapon.MyAudio->Play(weapon.GetClip(Facet<ZelvireMethods>(Zelvire).Sanity() / 100, Stealth));
    weapon.Flip = weapon.Type == WeaponType::Knife;
    Distance = GetReachDistance(weapon.Type, sanity);
}

void AttackManagerScript::Update() {
    if (!Victim) return;
    AttackTimer += Time::Delta();
    WeaponScript& weapon = *Facet<ZelvireMethods>(Zelvire).EquippedWeapon();
    // Picks the cue list anew each frame, so her sanity must not change band during a kill.
    const SanityType sanity = Facet<ZelvireMethods>(Zelvire).SanityType();
    // Runs before LoopCheck so that a cue on a frenzy's last frame, such as the knife's at 125,
    // still fires before the clip jumps back.
    SpecialEffect(weapon, sanity);
    if (sanity == SanityType::Low && !Stealth && !Facet<ZelvireState>(Zelvire).Chased) LoopCheck(weapon);
    SpecialEffect(weapon, sanity);

    if (HerClip().Time > HerClip().Length() - kRecoverySeconds) {
        Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade("f02_idle_00");
        weapon.Flip = false;
    }
    // AttackTimer decides the end, not the clip's own time; nothing may use HerClip afterwards,
    // since EndKill clears its name.
    if (AttackTimer > HerClip().Length()) EndKill(weapon);
}

void AttackManagerScript::SpecialEffect(WeaponScript& weapon, SanityType sanity) {
    using enum KillCue::Effect;
    const std::span<const KillCue> cues = CuesOf(weapon.Type, sanity, Stealth);
    // Fires at most one cue per call, in list order; a weapon without cues drops out here.
    if (EffectPhase >= std::ssize(cues) || HerClip().Time <= cues[EffectPhase].Time) return;
    const KillCue& cue = cues[EffectPhase++];

    Node& blade = weapon.GetNode();
    if (cue.Effects & kBlood) GetBloody(*Zelvire);
    if (cue.Effects & kBurst) {
        Instantiate(weapon.WeaponID == kHeartWandID ? *weapon.HeartBurst : *BloodEffect,
                    blade.Position() + blade.Forward() * cue.Ahead + blade.Right() * cue.Aside);
    }
    if (cue.Effects & (kSpinOn | kSpinOff)) weapon.Spin = cue.Effects & kSpinOn;
    if (cue.Effects & (kReverseGrip | kForwardGrip))
        blade.SetLocalEulerAngles({0, cue.Effects & kReverseGrip ? 180 : 0, 0});
    for (const Ref<ParticleSystem>& spray : weapon.BloodSpray) {
        if (cue.Effects & kSprayOn) spray->Play();
        if (cue.Effects & kSprayOff) spray->Stop();
    }
}

void AttackManagerScript::LoopCheck(WeaponScript& weapon) {
    const Frenzy* frenzy = std::ranges::find(kFrenzies, weapon.Type, &Frenzy::Weapon);
    if (frenzy == std::end(kFrenzies)) return;
    const float frame = HerClip().Time * kClipFramesPerSecond;
    // A press arms the repeat; the jump waits until the end frame is passed.
    if (Input::Pressed(Button::X) && frame > frenzy->Start && frame < frenzy->End) {
        (weapon.Type == WeaponType::Saw ? PingPong : Loop) = true;
        LoopStart = frenzy->Start;
        LoopEnd = frenzy->End;
        LoopPhase = frenzy->Cue;
    }

    const float start = LoopStart / kClipFramesPerSecond;
    const bool backwards = HerClip().Speed < 0;
    if (!(Loop || PingPong) || (backwards ? frame >= LoopStart : frame <= LoopEnd)) return;

    if (Loop) {
        HerClip().Time = VictimsClip().Time = start;
    } else {
        HerClip().Speed = VictimsClip().Speed = backwards ? 1 : -1;
    }
    Loop = false;
    // One press buys the saw one run back and forth: the turn forwards, made while the speed is
    // negative, ends it.
    PingPong = PingPong && !backwards;
    // Keeps Update from ending the kill too early. The knife's jump to frame 106 sets the timer to
    // 3.53 seconds; the saw's run backwards counts from 0 and takes the start time at the turn
    // forwards.
    AttackTimer = PingPong ? 0 : start;
    // Rewinds the cues as well: the katana returns to frame 101 with cue 5, so its burst at 106
    // plays again.
    EffectPhase = LoopPhase;
    weapon.MyAudio->Pitch = Random::Range(0.9f, 1.1f);
    weapon.MyAudio->SetTime(start);
    if (!weapon.MyAudio->IsPlaying()) weapon.MyAudio->Play();
}

void AttackManagerScript::EndKill(WeaponScript& weapon) {
    StudentScript& victim = *Facet<ZelvireHands>(Zelvire).TargetStudent;
    if (std::exchange(Facet<ZelvireState>(Zelvire).CanTranq, false)) {
        Facet<StudentFate>(victim).Tranquil = true;
    } else {
        Facet<StudentFate>(victim).DeathType = DeathType::Weapon;
    }
    Facet<StudentFate>(victim).DeathCause = weapon.WeaponID;
    Facet<StudentMethods>(victim).BecomeRagdoll();
    LoseSanity(*Zelvire, true);

    Facet<ZelvireState>(Zelvire).FollowHips = Loop = PingPong = weapon.Spin = false;
    Victim = nullptr;
    VictimAnimName.clear();
    AnimName.clear();
    EffectPhase = 0;
    AttackTimer = 0;
    MarkSacrifice(*Zelvire, weapon);
    // Comes last: it clears Stealth, turns a syringe's type into a knife's and may drop the
    // weapon.
    FinishAttack(*Zelvire);
}

}  // namespace zv
