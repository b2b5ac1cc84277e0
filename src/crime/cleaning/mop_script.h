#pragma once

#include "engine/core/diagnostics.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A mop, which soaks up blood once it has been dipped in bleach.
class MopScript : public Behaviour {
public:
    Ref<PromptScript> Prompt;
    Ref<ParticleSystem> Sparkles;
    float Bloodiness = 0;
    bool Bleached = false;

    void UpdateBlood() { Pending("MopScript::UpdateBlood"); }
};

}  // namespace zv
