#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Three fireballs from the boss's hand that fan into three rows and fly away from the boss.
class ZelvaniaTripleFireballScript : public Behaviour {
public:
    /// The height of each fireball's row, which it falls to as it flies.
    static constexpr float kRowHeights[] = {0, 7.5f, 7.16666f, 6.83333f};

    /// 1 to 3 are the fireballs.
    Array<Ref<Node>> Fireballs;
    Ref<Node> Dracula;
    int Direction = 0;
    float Speed = 0;
    float Timer = 0;

    void Start() override;
    void Update() override;
};

/// Two lava balls, each after a flash of lightning where it will appear, that roll off faster and faster.
class ZelvaniaDoubleFireballScript : public Behaviour {
public:
    WIRED(Node, Lavaball);
    Ref<Node> FirstLavaball;
    Ref<Node> SecondLavaball;
    WIRED(Node, LightningEffect);
    Ref<Node> Dracula;
    bool SpawnedFirst = false;
    bool SpawnedSecond = false;
    /// Each ball's travel in a frame.
    float FirstPosition = 0;
    float SecondPosition = 0;
    int Direction = 0;
    float Timer = 0;
    float Speed = 0;

    void Start() override;
    void Update() override;

private:
    void Roll(Node& ball, float& travel);
};

/// A small fireball: the whip puts it out; it burns the heroine and goes out.
class ZelvaniaSmallFireballScript : public Behaviour {
public:
    WIRED(Node, Explosion);

    void OnTriggerEnter(Collider& other) override;
};

/// A big fireball or lava ball, which the whip cannot stop.
class ZelvaniaBigFireballScript : public Behaviour {
public:
    WIRED(Node, Explosion);

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zv
