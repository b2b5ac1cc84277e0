#pragma once

#include <string>

#include "engine/animation/fwd.h"
#include "engine/audio/fwd.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "school/staff/bystander.h"

namespace zv {

/// One of the gang that blocks the incinerator's yard. He shoves her away, or knocks her out if she comes armed or
/// with a body.
class DelinquentScript : public Behaviour {
public:
    WIRED(DelinquentManagerScript, DelinquentManager);
    WIRED(ZelvireScript, Zelvire);
    WIRED(Animation, CharacterAnimation);
    WIRED(AudioSource, MyAudio);
    WIRED(Node, Eyes);
    zv::VisionCone VisionCone;
    WIRED(Node, Neck);
    /// What he looks at when she is not there.
    WIRED(Node, Default);

    std::string IdleAnim = "delinquentIdle_00", CooldownAnim = "idleShort_00", ThreatenAnim = "threaten_00";
    std::string SurpriseAnim = "surprise_00", ShoveAnim = "shoveB_00", SwingAnim = "swingA_00", RunAnim = "chase_00";

    Quat OriginalRotation = kNoRotation;
    Vec3 LookAtTarget{0};
    bool ExpressedSurprise = false, LookAtPlayer = false, Threatening = false, Attacking = false, Cooldown = false;
    bool Shoving = false, Run = false;
    float DistanceToPlayer = 0, RunSpeed = 4, Timer = 0;
    int AudioPhase = 1;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    /// Does nothing unless she is within arm's reach.
    void Shove();

private:
    void Watch();
    void BeStartled();
    void Threaten();
    void StandGround();
    void CoolDown();
    void StandDown();
    void Strike();
    void FollowThrough();
    void Loiter();
};

}  // namespace zv
