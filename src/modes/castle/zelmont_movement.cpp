/*
 * Moves the heroine one step at a time. Step picks hurt, cutscene walk or play, each of which
 * prepares moveDirection, and Move then adds gravity and passes the result to the controller; when
 * CanMove is false, StepDead runs and Move is skipped. Move stores grounded and walled_, so each
 * step decides from the contacts of the step before. StepPlay handles turning, crouching and clips
 * first, then leaves the velocity to StepGrounded or StepAirborne.
 */
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/scripting.h"
#include "modes/castle/camera_script.h"
#include "modes/castle/zelmont_clips.h"
#include "modes/castle/zelmont_script.h"

namespace zv {

using namespace zelmont;

namespace {

constexpr float kRecoverySeconds = 1;
constexpr float kCutsceneX = -34;
constexpr float kNoHardLanding = 100;
constexpr float kIdleSeconds = 10;
constexpr float kQuickFade = 0.1f, kAirFade = 0.4f, kDramaticFade = 1;
constexpr float kCrouchPush = -0.5f;
constexpr float kAirDrift = 10;
// A centre at half the height keeps the capsule's foot at the node's origin both standing and
// crouching.
constexpr float kStandingCentre = ZelvaniaZelmontScript::kStandingHeight / 2;
constexpr float kCrouchingCentre = ZelvaniaZelmontScript::kCrouchingHeight / 2;
/// A step along the plane that gets less than this share of its way has met a wall.
constexpr float kWalledShare = 0.5f;

float SignOf(float value) {
    return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f;
}

}  // namespace

void ZelvaniaZelmontScript::Step() {
    if (!CanMove) {
        StepDead();
        return;
    }
    if (Injured) {
        StepHurt();
    } else if (Cutscene) {
        StepCutsceneWalk();
    } else {
        StepPlay();
    }
    Move();
}

// TakeDamage has already zeroed moveDirection.x and RecoveryTimer, so she stays put for one second
// while Move still lets her fall.
void ZelvaniaZelmontScript::StepHurt() {
    Character->CrossFade(kDamageClip);
    RecoveryTimer += Time::Delta();
    if (RecoveryTimer > kRecoverySeconds) {
        RecoveryTimer = 0;
        Injured = false;
    }
}

void ZelvaniaZelmontScript::StepCutsceneWalk() {
    moveDirection.x = 0;
    if (!grounded) return;
    Node& node = GetNode();
    const float x = node.Position().x;
    // Exact comparison works because MoveTowards stops on its target and does not overshoot.
    if (x != kCutsceneX) {
        Face(x > kCutsceneX);
        node.SetX(MoveTowards(x, kCutsceneX, walkSpeed * Time::Delta()));
        Character->CrossFade(kWalkClip);
    }
    // Reads the position again, so the step that arrives also opens the text box, and the script
    // then switches itself off.
    if (node.Position().x == kCutsceneX) {
        Character->CrossFade(kDramaticIdleClip, kDramaticFade);
        Face(true);
        WhipChain[0]->SetLocalScale(0);
        fallingDamageThreshold = kNoHardLanding;
        TextBox->SetActive(true);
        Attacking = false;
        SetEnabled(false);
    }
}

void ZelvaniaZelmontScript::StepPlay() {
    const float horizontal = Input::Value(Axis::VaniaHorizontal);
    const float vertical = Input::Value(Axis::VaniaVertical);
    if (grounded && Attacking) {
        moveDirection.x = 0;
        inputX = 0;
        fallingDamageThreshold = kNoHardLanding;
        speed = 0;
    } else if (grounded && !Crouching) {
        inputX = SignOf(horizontal);
    } else if (!grounded) {
        // Without input the drift fades at 10 a second, so a full push dies out in 0.1 seconds
        // instead of stopping dead in the air.
        inputX = horizontal != 0 ? SignOf(horizontal) : MoveTowards(inputX, 0.0f, kAirDrift * Time::Delta());
    }

    if (!Attacking && horizontal != 0) Face(horizontal < 0);

    if (grounded && !Attacking && !Dangling) {
        if (vertical < kCrouchPush) {
            MyController->SetCenter({0, kCrouchingCentre, 0});
            MyController->SetHeight(kCrouchingHeight);
            // Set before the test below, so the crouch clip starts in the same step as the press.
            Crouching = true;
            IdleTimer = kIdleSeconds;
            inputX = 0;
        }
        if (!Crouching) {
            if (inputX != 0) {
                IdleTimer = kIdleSeconds;
                // Against a wall she stands, rather than walking on the spot with her feet in it.
                if (walled_) {
                    // Idling slows this same clip down, so its speed has to be put back to 1 here.
                    Character->CrossFade(kIdleClip, kQuickFade).Speed = 1;
                } else {
                    Character->CrossFade(speed == walkSpeed ? kWalkClip : kRunClip, kQuickFade);
                }
            } else {
                if (IdleTimer > 0) {
                    // The clip winds down with the timer: 10 seconds left gives full speed, 5
                    // gives half, and at 0 the dramatic idle takes over.
                    Character->CrossFade(kIdleClip, kQuickFade).Speed = IdleTimer / kIdleSeconds;
                } else {
                    Character->CrossFade(kDramaticIdleClip, kDramaticFade);
                }
                IdleTimer -= Time::Delta();
            }
        } else {
            Character->CrossFade(kCrouchClip, kQuickFade);
            if (vertical > kCrouchPush) {
                (*Character)[kCrouchPoseClip].Weight = 0;
                MyController->SetCenter({0, kStandingCentre, 0});
                MyController->SetHeight(kStandingHeight);
                Crouching = false;
            }
        }
    }

    if (grounded) {
        StepGrounded();
    } else {
        StepAirborne();
    }
}

void ZelvaniaZelmontScript::StepGrounded() {
    // The controller's node stands on the floor, so the rays start from the middle of the capsule, where they
    // would start from on a node at its centre.
    const Vec3 middle = GetNode().TransformPoint(MyController->Center());
    Physics& physics = Physics::Of(*this);
    hit = physics.Raycast(middle, -kUp, rayDistance, kAllLayers, &GetNode());
    // When nothing lies within rayDistance under her middle, a second ray starts one unit above
    // the stored contactPoint and has no length limit.
    if (!hit) hit = physics.Raycast(contactPoint + kUp, -kUp, kUnlimited, kAllLayers, &GetNode());
    // With both rays missing there is no ground to read, so she is on level ground that does not slide.
    const Vec3 normal = hit ? hit->Normal : kZero;
    const float slope = Angle(normal, kUp);

    const float height = GetNode().Position().y;
    if (falling) {
        falling = false;
        // Having started to fall at 12 with a threshold of 5, she lands hard below 7: a floor at 6
        // reports a fall of 6. The alert plays a sound and a clip and takes no Health.
        if (height < fallStartLevel - fallingDamageThreshold) FallingDamageAlert(fallStartLevel - height);
        fallingDamageThreshold = originalThreshold;
    }

    if (!toggleRun) speed = Input::Held(Key::LeftShift) ? runSpeed : walkSpeed;

    const bool slides = (slope > slideLimit && slideWhenOverSlopeLimit) ||
                        (slideOnTaggedObjects && hit && hit->HitNode->Tag() == "Slide");
    if (slides) {
        const Vec3 n = Normalized(normal);
        const Vec3 down(n.x, -n.y, n.z);
        // Removing the part along n leaves the downhill direction on the surface. For n = (0.6,
        // 0.8, 0), down is (0.6, -0.8, 0), the dot product is -0.28, and the normalized result is
        // (0.8, -0.6, 0).
        moveDirection = Normalized(down - glm::dot(down, n) * n) * slideSpeed;
        // Also denies steering in the air if she slides off an edge, until she next stands on
        // ground that does not slide.
        playerControl = false;
    } else {
        // The downward part presses her onto the floor, so that walking downhill does not lift her
        // off it and flip her into the airborne step.
        moveDirection = GetNode().TransformDirection({inputX, -antiBumpFactor, 0}) * speed;
        playerControl = true;
    }

    if (!Input::Held(Button::VaniaJump)) {
        // Counts grounded steps with the button up, not seconds. Holding the button never raises
        // it, so a held jump does not repeat once the count is back at 0 and antiBunnyHopFactor is
        // above 0.
        ++jumpTimer;
    } else if (jumpTimer >= antiBunnyHopFactor && !Attacking) {
        Crouching = false;
        // fallStartLevel is first read in the air, already above the floor, so with a threshold of
        // 0 even a jump on level ground ends in the landing sound and crouch.
        fallingDamageThreshold = 0;
        jumpTimer = 0;
        IdleTimer = kIdleSeconds;
        moveDirection.y = jumpSpeed;
        if (Voices.Size() > 0) GetNode().Get<AudioSource>()->PlayOneShot(Voices[Random::Range(0, Voices.Size())]);
    }
}

void ZelvaniaZelmontScript::StepAirborne() {
    const float height = GetNode().Position().y;
    if (!Attacking) Character->CrossFade(height > PreviousY ? kJumpClip : kFallClip, kAirFade);
    // Updated after the clip is chosen, since that choice compares this height with the last one
    // to tell rising from falling.
    PreviousY = height;
    if (!falling) {
        falling = true;
        fallStartLevel = height;
    }
    if (airControl && playerControl) {
        // Keeps the current y, so gravity goes on building up while x follows the player.
        moveDirection = GetNode().TransformDirection({inputX * speed, moveDirection.y, 0});
    }
}

void ZelvaniaZelmontScript::Move() {
    moveDirection.y -= gravity * Time::Delta();
    const Vec3 step = moveDirection * Time::Delta();
    const float from = GetNode().Position().x;
    const MoveContacts contacts = MyController->Move(step);
    // Of a step of 0.1, moving 0.03 is under half and counts as walled; moving 0.06 does not. The
    // side contact is required as well.
    walled_ = contacts.Sides && std::abs(GetNode().Position().x - from) < kWalledShare * std::abs(step.x);
    grounded = contacts.Below;
    // EnterCutscene may be set in mid-air; the walk and the camera wait until she has landed.
    if (grounded && EnterCutscene) ZelvaniaCamera->Cutscene = Cutscene = true;
    // Drops the upward speed at a ceiling, so she falls at once and does not hang there until
    // gravity has used it up.
    if (contacts.Above && moveDirection.y > 0) moveDirection.y = 0;
}

void ZelvaniaZelmontScript::OnControllerHit(const Contact& /*contact*/) {
    if (hit) contactPoint = hit->Point;
}

}  // namespace zv
