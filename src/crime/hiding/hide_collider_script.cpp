/*
 * Marks a corpse as hidden when one of its colliders enters the volume: CorpseOf finds the
 * ragdoll, and HideCorpse stores the volume and raises the police count.
 */
#include "crime/hiding/hide_collider_script.h"

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "school/layers.h"
#include "school/student/student_basics.h"

namespace zv {

Ref<RagdollScript> CorpseOf(const Collider& part) {
    if (part.GetNode().Layer() != kBodyLayer) return nullptr;
    const Ref<RagdollScript> body = part.GetNode().GetInParent<RagdollScript>();
    // A sleeper is not in the ledger, and someone on fire is still on their feet.
    return body && body->IsEnabled() && !body->Tranquil ? body : nullptr;
}

void HideCorpse(RagdollScript& body, Collider& volume) {
    // Other limbs of the same body can enter later; the exchange stops them here, so one body adds
    // one to the count.
    if (std::exchange(body.Hidden, true)) return;
    body.HideCollider = volume;
    ++body.Police->HiddenCorpses;
}

void HideColliderScript::OnTriggerEnter(Collider& other) {
    const Ref<RagdollScript> body = CorpseOf(other);
    if (!body || !MyCollider) return;
    Corpse = body;
    HideCorpse(*body, *MyCollider);
}

}  // namespace zv
