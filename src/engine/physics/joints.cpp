/*
 * Records how bodies are to be joined, as frames and points in each node's own space, without
 * touching Bullet. Spring joints also enter and leave the simulation as they are enabled and
 * disabled.
 */
#include "engine/physics/joints.h"

#include "engine/physics/dynamics.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"

namespace zv {

void CharacterJoint::Attach(Rigidbody& parent, const JointLimits& limits) {
    parent_ = &parent;
    limits_ = limits;
    // The limb lies along x and bends about z, towards y.
    const Vec3 x = Normalized(limits.Along);
    // Along and Toward must not be parallel, or this product is zero and has no direction.
    const Vec3 z = Normalized(glm::cross(x, limits.Toward));
    const Quat limb = glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
    // Turning the parent's frame to mid-range makes the limits symmetric: 60 forward and 20 back
    // put the middle 20 degrees forward, with 40 either way.
    const Quat middle = glm::angleAxis(glm::radians(limits.Forward - limits.Back) / 2, z) * limb;
    own_frame_ = Inverse(GetNode().Rotation()) * limb;
    parent_frame_ = Inverse(parent.GetNode().Rotation()) * middle;
}

void CharacterJoint::Tether(Rigidbody& other, Vec3 point, float play) {
    tethered_ = other;
    tether_in_own_ = GetNode().InverseTransformPoint(point);
    tether_in_other_ = other.GetNode().InverseTransformPoint(point);
    tether_play_ = play;
}

void SpringJoint::Connect(Rigidbody& body, Vec3 anchor) {
    connected_ = &body;
    ConnectedAnchor = anchor;
}

void SpringJoint::Disconnect() {
    connected_ = nullptr;
}

Rigidbody* SpringJoint::ConnectedBody() const {
    return connected_.Get();
}

void SpringJoint::OnEnable() {
    Physics::Of(*this).Bodies().Add(*this);
}

void SpringJoint::OnDisable() {
    Physics::Of(*this).Bodies().Remove(*this);
}

}  // namespace zv
