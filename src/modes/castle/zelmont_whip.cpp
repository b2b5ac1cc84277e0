/*
 * Runs the heroine's whip and her other work by frames. An attack grows the whip from its root
 * while the attack clip plays; at the clip's end a held button turns it into dangling, and a
 * released one ends it. While it dangles, the axes pick a spin, which resets Rotation and sets the
 * TargetRotation that the first link then turns towards. The Spun flags let a held push start just
 * one spin, and StopAttacking clears all this state together.
 */
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "modes/castle/zelmont_clips.h"
#include "modes/castle/zelmont_script.h"
#include "player/input/input_manager_script.h"
#include "school/audio/audio_clip_player.h"

namespace zv {

using namespace zelmont;

namespace {

constexpr float kTapSeconds = 0.25f;
constexpr float kIdleSeconds = 10;
constexpr float kPush = 0.5f;
constexpr float kLashGrowth = 5, kWhipShrink = 10;
/// A full turn of the whip in 0.2 s.
constexpr float kSpinSpeed = 1800;
constexpr float kSpinFade = 0.1f;
constexpr Vec3 kLinkOffset{0, -0.03f, 0}, kFirstLinkOffset{0, -0.1f, 0};

void PlayWhipCrack(const AudioClip& crack, const Vec3& at) {
    AudioClipPlayer::Play2D(crack, at, Random::Range(0.9f, 1.1f));
}

}  // namespace

void ZelvaniaZelmontScript::Update() {
    // Injury, a cutscene or lost control freezes the whip where it is, while the flash and bars go
    // on.
    if (!Injured && CanMove && !Cutscene) UpdateWhip();
    UpdateFlash();
    UpdateBars();
    // Keeps her on the plane z = 0, whatever has pushed her off it.
    GetNode().SetZ(0);
    ReadDeveloperKeys();
}

void ZelvaniaZelmontScript::UpdateWhip() {
    if (grounded) {
        if (InputManager->TappedLeft || InputManager->TappedRight) {
            TapTimer = kTapSeconds;
            ++Taps;
            // Taps of either side count alike. Each one renews the 0.25 s window, so a second tap
            // inside it starts the run, and a later one counts as the first again.
            if (Taps >= 2) speed = runSpeed;
        }
    }
    // Letting go ends a run, and also brings the speed back after a lash on the ground has set it
    // to 0.
    if (inputX == 0) speed = walkSpeed;
    TapTimer -= Time::Delta();
    if (TapTimer < 0) Taps = 0;

    if (Input::Pressed(Button::VaniaAttack) && !Attacking) {
        AudioClipPlayer::Play2D(WhipSound, GetNode().Position());
        if (Voices.Size() > 0) GetNode().Get<AudioSource>()->PlayOneShot(Voices[Random::Range(0, Voices.Size())]);
        WhipChain[0]->SetLocalScale(0);
        Attacking = true;
        IdleTimer = kIdleSeconds;
        const char* clip = Crouching ? kCrouchAttackClip : kAttackClip;
        (*Character)[clip].Time = 0;
        Character->Play(clip);
        // A lash on the ground stops her; in the air her sideways motion is left as it was.
        if (grounded) {
            moveDirection.x = 0;
            inputX = 0;
            speed = 0;
        }
    }

    Node& root = *WhipChain[0];
    if (Attacking && !Dangling) {
        root.SetLocalScale(MoveTowards(root.LocalScale(), kOne, kLashGrowth * Time::Delta()));
        StraightenWhip();
    }
    if (Dangling) UpdateDangling();
    if (!Attacking) root.SetLocalScale(MoveTowards(root.LocalScale(), kZero, kWhipShrink * Time::Delta()));

    if (Attacking && !Dangling && (*Character)[Crouching ? kCrouchAttackClip : kAttackClip].Finished()) {
        // The button is looked at only once the clip has run out, so a short press still gives a
        // full lash.
        if (Input::Held(Button::VaniaAttack)) {
            if (Crouching) (*Character)[kCrouchPoseClip].Weight = 1;
            Dangling = true;
        } else {
            StopAttacking();
        }
    }
}

void ZelvaniaZelmontScript::UpdateDangling() {
    // This comes before the spins are chosen, because a spin that starts in this frame switches
    // the colliders on again through StraightenWhip.
    for (int link = 1; link < WhipChain.Size(); ++link) WhipCollider[link]->SetEnabled(false);
    const float horizontal = Input::Value(Axis::VaniaHorizontal);
    const float vertical = Input::Value(Axis::VaniaVertical);
    const auto within = [](float value) { return value > -kPush && value < kPush; };
    if (within(horizontal) && within(vertical)) {
        Character->CrossFade(kWhipNeutralClip);
        if (Crouching) (*Character)[kCrouchPoseClip].Weight = 1;
        // Rotation and its target stay, so a spin under way still finishes after the stick is let
        // go; the next push can start a new one.
        SpunUp = SpunDown = SpunRight = SpunLeft = false;
    } else {
        // The first frame of a push cracks the whip and restarts the turn from 0; later frames
        // only keep the clip fading in. Releasing that direction makes it ready again.
        const auto spin = [&](bool pushed, bool& spun, float target, const char* clip) {
            if (!pushed) {
                spun = false;
                return;
            }
            if (!spun) {
                PlayWhipCrack(WhipSound, GetNode().Position());
                StraightenWhip();
                TargetRotation = target;
                Rotation = 0;
                spun = true;
            }
            Character->CrossFade(clip, kSpinFade);
        };
        spin(vertical > kPush, SpunUp, -360, kWhipUpClip);
        spin(vertical < -kPush, SpunDown, 360, kWhipDownClip);
        const bool sideways = horizontal > kPush || horizontal < -kPush;
        // Toward means the way she faces: pushing left while facing left gives true == true, and
        // pushing right while facing right gives false == false. Both call SpinLeft, so left and
        // right here are the model's, not the screen's.
        const bool toward = sideways && (horizontal < 0) == FacesLeft();
        if (sideways && toward) SpinLeft();
        if (sideways && !toward) SpinRight();
        if (!(sideways && toward)) SpunLeft = false;
        if (!(sideways && !toward)) SpunRight = false;
    }
    // At 60 frames a second this is 30 degrees a frame, so a turn from 0 to 360 takes 12 frames.
    Rotation = MoveTowards(Rotation, TargetRotation, kSpinSpeed * Time::Delta());
    WhipChain[1]->SetLocalEulerAngles({0, 0, Rotation});
    if (!Input::Held(Button::VaniaAttack)) StopAttacking();
}

// The whip is not hidden here: with Attacking false, UpdateWhip shrinks its root over the next
// frames.
void ZelvaniaZelmontScript::StopAttacking() {
    (*Character)[kCrouchPoseClip].Weight = 0;
    Attacking = Dangling = false;
    SpunUp = SpunDown = SpunRight = SpunLeft = false;
    TargetRotation = Rotation = 0;
}

// Link 0 is the root, whose scale UpdateWhip handles, so the loop starts at 1. Link 1 gets the
// common offset first and its own longer one after the loop.
void ZelvaniaZelmontScript::StraightenWhip() {
    for (int link = 1; link < WhipChain.Size(); ++link) {
        WhipCollider[link]->SetEnabled(true);
        WhipChain[link]->SetLocalPosition(kLinkOffset);
        WhipChain[link]->SetLocalEulerAngles(kZero);
    }
    WhipChain[1]->SetLocalPosition(kFirstLinkOffset);
}

void ZelvaniaZelmontScript::SpinRight() {
    if (!SpunRight) {
        PlayWhipCrack(WhipSound, GetNode().Position());
        StraightenWhip();
        TargetRotation = 360;
        Rotation = 0;
        SpunRight = true;
    }
    Character->CrossFade(kWhipRightClip, kSpinFade);
}

// Mirrors SpinRight with a negative target, so the link turns the other way round.
void ZelvaniaZelmontScript::SpinLeft() {
    if (!SpunLeft) {
        PlayWhipCrack(WhipSound, GetNode().Position());
        StraightenWhip();
        TargetRotation = -360;
        Rotation = 0;
        SpunLeft = true;
    }
    Character->CrossFade(kWhipLeftClip, kSpinFade);
}

}  // namespace zv
