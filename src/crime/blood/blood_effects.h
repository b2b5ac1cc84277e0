#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Soaks her if she comes into a student's spray.
class BloodSprayColliderScript : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Plays one of its screams as it appears, and is gone once the scream and its spray are over.
class BloodyScreamScript : public Behaviour {
public:
    std::vector<AudioClip> Screams;

    void Start() override;
    void LateUpdate() override;
};

/// Removes an effect with its last particle.
class ParticleDeathScript : public Behaviour {
public:
    WIRED(ParticleSystem, Particles);

    void LateUpdate() override;
};

}  // namespace zv
