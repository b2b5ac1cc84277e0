#pragma once

#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A pair of gloves, which keep her fingerprints off weapons. Its node is a carried object too.
class GloveScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);
    WIRED(Collider, MyCollider);
    /// Enabled once they are bloody.
    WIRED(Projector, Blood);

    void Start() override;
    void Update() override;
};

}  // namespace zv
