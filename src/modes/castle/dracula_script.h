#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "engine/ui/fwd.h"
#include "modes/castle/fwd.h"

namespace zv {

class Animation;

/// The boss: it casts fireballs, teleports about its arena and hurts on touch; beaten, it bursts, the game slows to a
/// standstill, and the frozen moment is kept as "Dracula.png" and shown before the title comes back.
class ZelvaniaDraculaScript : public Behaviour {
public:
    static constexpr const char* kIdleClip = "enchantress_a_idle_01";
    static constexpr const char* kTripleClip = "enchantress_a_charm_02";
    static constexpr const char* kDoubleClip = "enchantress_a_charm_03";
    static constexpr const char* kDyingClip = "enchantress_a_damage_l";
    static constexpr const char* kTauntClip = "enchantress_a_talk_01";
    static constexpr const char* kTeleportClip = "DraculaTeleport";
    /// In the asset folder.
    static constexpr const char* kPhotoFile = "Dracula.png";
    /// How far into its clip an attack has gone when its fire leaves his hand.
    static constexpr float kCastAt = 4;
    /// Nearer than this along the floor, his touch hurts her.
    static constexpr float kContactReach = 0.61f;

    WIRED(ZelvaniaCameraScript, ZelvaniaCamera);
    WIRED(ZelvaniaZelmontScript, Zelmont);
    WIRED(Widget, HealthBarParent);
    WIRED(Picture, Photograph);
    AudioClip DeathScream, FinalLine;
    Ref<Node> NewTeleportEffect;
    Ref<Node> NewAttack;
    WIRED(Node, DoubleFireball);
    WIRED(Node, TripleFireball);
    WIRED(Node, MainCamera);
    WIRED(Node, EndCamera);
    WIRED(Node, TeleportEffect);
    WIRED(Node, Explosion);
    WIRED(Animation, Character);
    WIRED(Node, HealthBar);
    WIRED(Node, RightHand);
    WIRED(Renderer, MyRenderer);
    Array<AudioClip> Injuries;
    float ExplosionTimer = 0;
    float TeleportTimer = 10;
    float FinalTimer = 0;
    float DeathTimer = 0;
    float FlashTimer = 0;
    float Distance = 0;
    float MaxHealth = 100;
    float Health = 100;
    bool FinalLineSpoken = false;
    bool PhotoTaken = false;
    bool Screamed = false;
    bool Injured = false;
    bool Shrink = false;
    bool Grow = false;
    bool Red = false;
    /// 0 none chosen, 1 the triple fireball, 2 the double.
    int AttackID = 0;
    int Frames = 0;
    int Frame = 0;

    /// The clip of attack 1 or 2.
    static const char* AttackClip(int attack) { return attack == 1 ? kTripleClip : kDoubleClip; }

    void TakeDamage();
    void SpawnTeleportEffect();
    void Teleport();
    /// Waits for the capture to be written, then shows it.
    Routine ApplyScreenshot();

    void OnCreate() override;
    void Update() override;

private:
    void UpdateFight();
    void UpdateAboveGround();
    void UpdateTeleport();
    void UpdateFlash();
    void UpdateDeath();
    void UpdatePhotograph();
    void UpdateBar();
    bool IsTeleporting() const { return static_cast<bool>(NewTeleportEffect); }

    friend class ZelvaniaBossHeadScript;
};

/// The boss's head, where the whip hurts it: one hit a second at most, none while it teleports.
class ZelvaniaBossHeadScript : public Behaviour {
public:
    WIRED(ZelvaniaDraculaScript, Dracula);
    WIRED(Node, HitEffect);
    float Timer = 0;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

/// The beams of a teleport, which start unseen; the effect's own clip moves them.
class ZelvaniaTeleportEffectScript : public Behaviour {
public:
    Ref<ZelvaniaDraculaScript> Dracula;
    WIRED(Node, SecondBeamParent);
    WIRED(Renderer, SecondBeam);
    WIRED(Renderer, FirstBeam);
    bool InformedDracula = false;
    float Timer = 0;

    void Start() override;
};

}  // namespace zv
