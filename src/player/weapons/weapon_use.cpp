// What a weapon does while she uses it.

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/scripting.h"
#include "player/attacks/attack_manager_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_school.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"

namespace zv {
namespace {

// In seconds of the sound's playback, which serves as the clock for the whole dismembering.
constexpr float kSpinUpTime = 0.75f;
/// In degrees a frame.
constexpr float kTopBladeSpeed = 36, kBladeAcceleration = 10;
// The sanity cost is scaled by her Numbness, the blood is not: at a Numbness of 1 a cut takes 5
// sanity and adds 25 blood.
constexpr float kSanityPerCut = 5, kBloodPerCut = 25;

}  // namespace

std::string WeaponScript::GetTypePrefix() const {
    switch (Type) {
        case WeaponType::Knife:
            return "knife";
        case WeaponType::Katana:
            return "katana";
        case WeaponType::Bat:
            return "bat";
        case WeaponType::Saw:
            return "saw";
        case WeaponType::Syringe:
            return "syringe";
    }
    LogError("Weapon type \"{}\" not implemented.", static_cast<int>(Type));
    return {};
}

AudioClip WeaponScript::GetClip(float sanity, bool stealth) const {
    // A filled Clips2 replaces Clips altogether, and the choice between it and Clips3 is random,
    // so Clips3 must be filled whenever Clips2 is.
    const Array<AudioClip>& clips = Clips2.IsEmpty() ? Clips : Random::Range(0, 2) == 0 ? Clips2 : Clips3;
    // Each list needs four clips. Stealth takes clip 0 whatever her sanity; otherwise a sanity of
    // 0.7 gives clip 1, 0.5 gives clip 2 and 0.2 gives clip 3.
    return clips[stealth ? 0 : sanity > 0.6666667f ? 1 : sanity > 0.33333334f ? 2 : 3];
}

// Weapons without a case here have no effect of their own. The heart wand needs a target student
// to be set, since its burst appears at that student's head.
void WeaponScript::Effect() {
    switch (WeaponID) {
        case kBuzzSawID:
            for (const Ref<ParticleSystem>& spray : BloodSpray) spray->Play();
            break;
        case kRitualKnifeID:
            RitualEffect->Play();
            MyAudio->Play(OriginalClip);
            break;
        case kKatanaID:
        case kBatID:
        case kShovelID:
        case kDumbbellID:
        case kAxeID:
            MyAudio->Play();
            break;
        case kHeartWandID:
            Instantiate(*HeartBurst, Facet<StudentBody>(Facet<ZelvireHands>(Zelvire).TargetStudent).Head->Position());
            break;
    }
}

// Only starts the sound and raises the flag; from then on Update calls UpdateDismembering each
// frame until the sound has ended. DismemberPhase must be 0 here, which the end of the previous
// run sees to.
void WeaponScript::Dismember() {
    MyAudio->Play(DismemberClip);
    Dismembering = true;
}

void WeaponScript::UpdateDismembering() {
    // With every cut made, the blade eases back to rest while the sound plays out. Only when it
    // stops are the clip, phase and rotation reset, ready for another run.
    if (DismemberPhase >= SoundTime.Size()) {
        Ease(Rotation, 0, 2);
        Blade->SetLocalEulerAngles({Rotation, 0, 0});
        if (MyAudio->IsPlaying()) return;
        MyAudio->Clip = OriginalClip;
        Facet<ZelvireMethods>(Zelvire).StainWeapon();
        Dismembering = false;
        DismemberPhase = 0;
        Rotation = Speed = 0;
        return;
    }

    if (MyAudio->Time() > kSpinUpTime) {
        if (Speed < kTopBladeSpeed) Speed += kBladeAcceleration + Time::Delta();
        Rotation += Speed;
        Blade->SetLocalEulerAngles({Rotation, 0, 0});
    }
    // At most one cut lands a frame, and SoundTime must be in ascending order. With entries 1 and
    // 2, the first cut lands just after one second and raises the phase to 1, and the next waits
    // for two. If a slow frame passes both, the second follows a frame later.
    if (MyAudio->Time() > SoundTime[DismemberPhase]) {
        Facet<ZelvireMethods>(Zelvire).SetSanity(Facet<ZelvireMethods>(Zelvire).Sanity() -
                                                 kSanityPerCut * Facet<ZelvireMotion>(Zelvire).Numbness);
        Facet<ZelvireMethods>(Zelvire).SetBloodiness(Facet<ZelvireMethods>(Zelvire).Bloodiness() + kBloodPerCut);
        for (const Ref<ParticleSystem>& spray : ShortBloodSpray) spray->Play();
        Blood->SetEnabled(true);
        ++DismemberPhase;
    }
}

void WeaponScript::UpdateKillPose() {
    if (!Facet<ZelvireActions>(Zelvire).Attacking || !Facet<ZelvireSchool>(Zelvire).AttackManager->IsAttacking())
        return;
    // One full turn a second, independent of the frame rate.
    if (Type == WeaponType::Saw && Spin) Blade->Rotate({360 * Time::Delta(), 0, 0});
    // Eases towards 180 degrees while Flip is set and back to 0 when it is cleared, so the knife
    // turns smoothly both ways.
    if (Type == WeaponType::Knife) GetNode().SetLocalYaw(Eased(GetNode().LocalEulerAngles().y, Flip ? 180.0f : 0.0f));
}

}  // namespace zv
