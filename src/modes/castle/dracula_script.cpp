/*
 * Runs the boss from the fight to the return to the title. Update picks the fight, a taunt over
 * the beaten heroine or his death sequence from the two health values, then moves the health bar.
 * In the fight the sign of his height tells whether he stands in the arena or hides below it, and
 * a live NewTeleportEffect marks a teleport in progress, which holds back attacks, TeleportTimer
 * and hits on the head. The head script passes whip hits to TakeDamage; at 0 health the death
 * timers lead through explosions, a freeze and a screenshot to the scene change.
 */
#include "modes/castle/dracula_script.h"

#include <string>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "modes/castle/camera_script.h"
#include "modes/castle/fireball_scripts.h"
#include "modes/castle/foe_helpers.h"
#include "modes/castle/hit_flash.h"
#include "modes/castle/zelmont_script.h"
#include "state/globals/zelvania_globals.h"

namespace zv {
namespace {

constexpr float kArenaLeftX = -38.5f, kArenaRightX = -31;
constexpr float kFloorY = 6.5f;
// Must not lie above 0, since a height above 0 is read as standing in the arena.
constexpr float kHiddenY = -10;
constexpr int kContactDamage = 5;
constexpr int kDamagePerLevel = 5;
constexpr float kAttackSeconds = 5;
constexpr float kTeleportSeconds = 1;
constexpr Vec3 kThin{0, 2, 0};
constexpr float kShrinkSpeed = 0.5f;
constexpr float kFullSize = 1.5f;
constexpr float kGrowRate = 1.5f;
// Easing closes in on the full 1.5, so growth counts as done from here and the scale is then set
// to 1.5 outright.
constexpr float kGrown = 1.49f;
constexpr float kFlashSeconds = 1;

constexpr float kBarX = 1025;
constexpr float kBarRate = 10;
constexpr float kBarFade = 0.2f;
constexpr float kFinalLineAt = 1;
constexpr float kExplosionsFor = 5;
constexpr float kExplosionEvery = 0.1f;
// A step per update and not per second: the time scale goes from 1 to 0 in about 60 updates,
// however slow time has become.
constexpr float kFreezePerFrame = 1.0f / 60;
constexpr float kPhotoSpin = 3.6f;
constexpr float kPhotoShrink = 0.2f;
constexpr float kPhotoRedden = 0.2f;
constexpr float kTitleAfter = 1;

}  // namespace

// The clip speeds decide how soon fire leaves his hand: kCastAt is 4 in clip time, reached after
// about 1.7 s at speed 2.4 and 0.86 s at 4.66666.
void ZelvaniaDraculaScript::OnCreate() {
    (*Character)[kDyingClip].Speed = 0.1f;
    (*Character)[kTripleClip].Speed = 2.4f;
    (*Character)[kDoubleClip].Speed = 4.66666f;
}

void ZelvaniaDraculaScript::Update() {
    // Jumps to the ending: one health point is left, and a hit of 5 per level takes it from level
    // 1 up.
    if (Input::Pressed(Key::Digit4)) {
        const Vec3 at = GetNode().Position();
        GetNode().SetPosition({at.x, kFloorY, 0});
        Health = 1;
        TakeDamage();
    }
    if (Zelmont->Health > 0 && Health > 0) {
        UpdateFight();
    } else if (Zelmont->Health <= 0) {
        Character->CrossFade(kTauntClip);
    } else {
        UpdateDeath();
    }
    UpdateBar();
}

void ZelvaniaDraculaScript::UpdateFight() {
    Node& node = GetNode();
    if (node.Position().z == 0) node.SetLocalYaw(Zelmont->GetNode().Position().x > node.Position().x ? -90 : 90);
    if (IsTeleporting()) {
        UpdateTeleport();
    } else {
        if (node.Position().y > 0) {
            UpdateAboveGround();
        } else {
            TeleportTimer -= Time::Delta();
        }
        if (TeleportTimer < 0) {
            // The new x is drawn while he is hidden and before the effect spawns, because Teleport
            // keeps x and the effect appears where he stands.
            if (node.Position().y <= 0) node.SetX(Random::Range(kArenaLeftX, kArenaRightX));
            SpawnTeleportEffect();
        }
    }
    UpdateFlash();
}

void ZelvaniaDraculaScript::UpdateAboveGround() {
    // Comparing absolute values gives the gap as long as both stand on the same side of x = 0, as
    // in the arena: 35 against 34.5 is 0.5, within reach. Her timer is back at exactly 0 once her
    // flash is over, so contact spares her while she flashes.
    Distance = std::abs(Zelmont->GetNode().Position().x) - std::abs(GetNode().Position().x);
    if (std::abs(Distance) < kContactReach && Zelmont->FlashTimer == 0) Zelmont->TakeDamage(kContactDamage);
    if (AttackID == 0) {
        // The upper bound is excluded, as in the index draw in TakeDamage, so this gives 1 or 2.
        // The choice stands until the next teleport sets it back to 0.
        AttackID = Random::Range(1, 3);
        TeleportTimer = kAttackSeconds;
        (*Character)[AttackClip(AttackID)].Time = 0;
        Character->CrossFade(AttackClip(AttackID));
        return;
    }
    ClipState& cast = (*Character)[AttackClip(AttackID)];
    // The ref tests false until an attack is spawned and again once its node is destroyed, so one
    // attack exists at a time and a clip held past 4 does not cast anew on the next frame.
    if (cast.Time > kCastAt && !NewAttack) {
        NewAttack = SpawnAt(AttackID == 1 ? *TripleFireball : *DoubleFireball, RightHand->Position());
        if (AttackID == 1) {
            // Set right after spawning, since the attack's Start reads the boss's position to
            // choose its direction.
            NewAttack->Get<ZelvaniaTripleFireballScript>()->Dracula = GetNode();
        } else {
            NewAttack->Get<ZelvaniaDoubleFireballScript>()->Dracula = GetNode();
        }
    }
    if (cast.Finished()) Character->CrossFade(kIdleClip);
    TeleportTimer -= Time::Delta();
}

void ZelvaniaDraculaScript::UpdateTeleport() {
    Node& node = GetNode();
    if (Shrink) {
        node.SetLocalScale(MoveTowards(node.LocalScale(), kThin, kShrinkSpeed * Time::Delta()));
        // MoveTowards stops on its target, so x does reach exactly 0.
        if (node.LocalScale().x == 0) {
            NewTeleportEffect = nullptr;
            Shrink = false;
            Teleport();
        }
    } else if (Grow) {
        node.SetLocalScale(Eased(node.LocalScale(), Vec3(kFullSize), kGrowRate));
        if (node.LocalScale().x > kGrown) {
            NewTeleportEffect = nullptr;
            node.SetLocalScale(kFullSize);
            Grow = false;
        }
    }
}

void ZelvaniaDraculaScript::UpdateFlash() {
    UpdateHitFlash(*MyRenderer, FlashTimer, Frames, Red);
}

void ZelvaniaDraculaScript::UpdateDeath() {
    Widget& frame = *HealthBarParent;
    Node& bar = frame.GetNode();
    bar.SetLocalY(bar.LocalPosition().y - kBarFade * Time::Delta());
    const Vec3 scale = bar.LocalScale();
    bar.SetLocalScale({scale.x, scale.y + kBarFade * Time::Delta(), scale.z});
    frame.AddAlpha(-kBarFade * Time::Delta());
    Character->Play(kDyingClip);
    ExplosionTimer += Time::Delta();
    DeathTimer += Time::Delta();
    AudioSource& voice = *GetNode().Get<AudioSource>();
    if (DeathTimer < kExplosionsFor) {
        if (DeathTimer > kFinalLineAt && !FinalLineSpoken) {
            FinalLineSpoken = true;
            voice.PlayOneShot(FinalLine);
        }
        if (ExplosionTimer > kExplosionEvery) {
            const Vec3 scatter(Random::Range(-1.0f, 1.0f), Random::Range(0.0f, 2.5f), Random::Range(-1.0f, 1.0f));
            SpawnAt(*Explosion, GetNode().Position() + scatter);
            ExplosionTimer = 0;
        }
        return;
    }
    if (!Screamed) {
        Screamed = true;
        voice.PlayOneShot(DeathScream);
    }
    if (DeathTimer <= kExplosionsFor) return;
    if (!PhotoTaken) {
        Time::SetScale(MoveTowards(Time::Scale(), 0.0f, kFreezePerFrame));
        // Nothing is captured until time stands still, so the picture holds the frozen moment.
        // Frame then counts updates: 0 captures, 1 starts the read-back, and later values do
        // nothing.
        if (Time::Scale() != 0) return;
        // The picture is asked for once, and read back only once it has been written.
        if (Frame == 0) Screen::Capture(kPhotoFile);
        if (Frame == 1) StartRoutine(ApplyScreenshot());
        ++Frame;
    } else if (Photograph->Texture) {
        UpdatePhotograph();
    }
}

Routine ZelvaniaDraculaScript::ApplyScreenshot() {
    // Set before the time scale returns to 1 below; otherwise UpdateDeath would start the freeze
    // again.
    PhotoTaken = true;
    std::shared_ptr<Texture> photo;
    std::string error = "it was not written";
    if (Screen::WasCaptured(kPhotoFile)) photo = Texture::Load(std::string("file:///") + kPhotoFile, &error);
    if (!photo) {
        // The win must not hang on the file: the picture itself is still at hand.
        LogWarning("{} could not be read back ({}); showing the picture as it was taken", kPhotoFile, error);
        const Image* taken = Screen::LastCapture();
        photo = taken ? Texture::From(*taken, kPhotoFile) : Texture::Solid(kBlack);
    }
    co_await NextFrame();
    Photograph->Texture = photo;
    MainCamera->SetActive(false);
    EndCamera->Get<AudioListener>()->SetEnabled(true);
    Time::SetScale(1);
}

void ZelvaniaDraculaScript::UpdatePhotograph() {
    Node& photo = Photograph->GetNode();
    Vec3 angles = photo.LocalEulerAngles();
    angles.x += kPhotoSpin * Time::Delta();
    angles.z -= kPhotoSpin * Time::Delta();
    photo.SetLocalEulerAngles(angles);
    photo.SetLocalScale(MoveTowards(photo.LocalScale(), kZero, kPhotoShrink * Time::Delta()));
    Color& tint = Photograph->Tint;
    tint.g -= kPhotoRedden * Time::Delta();
    tint.b -= kPhotoRedden * Time::Delta();
    // The timer is not touched until the picture has shrunk to nothing, so the title comes a
    // second after that.
    if (photo.LocalScale() != kZero || !TimerPassed(FinalTimer, kTitleAfter)) return;
    ZelvaniaGlobals::DraculaDefeated = true;
    Scenes::Load("ZelvaniaTitleScene");
}

void ZelvaniaDraculaScript::UpdateBar() {
    Node& frame = *HealthBar->Parent();
    frame.SetLocalX(Lerp(frame.LocalPosition().x, kBarX, kBarRate * Time::Delta()));
    Vec3 scale = HealthBar->LocalScale();
    scale.y = Lerp(scale.y, Health / MaxHealth, kBarRate * Time::Delta());
    HealthBar->SetLocalScale(scale);
}

void ZelvaniaDraculaScript::TakeDamage() {
    Health -= static_cast<float>(kDamagePerLevel * Zelmont->Level);
    if (Health <= 0) {
        // The camera fades the boss theme from here. Health is held at 0 so that the bar does not
        // turn negative, and the killing hit skips the flash and the cry.
        ZelvaniaCamera->StopMusic = true;
        Health = 0;
        return;
    }
    FlashTimer = kFlashSeconds;
    Injured = true;
    if (Injuries.Size() > 0) GetNode().Get<AudioSource>()->PlayOneShot(Injuries[Random::Range(0, Injuries.Size())]);
}

// Starts one half of a teleport. Going, the effect appears where he stands and he moves after
// shrinking; coming, he moves to the floor first so that the effect appears there, then grows.
void ZelvaniaDraculaScript::SpawnTeleportEffect() {
    ClipState& beam = (*Character)[kTeleportClip];
    if (GetNode().Position().y > 0) {
        NewTeleportEffect = SpawnAt(*TeleportEffect, GetNode().Position());
        Character->Play(kTeleportClip);
        // Played backwards, the clip has to start from its end.
        beam.Time = beam.Length();
        beam.Speed = -1;
        Shrink = true;
    } else {
        Teleport();
        NewTeleportEffect = SpawnAt(*TeleportEffect, GetNode().Position());
        Character->Play(kTeleportClip);
        beam.Time = 0;
        beam.Speed = 0.85f;
        Grow = true;
    }
    NewTeleportEffect->Get<ZelvaniaTeleportEffectScript>()->Dracula = *this;
    // Going, this is his time in hiding; coming, the next attack replaces it with 5 s.
    TeleportTimer = kTeleportSeconds;
    AttackID = 0;
}

void ZelvaniaDraculaScript::Teleport() {
    const Vec3 at = GetNode().Position();
    GetNode().SetPosition({at.x, at.y > 0 ? kHiddenY : kFloorY, 0});
}

void ZelvaniaBossHeadScript::Update() {
    Timer -= Time::Delta();
}

void ZelvaniaBossHeadScript::OnTriggerEnter(Collider& other) {
    if (Timer > 0 || Dracula->IsTeleporting() || !IsWhipTip(other)) return;
    SpawnAt(*HitEffect, GetNode().Position());
    Timer = 1;
    Dracula->TakeDamage();
}

void ZelvaniaTeleportEffectScript::Start() {
    FirstBeam->GetMaterial().Tint.a = 0;
    SecondBeam->GetMaterial().Tint.a = 0;
    const Vec3 first = FirstBeam->GetNode().LocalScale();
    FirstBeam->GetNode().SetLocalScale({0, first.y, 0});
    const Vec3 second = SecondBeamParent->LocalScale();
    SecondBeamParent->SetLocalScale({second.x, 0, second.z});
}

}  // namespace zv
