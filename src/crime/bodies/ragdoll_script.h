#pragma once

#include "engine/core/array.h"
#include "engine/core/diagnostics.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// A student's body.
class RagdollScript : public Behaviour {
public:
    Array<Ref<Rigidbody>> AllRigidbodies;
    Array<Ref<Collider>> AllColliders;
    bool Poisoned = false;

    void StopDragging() { Pending("RagdollScript::StopDragging"); }
    void Fall() { Pending("RagdollScript::Fall"); }
};

}  // namespace zv
