#pragma once

#include <string>

#include "engine/animation/fwd.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// One of the demon arms that ring her, which rises, waits and claws at any student who comes near.
class DemonArmScript : public Behaviour {
public:
    WIRED(Animation, MyAnimation);
    WIRED(Collider, ClawCollider);
    WIRED(AudioSource, MyAudio);
    bool Attacking = false, Attacked = false, Rising = true;
    std::string IdleAnim = "DemonArmIdle";
    AudioClip Whoosh;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

/// The claw's slash, which is out for a third of a second.
class DemonSlashScript : public Behaviour {
public:
    /// Templates.
    WIRED(Node, FemaleBloodyScream);
    WIRED(Node, MaleBloodyScream);
    WIRED(Collider, MyCollider);
    WIRED(AudioSource, MyAudio);
    float Timer = 0;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zv
