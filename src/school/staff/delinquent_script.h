#pragma once

#include <string>

#include "engine/animation/fwd.h"
#include "engine/audio/fwd.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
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

    // For the rap egg: what he wears now, and what he changes into.
    Ref<Node> MyWeapon, DefaultHair, Mask, EasterHair, Bandana;
    /// The easter hair's, which takes his own colour once he raps.
    Ref<SkinnedMeshRenderer> HairRenderer;
    Color HairColor = kWhite;
    bool Rapping = false;
    /// Presses of Space beside the gang: the ninth bleaches his hair, the tenth starts the rap.
    int Spaces = 0;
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
    void CountSpaces();
};

}  // namespace zv
