/*
 * Holds a rigid body's state and gathered forces, and decides when it takes part in the
 * simulation. Changes of kinematic state, constraints or enabling all go through `Reconsider`,
 * which adds the body to the scene's dynamics or removes it.
 */
#include "engine/physics/rigidbody.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace zv {

void Rigidbody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    Reconsider(IsRunning());
}

void Rigidbody::SetConstraints(Freeze constraints) {
    constraints_ = constraints;
    pushed_ = true;
    Reconsider(IsRunning());
}

void Rigidbody::Hold() {
    UseGravity = false;
    SetKinematic(true);
}

void Rigidbody::Release() {
    UseGravity = true;
    SetKinematic(false);
}

void Rigidbody::AddForce(Vec3 force) {
    if (kinematic_ || constraints_ == Freeze::All) return;
    force_ += force;
    pushed_ = true;
}

void Rigidbody::AddRelativeForce(Vec3 force) {
    AddForce(GetNode().Rotation() * force);
}

void Rigidbody::AddTorque(Vec3 torque) {
    if (kinematic_ || constraints_ == Freeze::All) return;
    torque_ += torque;
    pushed_ = true;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (kinematic_) return;
    velocity_ = velocity;
    pushed_ = true;
}

void Rigidbody::OnEnable() {
    NotifyColliders();
    Reconsider(true);
}

void Rigidbody::OnDisable() {
    Reconsider(false);
    if (!GetScene().IsClosing()) NotifyColliders();
}

void Rigidbody::NotifyColliders() {
    for (Collider* collider : GetNode().GetAllInChildren<Collider>(Search::All)) collider->Changed();
}

void Rigidbody::Reconsider(bool live) {
    const bool simulated = live && !kinematic_ && constraints_ != Freeze::All;
    // Only a real change goes further, so a body is not added or removed twice in a row.
    if (std::exchange(*simulated_, simulated) == simulated) return;
    asleep_ = false;
    GetNode().SetInterpolated(simulated);
    Dynamics& dynamics = Physics::Of(*this).Bodies();
    if (simulated) {
        // Contacts need the node's colliders from now on, so their cast-only state ends before the
        // body is added.
        for (Collider* collider : GetNode().GetAll<Collider>()) collider->EndCastOnly();
        dynamics.Add(*this);
    } else {
        dynamics.Remove(*this);
        // Cleared so that a body let go again later starts from rest, without pushes left over
        // from before.
        velocity_ = force_ = torque_ = Vec3(0);
    }
}

}  // namespace zv
