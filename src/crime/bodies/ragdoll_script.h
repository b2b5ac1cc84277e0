#pragma once

#include "engine/core/array.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// A student's body.
class RagdollScript : public Behaviour {
public:
    Array<Ref<Rigidbody>> AllRigidbodies;
    Array<Ref<Collider>> AllColliders;
    bool Poisoned = false;
};

}  // namespace zv
