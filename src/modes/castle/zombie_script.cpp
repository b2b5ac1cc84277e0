/*
 * Raises zombies beside the heroine and runs each one's life. The spawner puts a new zombie into
 * the first empty slot and hands it the boundaries and the heroine's script, which it needs from
 * Start on. The Walk and Sink flags then carry it through rising, walking and sinking, until spent
 * HP set Dying, which takes over the update. Its trigger hurts her, or takes HP when the whip's
 * tip hits; HitReactTimer drives the flash and also spaces out those hits.
 */
#include "modes/castle/zombie_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "modes/castle/foe_helpers.h"
#include "modes/castle/zelmont_script.h"

namespace zv {
namespace {

constexpr float kSpawnEvery = 1;
/// Her controller stands right on the floor at height 0, with no skin to lift it; standing there counts as above it.
constexpr float kFloorTolerance = 0.05f;
constexpr float kNearBoundary = 5;
constexpr float kNearest = 2.5f;
constexpr int kLeftSide = 1, kRightSide = 2;

constexpr float kBuriedY = -0.63f;
constexpr float kRiseSpeed = 0.74f;
constexpr float kRiseSeconds = 0.85f;
constexpr float kGetUpSpeed = 2;
constexpr float kWalkSeconds = 10;
constexpr float kDeathSeconds = 1;
constexpr float kDeathSinkSpeed = 1;
constexpr float kDeadGoneY = -0.4f;
constexpr float kFlashRate = 10;
constexpr int kTextureCount = 22;
constexpr int kTouchDamage = 5;
constexpr int kWhipDamagePerLevel = 5, kWhipDamageBase = 15;
constexpr float kExp = 10;
constexpr Vec3 kDeathEffectRise{0, 1, 0};

constexpr const char* kGetUpClip = "getup1";
constexpr const char* kWalkClips[] = {"", "walk1", "walk2"};
constexpr const char* kDieClip = "die";

}  // namespace

void ZelvaniaZombieSpawnerScript::Update() {
    const Vec3 her = Zelmont->Position();
    if (her.y <= -kFloorTolerance) return;
    ID = 0;
    if (!TimerPassed(SpawnTimer, kSpawnEvery)) return;
    for (; ID < kSlots; ++ID) {
        if (Zombies[ID]) continue;
        // The upper end of an integer range is left out, hence the + 1.
        SpawnSide = Random::Range(kLeftSide, kRightSide + 1);
        // Near an end of the stretch the side is forced inwards: with LeftBoundary at -20 and her
        // at -16, which is below -15, the zombie comes up on her right.
        if (her.x < LeftBoundary + kNearBoundary) SpawnSide = kRightSide;
        if (her.x > RightBoundary - kNearBoundary) SpawnSide = kLeftSide;
        RelativePoint = Clamp(her.x, LeftBoundary, RightBoundary);
        const float side = SpawnSide == kLeftSide ? -1.0f : 1.0f;
        for (int point = 0; point < kSlots; ++point) {
            // With her at x = 3 and the right side chosen, the four points are 5.5, 6.5, 7.5 and
            // 8.5; on the left they are 0.5, -0.5, -1.5 and -2.5. The slot number thus also sets
            // the distance.
            SpawnPoints[point].x = RelativePoint + side * (kNearest + static_cast<float>(point));
        }
        Node& zombie = SpawnAt(*Zombie, SpawnPoints[ID]);
        Zombies[ID] = zombie;
        NewZombieScript = zombie.Get<ZelvaniaZombieScript>();
        NewZombieScript->LeftBoundary = LeftBoundary;
        NewZombieScript->RightBoundary = RightBoundary;
        NewZombieScript->Zelmont = Zelmont->Get<ZelvaniaZelmontScript>();
        break;
    }
    // Reset even when every slot was taken, so the next try comes a full interval later.
    SpawnTimer = 0;
}

void ZelvaniaZombieScript::Start() {
    Node& node = GetNode();
    // It turns to her only here and then walks along this facing, so it does not follow her once
    // she has passed it.
    node.SetLocalYaw(Zelmont->GetNode().Position().x > node.Position().x ? 90 : -90);
    // Spawned before the node is lowered, so the effect appears at the spawn point's height and
    // not at the buried one.
    Spawn(*ZombieEffect);
    node.SetY(kBuriedY);
    Character->Play(kGetUpClip).Speed = kGetUpSpeed;
    Sound(RisingSound);
    MyRenderer->GetMaterial().MainTexture = Textures[Random::Range(0, kTextureCount)];
    MyCollider->SetEnabled(false);
}

void ZelvaniaZombieScript::Update() {
    if (Dying) {
        UpdateDying();
    } else {
        UpdateAlive();
    }
    UpdateFlash();
}

void ZelvaniaZombieScript::UpdateAlive() {
    Node& node = GetNode();
    if (!Walk && !Sink) {
        Timer += Time::Delta();
        // Rising 0.63 at 0.74 a second takes about 0.85 s, which matches the time after which it
        // walks; the minimum keeps it from going above the floor.
        if (node.Position().y < 0) node.SetY(std::min(0.0f, node.Position().y + kRiseSpeed * Time::Delta()));
        if (Timer > kRiseSeconds) {
            Walk = true;
            MyCollider->SetEnabled(true);
            // Gives 1 or 2, which picks both the walking speed and the clip in kWalkClips.
            WalkType = Random::Range(1, 3);
        }
    } else if (Walk && !Sink) {
        WalkTimer += Time::Delta();
        const float speed = WalkType == 1 ? WalkSpeed1 : WalkSpeed2;
        node.SetPosition(node.Position() + node.Forward() * (speed * Time::Delta()));
        Character->CrossFade(kWalkClips[WalkType]);
        if (WalkTimer > kWalkSeconds) SinkNow();
    } else {
        node.SetY(node.Position().y - kRiseSpeed * Time::Delta());
        if (node.Position().y < kBuriedY) return node.Destroy();
    }
    const float x = node.Position().x;
    // It can walk past the edge or start beyond it, since slot 3 lies 5.5 from her and the side is
    // forced only within 5. The Sink test keeps the sound and effect from starting anew.
    if (x < LeftBoundary || x > RightBoundary) {
        node.SetX(Clamp(x, LeftBoundary, RightBoundary));
        if (!Sink) SinkNow();
    }
    // Checked while it rises, walks or sinks. Dying sends later updates elsewhere, so the
    // experience is given once.
    if (HP <= 0) {
        Spawn(*DeathEffect, kDeathEffectRise);
        Character->Play(kDieClip);
        Sound(DeathSound);
        MyCollider->SetEnabled(false);
        Zelmont->EXP += kExp;
        Dying = true;
    }
}

void ZelvaniaZombieScript::UpdateDying() {
    Node& node = GetNode();
    if (!TimerPassed(DeathTimer, kDeathSeconds)) return;
    if (!EffectSpawned) {
        EffectSpawned = true;
        Spawn(*ZombieEffect);
        Sound(SinkingSound);
    }
    // From the floor, 0.4 at 1 a second takes another 0.4 s before the node is destroyed.
    node.SetY(node.Position().y - kDeathSinkSpeed * Time::Delta());
    if (node.Position().y < kDeadGoneY) node.Destroy();
}

void ZelvaniaZombieScript::UpdateFlash() {
    // A hit sets the timer to 0 and it reaches 1 after 0.1 s. Green and blue follow it, so the
    // tint goes from red through (1, 0.5, 0.5) to white.
    if (HitReactTimer >= 1) return;
    MyRenderer->GetMaterial().Tint = Color(1, HitReactTimer, HitReactTimer, 1);
    HitReactTimer += kFlashRate * Time::Delta();
    if (HitReactTimer >= 1) MyRenderer->GetMaterial().Tint = kWhite;
}

void ZelvaniaZombieScript::SinkNow() {
    ClipState& getup = (*Character)[kGetUpClip];
    Character->Play(kGetUpClip);
    // The get-up clip is played backwards, so it has to begin at its end.
    getup.Time = getup.Length();
    getup.Speed = -kGetUpSpeed;
    Sound(SinkingSound);
    Spawn(*ZombieEffect);
    MyCollider->SetEnabled(false);
    Sink = true;
}

void ZelvaniaZombieScript::OnTriggerEnter(Collider& other) {
    if (Dying) return;
    if (IsTaggedHeroine(other)) {
        Zelmont->TakeDamage(kTouchDamage);
    } else if (IsWhipTip(other) && HitReactTimer >= 1) {
        // Spawn adds the zombie's own position again, so the effect lands at the whip's tip.
        Spawn(*HitEffect, other.GetNode().Position() - GetNode().Position());
        Sound(HitSound);
        HitReactTimer = 0;
        // Level 1 takes 5 * 1 + 15 = 20 HP, level 3 takes 30.
        HP -= kWhipDamagePerLevel * Zelmont->Level + kWhipDamageBase;
    }
}

void ZelvaniaZombieScript::Spawn(const Node& effect, const Vec3& offset) {
    SpawnAt(effect, GetNode().Position() + offset);
}

void ZelvaniaZombieScript::Sound(const AudioClip& clip) {
    GetNode().Get<AudioSource>()->PlayOneShot(clip);
}

}  // namespace zv
