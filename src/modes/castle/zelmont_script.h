#pragma once

#include "engine/animation/fwd.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/physics/physics.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "modes/castle/fwd.h"
#include "player/input/fwd.h"

namespace zv {

/// The castle game's heroine: she walks, runs, jumps and crouches along the level's plane, lashes her whip, takes
/// hits, grows in level from experience and dies. She moves in steps; her whip, bars and levels go by frames.
class ZelvaniaZelmontScript : public Behaviour {
public:
    /// Her controller's height as she stands and as she crouches.
    static constexpr float kStandingHeight = 1.5f, kCrouchingHeight = 1;

    /// The death blood, once she has died.
    Ref<Node> NewBlood;
    WIRED(ZelvaniaCameraScript, ZelvaniaCamera);
    WIRED(InputManagerScript, InputManager);
    WIRED(ZelvaniaDraculaScript, Dracula);
    WIRED(CharacterController, MyController);
    WIRED(Node, BossHealthBar);
    WIRED(Node, LevelUpEffect);
    WIRED(Node, DeathBlood);
    WIRED(Animation, Character);
    WIRED(Node, BlackBG);
    WIRED(Node, TextBox);
    WIRED(Renderer, MyRenderer);
    WIRED(Node, TryAgainWindow);
    WIRED(Node, HealthBar);
    WIRED(Node, EXPBar);
    WIRED(Node, Hips);
    WIRED(Label, LevelLabel);
    WIRED(Sprite, Darkness);
    Array<Ref<Collider>> WhipCollider;
    Array<Ref<Node>> WhipChain;
    Array<AudioClip> Voices;
    Array<AudioClip> Injuries;
    AudioClip DeathSound, LandSound, WhipSound;

    bool Attacking = false;
    bool Crouching = false;
    bool Dangling = false;
    bool EnterCutscene = false;
    bool Cutscene = false;
    bool CanMove = false;
    bool Injured = false;
    bool Red = false;
    bool SpunUp = false;
    bool SpunDown = false;
    bool SpunRight = false;
    bool SpunLeft = false;

    float TargetRotation = 0;
    float Rotation = 0;
    float RecoveryTimer = 0;
    float DeathTimer = 0;
    float FlashTimer = 0;
    float IdleTimer = 0;
    float TapTimer = 0;
    float PreviousY = 0;
    float MaxHealth = 100;
    float Health = 100;
    float EXP = 0;
    int Frames = 0;
    int Level = 1;
    int Taps = 0;

    float walkSpeed = 6;
    float runSpeed = 11;
    bool toggleRun = false;
    float jumpSpeed = 8;
    float gravity = 20;
    float fallingDamageThreshold = 10;
    bool slideWhenOverSlopeLimit = false;
    bool slideOnTaggedObjects = false;
    float slideSpeed = 12;
    bool airControl = true;
    float antiBumpFactor = 0.75f;
    int antiBunnyHopFactor = 1;

    Vec3 moveDirection{0};
    bool grounded = false;
    float speed = 0;
    std::optional<CastHit> hit;
    float fallStartLevel = 0;
    bool falling = false;
    float slideLimit = 0;
    float rayDistance = 0;
    Vec3 contactPoint{0};
    bool playerControl = false;
    int jumpTimer = 0;
    float originalThreshold = 0;
    float inputX = 0;

    /// The only way she is hurt; the callers decide whether she can be.
    void TakeDamage(int damage);
    void StopAttacking();
    void StraightenWhip();
    void SpinRight();
    void SpinLeft();
    /// The hard landing: a thud and a crouch, but no harm.
    void FallingDamageAlert(float fall_distance);

    void OnCreate() override;
    void Start() override;
    void Step() override;
    void Update() override;
    void OnControllerHit(const Contact& contact) override;

private:
    void Face(bool left);
    bool FacesLeft() const;
    bool BossBeaten() const;
    void StepHurt();
    void StepCutsceneWalk();
    void StepPlay();
    void StepGrounded();
    void StepAirborne();
    void StepDead();
    void Move();
    void UpdateWhip();
    void UpdateDangling();
    void UpdateFlash();
    void UpdateBars();
    void LevelUp();
    void ReadDeveloperKeys();

    /// Her last step along the plane was stopped by a wall, a door or a ledge's face.
    bool walled_ = false;
};

}  // namespace zv
