#pragma once

#include "crime/fwd.h"
#include "engine/animation/fwd.h"
#include "engine/scene/behaviour.h"
#include "school/fwd.h"
#include "school/staff/bystander.h"

namespace zv {

/// The headmaster at his desk. The nearer she comes the less he likes it, and in the end he uses his taser.
class HeadmasterScript : public Behaviour {
public:
    WIRED(StudentManagerScript, StudentManager);
    WIRED(HeartbrokenScript, Heartbroken);
    WIRED(ZelvireScript, Zelvire);
    WIRED(Animation, MyAnimation);
    WIRED(Node, LightningEffect);
    WIRED(Node, Tazer);
    WIRED(Node, TazerEffectTarget);
    /// It has a parent while she wears it.
    WIRED(Node, CardboardBox);
    WIRED(Node, Chair);
    WIRED(Node, Default);
    WIRED(Node, Head);
    CaptionedVoice Voice;

    /// How many seconds, and how many times, he lets her stand at his desk.
    float PatienceTimer = 30;
    int Patience = 10;
    float ScratchTimer = 0, SpeechTimer = 0, ThreatTimer = 0, Distance = 0;
    /// How many lines of each kind he has said.
    int ThreatID = 0, VoiceID = 0, BoxID = 0;
    bool PlayedStandSound = false, PlayedSitSound = false, LostPatience = false, Threatened = false;
    bool Relaxing = false, Shooting = false, Aiming = false, LookAtPlayer = false;
    Vec3 LookAtTarget{0};

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override { Voice.ClearCaption(); }

    void AimWeaponAtZelvire();
    void AimBodyAtZelvire();
    /// Says why; he fires when that is said.
    void Shoot();
    void CheckBehavior();

private:
    bool IsSheAbout() const;
    void Threaten();
    void Attend();
    void Relax();
    void Work();
    void Fire();

    bool fired_ = false;
};

}  // namespace zv
