#pragma once

#include "engine/audio/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "school/fwd.h"

namespace zv {

class Animation;

/// A punch's burst: whoever it catches in its first moment flies.
class FalconPunchScript : public Behaviour {
public:
    /// A template.
    WIRED(Node, FalconExplosion);
    WIRED(Collider, MyCollider);
    float Strength = 100;
    /// Never times out.
    bool IgnoreTime = false;
    /// Pushes away from the hit box itself rather than from its root.
    bool Falcon = false;
    float TimeLimit = 0.5f;
    float Timer = 0;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

/// A floating skull that opens its jaws and fires a beam.
class BlasterScript : public Behaviour {
public:
    WIRED(Node, Skull);
    WIRED(Renderer, Eyes);
    WIRED(Node, Beam);
    WIRED(Animation, MyAnimation);
    float Size = 0;

    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
};

/// A blaster's beam.
class GasterBeamScript : public Behaviour {
public:
    float Strength = 1000;

    void OnTriggerEnter(Collider& other) override;
};

/// A bone that shoots up out of the floor and sinks back.
class BoneScript : public Behaviour {
public:
    WIRED(AudioSource, MyAudio);
    /// The fall, per frame.
    float Height = 0;
    float Origin = 0;
    bool Drop = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

/// A shard of ice that bursts on whatever it meets.
class CirnoIceAttackScript : public Behaviour {
public:
    /// A template.
    WIRED(Node, IceExplosion);

    void Start() override;
    void OnCollisionEnter(const Contact& contact) override;
};

/// One of the blades of her hair, which cut while she spins.
class HairBladeScript : public Behaviour {
public:
    /// Templates.
    WIRED(Node, FemaleBloodyScream);
    WIRED(Node, MaleBloodyScream);
    WIRED(AudioSource, MyAudio);
    /// The last one cut.
    Ref<StudentScript> Student;

    void OnTriggerEnter(Collider& other) override;
};

/// A whirlwind that rises after a moment and carries off whoever it touches.
class TornadoScript : public Behaviour {
public:
    /// Templates.
    WIRED(Node, FemaleBloodyScream);
    WIRED(Node, MaleBloodyScream);
    WIRED(Collider, MyCollider);
    /// The last scream made.
    Ref<Node> Scream;
    float Strength = 10000;
    float Timer = 0;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zv
