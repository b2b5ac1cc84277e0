/*
 * Covers the heroine's damage, death, levels and bars, while her movement code reads the flags set
 * here. TakeDamage is the way in: it sets Injured, which makes Step run StepHurt, and on death it
 * clears CanMove, which makes Step run StepDead in place of all movement. UpdateBars shows Health
 * and EXP and also grants levels.
 */
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "modes/castle/camera_script.h"
#include "modes/castle/dracula_script.h"
#include "modes/castle/hit_flash.h"
#include "modes/castle/zelmont_clips.h"
#include "modes/castle/zelmont_script.h"
#include "school/audio/audio_clip_player.h"

namespace zv {

using namespace zelmont;

namespace {

constexpr float kNoHardLanding = 100;
constexpr float kFlashSeconds = 2;
constexpr float kBarRate = 10;
constexpr float kExpPerLevel = 100;
constexpr int kTopLevel = 99;
constexpr float kHealthPerLevel = 20;
constexpr float kDarkenAfter = 5, kDarkenSpeed = 0.2f;
constexpr Vec3 kArenaSpot{-31.75f, 6.51f, 0};
constexpr int kDeveloperLevel = 5;
constexpr float kTimeScaleStep = 10;

/// Eases a bar's fill, which is its node's y scale.
void EaseFill(Node& bar, float fill) {
    Vec3 scale = bar.LocalScale();
    // Covers a share of the remaining gap each frame: at 0.02 seconds a frame the share is 0.2, so
    // a bar at 1 heading for 0.5 goes to 0.9 first.
    scale.y = Lerp(scale.y, fill, kBarRate * Time::Delta());
    bar.SetLocalScale(scale);
}

}  // namespace

bool ZelvaniaZelmontScript::BossBeaten() const {
    return Dracula->Health <= 0;
}

void ZelvaniaZelmontScript::TakeDamage(int damage) {
    if (Injuries.Size() > 0) GetNode().Get<AudioSource>()->PlayOneShot(Injuries[Random::Range(0, Injuries.Size())]);
    WhipChain[0]->SetLocalScale(0);
    (*Character)[kDamageClip].Time = 0;
    moveDirection.x = 0;
    RecoveryTimer = 0;
    // A drop now has to exceed 100 units to count as a hard landing; StepGrounded puts
    // originalThreshold back when she lands.
    fallingDamageThreshold = kNoHardLanding;
    FlashTimer = kFlashSeconds;
    Injured = true;
    StopAttacking();

    Health -= static_cast<float>(damage);
    // Once the boss is beaten a hit leaves her at 1 Health whatever she had, so it cannot reach
    // the death branch.
    if (BossBeaten()) {
        Health = 1;
    } else if (Health <= 0) {
        // NewBlood doubles as a latch, so hits on a heroine who is already dead do not replay the
        // scream, the blood or the clip.
        if (!NewBlood) {
            MyController->SetEnabled(false);
            ZelvaniaCamera->StopMusic = true;
            GetNode().Get<AudioSource>()->PlayOneShot(DeathSound);
            NewBlood = Instantiate(*DeathBlood, Hips);
            NewBlood->SetLocalPosition(kZero);
            Character->CrossFade(kDeathClip);
            CanMove = false;
        }
        Health = 0;
    }
}

void ZelvaniaZelmontScript::FallingDamageAlert(float /*fall_distance*/) {
    AudioClipPlayer::Play2D(LandSound, GetNode().Position(), Random::Range(0.9f, 1.1f));
    Character->Play(kCrouchClip);
    fallingDamageThreshold = originalThreshold;
}

// Step calls this whenever CanMove is false, hence the check on Health. After 5 seconds the screen
// darkens by 0.2 a second, so from a clear screen the window begins to open about 10 seconds after
// her death.
void ZelvaniaZelmontScript::StepDead() {
    if (Health > 0) return;
    DeathTimer += Time::Delta();
    if (DeathTimer <= kDarkenAfter) return;
    if (Darkness->Alpha() < 1) {
        Darkness->SetAlpha(std::min(1.0f, Darkness->Alpha() + kDarkenSpeed * Time::Delta()));
        return;
    }
    // The sprite's active flag makes this swap happen once; BlackBG takes over from the darkness
    // as the backdrop.
    if (Darkness->GetNode().IsActiveSelf()) {
        HealthBar->Parent()->SetActive(false);
        EXPBar->Parent()->SetActive(false);
        Darkness->GetNode().SetActive(false);
        BossHealthBar->SetActive(false);
        BlackBG->SetActive(true);
    }
    Node& window = *TryAgainWindow;
    window.SetLocalScale(Lerp(window.LocalScale(), kOne, 10 * Time::Delta()));
}

void ZelvaniaZelmontScript::UpdateFlash() {
    UpdateHitFlash(*MyRenderer, FlashTimer, Frames, Red);
}

void ZelvaniaZelmontScript::UpdateBars() {
    EaseFill(*HealthBar, Health / MaxHealth);
    // LevelUp refills Health, so running it on a dead heroine would bring her Health back above 0.
    if (Health > 0) {
        LevelUp();
        EaseFill(*EXPBar, EXP / kExpPerLevel);
    }
}

// Grants at most one level per call and carries the rest over: 250 EXP becomes two levels in two
// calls, with 50 left.
void ZelvaniaZelmontScript::LevelUp() {
    if (EXP < kExpPerLevel) return;
    ++Level;
    if (Level >= kTopLevel) {
        Level = kTopLevel;
    } else {
        Instantiate(*LevelUpEffect, LevelLabel->GetNode()).SetLocalPosition(kZero);
        MaxHealth += kHealthPerLevel;
        Health = MaxHealth;
        EXP -= kExpPerLevel;
    }
    LevelLabel->Text = std::to_string(Level);
}

void ZelvaniaZelmontScript::ReadDeveloperKeys() {
    if (Input::Pressed(Key::BackQuote)) Scenes::Reload();
    if (Input::Pressed(Key::Digit2)) GetNode().SetPosition(kArenaSpot);
    if (Input::Pressed(Key::Digit5)) {
        Level = kDeveloperLevel;
        LevelLabel->Text = std::to_string(Level);
    }
    if (Input::Pressed(Key::Equals)) Time::SetScale(Time::Scale() + kTimeScaleStep);
    if (Input::Pressed(Key::Minus)) {
        const float lowered = Time::Scale() - kTimeScaleStep;
        // Steps of 10 lead from 21 to 11 to 1, and the next would give -9, which is replaced by 1.
        Time::SetScale(lowered < 0 ? 1 : lowered);
    }
}

}  // namespace zv
