#pragma once

#include "engine/audio/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// The courtyard's fountain: its sounds, and the splashes of a drowning.
class FountainScript : public Behaviour {
public:
    WIRED(ParticleSystem, Splashes);
    WIRED(Label, EventSubtitle);
    WIRED(AudioSource, MyAudio);
    WIRED(AudioSource, SpraySFX);
    WIRED(AudioSource, DropsSFX);
    bool Drowning = false;
    float StartTimer = 0, Timer = 0;

    void Start() override;
    void Update() override;
};

}  // namespace zv
