#pragma once

#include "crime/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// A place in which a body counts as hidden.
class HideColliderScript : public Behaviour {
public:
    /// The last body that came in.
    Ref<RagdollScript> Corpse;
    /// Behind a door, it exists only while that is shut.
    Ref<Collider> MyCollider;

    void OnTriggerEnter(Collider& other) override;
};

/// The dead body that the collider is part of, if any.
Ref<RagdollScript> CorpseOf(const Collider& part);
/// Counts the body as hidden, once, for as long as `volume` exists.
void HideCorpse(RagdollScript& body, Collider& volume);

}  // namespace zv
