#pragma once

#include "engine/audio/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A mop, which soaks up blood once it has been dipped in bleach.
class MopScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(PickUpScript, PickUp);
    WIRED(ParticleSystem, Sparkles);
    WIRED(Collider, HeadCollider);
    WIRED(Renderer, Blood);
    WIRED(Node, Head);
    WIRED(AudioSource, Swish);
    float Bloodiness = 0;
    bool Bleached = false;

    /// Shows its blood. A soaked mop loses its bleach.
    void UpdateBlood();

    void Start() override;
    void Update() override;

private:
    void OfferSweep();
    void OfferDip();
};

/// Wipes up the puddles that it touches.
class MopHeadScript : public Behaviour {
public:
    WIRED(MopScript, Mop);

    void OnTriggerStay(Collider& other) override;
};

}  // namespace zv
