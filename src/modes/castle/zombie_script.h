#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "modes/castle/fwd.h"

namespace zv {

class Animation;

/// Raises a zombie a little to one side of the heroine every second, four at most, while she is above the ground.
class ZelvaniaZombieSpawnerScript : public Behaviour {
public:
    static constexpr int kSlots = 4;

    Ref<ZelvaniaZombieScript> NewZombieScript;
    WIRED(Node, Zombie);
    WIRED(Node, Zelmont);
    float SpawnTimer = 0;
    float RelativePoint = 0;
    float RightBoundary = 0;
    float LeftBoundary = 0;
    /// 1 left of her, 2 right of her.
    int SpawnSide = 0;
    int ID = 0;
    Array<Ref<Node>> Zombies;
    /// Their x is rewritten; their y and z come from the scene.
    Array<Vec3> SpawnPoints;

    void Update() override;
};

/// A zombie that rises from the floor, shambles along its facing, and sinks again after a while, at the edge of its
/// stretch, or when the whip has beaten it.
class ZelvaniaZombieScript : public Behaviour {
public:
    WIRED(Node, ZombieEffect);
    Ref<Node> BloodEffect;
    WIRED(Node, DeathEffect);
    WIRED(Node, HitEffect);
    WIRED(Animation, Character);
    Ref<ZelvaniaZelmontScript> Zelmont;
    int HP = 0;
    float WalkSpeed1 = 0;
    float WalkSpeed2 = 0;
    float Damage = 0;
    float HitReactTimer = 1;
    float DeathTimer = 0;
    float WalkTimer = 0;
    float Timer = 0;
    int HitReactState = 0;
    int WalkType = 0;
    float LeftBoundary = 0;
    float RightBoundary = 0;
    bool EffectSpawned = false;
    bool Dying = false;
    bool Sink = false;
    bool Walk = false;
    Array<std::shared_ptr<Texture>> Textures;
    WIRED(Renderer, MyRenderer);
    WIRED(Collider, MyCollider);
    AudioClip DeathSound, HitSound, RisingSound, SinkingSound;

    void SinkNow();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void UpdateAlive();
    void UpdateDying();
    void UpdateFlash();
    void Spawn(const Node& effect, const Vec3& offset = kZero);
    void Sound(const AudioClip& clip);
};

}  // namespace zv
