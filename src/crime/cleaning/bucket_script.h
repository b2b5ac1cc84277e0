#pragma once

#include "engine/core/diagnostics.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A bucket, which she can fill, pour, or balance on a door.
class BucketScript : public Behaviour {
public:
    Ref<PromptScript> Prompt;
    bool Full = false, Trap = false, Fly = false, UpdateAppearance = false;
    Ref<ParticleSystem> PourEffect;
    Ref<Node> WaterCollider, BloodCollider, GasCollider;
    float Bloodiness = 0, FillSpeed = 1;
    bool Gasoline = false, Poured = false, Dropped = false;

    void Empty() { Pending("BucketScript::Empty"); }
};

}  // namespace zv
