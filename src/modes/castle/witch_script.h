#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "modes/castle/fwd.h"

namespace zv {

class Animation;

/// The witch who guards her wall: when the heroine comes near she strikes the ground and casts a black hole.
class ZelvaniaWitchScript : public Behaviour {
public:
    WIRED(ZelvaniaZelmontScript, Zelmont);
    WIRED(Node, GroundImpact);
    WIRED(Node, BlackHole);
    WIRED(Animation, Character);
    WIRED(Node, HitEffect);
    WIRED(Node, Wall);
    AudioClip DeathScream, HitSound;
    float HitReactTimer = 0;
    float AttackTimer = 10;
    float HP = 100;
    bool CastSpell = false;
    bool Casting = false;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

/// The witch's black hole, which lets five homing orbs go, half a second apart.
class ZelvaniaBlackHoleScript : public Behaviour {
public:
    WIRED(Node, BlackHoleAttack);
    int Attacks = 0;
    float SpawnTimer = 0;
    float Timer = 0;

    void Update() override;
};

/// One orb of the black hole, drifting after the heroine.
class ZelvaniaBlackHoleAttackScript : public Behaviour {
public:
    Ref<ZelvaniaZelmontScript> Zelmont;
    WIRED(Node, BlackExplosion);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zv
